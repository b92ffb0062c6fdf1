#include "ui/session/kept_game.h"

#include "ui/window/layout.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

namespace sudoku::ui {

TKeptGame::TKeptGame(TWindowPort &window, QString path, TCollectionBrowser &collection, TPlayClock &clock)
    : window_(window), collection_(collection), clock_(clock), keeper_(std::move(path))
{
    // changes are written together, on disk within a second of the first
    timer_.setSingleShot(true);
    timer_.setInterval(750);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { keep(); });
    keeper_.whenWritten(&timer_, [this] { savingDone(); });
    // the session ends: the game is kept before the program is ended
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QObject::connect(application, &QGuiApplication::commitDataRequest, &timer_, [this] { saveNow(); });
}

void TKeptGame::start()
{
    if (keeper_.start() == io::kpElsewhere)
        window_.setStatus(keptElsewhereText);
}

void TKeptGame::gameChanged(const TGameChange &change)
{
    if (change.changesState() && keeper_.keeping()) {
        unsaved_ = true;
        if (!timer_.isActive())
            timer_.start();
    }
}

// The timer's save: only the snapshot is taken here, the text is built and
// written beside the window.
void TKeptGame::keep()
{
    // the time played alone changes nothing the game tells, but is kept too
    const TGame &game = window_.game();
    if (!keeper_.keeping() || (!unsaved_ && game.timePlayed() == keptTime_))
        return;
    unsaved_ = false;
    keptTime_ = game.timePlayed();
    const std::optional<TPuzzleCollection> &collection = collection_.collection();
    keeper_.keep([&](TSavedGame &snapshot) {
        game.saveTo(snapshot);
        snapshot.collectionPath = collection ? QFile::encodeName(collection->path).toStdString() : std::string();
        snapshot.collectionPlace = collection ? collection->place : 0;
    });
}

void TKeptGame::saveNow()
{
    // the time played up to now, not up to the clock's last tick
    clock_.tick();
    write();
}

void TKeptGame::write()
{
    timer_.stop();
    if (!keeper_.keeping())
        return;
    keep();
    keeper_.wait();
    savingDone();
}

void TKeptGame::savingDone()
{
    const io::TSaveProblem problem = keeper_.lastProblem();
    const bool closing = window_.busyRule().is(TBusy::closing);
    if (problem == io::spNone) {
        // the player who was told it failed hears that it works again
        if (savingFailed_ && !closing)
            window_.setStatus(gameSavedAgainText);
        savingFailed_ = false;
    } else if (!savingFailed_) {
        // the saving is lost, not the game: play goes on
        savingFailed_ = true;
        if (!closing)
            window_.setStatus(gameNotSavedText + (problem == io::spNoSpace    ? noSpaceText
                                                  : problem == io::spReadOnly ? readOnlyFolderText
                                                                              : QString()));
    }
}

bool TKeptGame::resume(const std::function<void(const TSavedGame &)> &shown)
{
    TSavedGame saved;
    QString putAsideAs;
    const io::TResumeResult result = keeper_.resume(saved, &putAsideAs);
    if (result == io::rrDamaged)
        window_.setStatus(putAsideAs.isEmpty() ? gameNotSavedText
                                               : gamePutAsideText + QFileInfo(putAsideAs).fileName());
    if (result != io::rrResumed)
        return false;
    window_.game().resume(saved);
    shown(saved);
    // the file of several puzzles it came from, at its place, if it still
    // holds that place
    if (!saved.collectionPath.empty())
        collection_.resume(QFile::decodeName(QByteArray::fromStdString(saved.collectionPath)),
                           saved.collectionPlace);
    // nothing new to write
    timer_.stop();
    unsaved_ = false;
    keptTime_ = saved.timePlayed;
    keeper_.lend(std::move(saved));
    return true;
}

} // namespace sudoku::ui
