// The window as a view of its game: what the game tells it changed is drawn,
// and the game is kept on disk so that it outlives the window, resumed at
// the next start with its history.
#include "ui/window/main_window.h"

#include "io/saved_game_file.h"
#include "ui/window/layout.h"
#include "ui/session/play_clock.h"
#include "ui/work/solution_watch.h"

#include <QFile>
#include <QFileInfo>

namespace sudoku::ui {

void TForm1::gameChanged(const TGameChange &change)
{
    boardView_.gameChanged(change);
    if (change.what & chNewPuzzle)
        clock_->restart();
    if (change.what & chBoard)
        solutionWatch_->follow();
    if (change.what & chMode)
        selectbox->rebuild();
    if (change.what & chFileName)
        showTitle();
    if (change.changesState() && keeper_.keeping()) {
        unsaved_ = true;
        if (!saveTimer_.isActive())
            saveTimer_.start();
    }
}

// One window keeps the game of a data folder; another one says once that
// its own game is not kept.
void TForm1::startKeeping()
{
    if (keeper_.start() == io::kpElsewhere)
        setStatus(keptElsewhereText);
}

// The timer's save: only the snapshot is taken here, the text is built and
// written beside the window.
void TForm1::keepGame()
{
    // the time played alone changes nothing the game tells, but is kept too
    if (!keeper_.keeping() || (!unsaved_ && game_.timePlayed() == keptTime_))
        return;
    unsaved_ = false;
    keptTime_ = game_.timePlayed();
    keeper_.keep([&](TSavedGame &snapshot) {
        game_.saveTo(snapshot);
        snapshot.collectionPath = collection_ ? QFile::encodeName(collection_->path).toStdString() : std::string();
        snapshot.collectionPlace = collection_ ? collection_->place : 0;
    });
}

void TForm1::showTitle()
{
    setWindowTitle(titlePrefix + QFile::decodeName(QByteArray::fromStdString(game_.fileName()))
                   + collectionPlaceText());
}

// a puzzle from anywhere but the collection's own keys ends the collection
void TForm1::setPuzzleName(const QString &name)
{
    endCollection();
    game_.setFileName(QFile::encodeName(name).toStdString());
    showTitle();
}

void TForm1::saveGameNow()
{
    // the time played up to now, not up to the clock's last tick
    clock_->tick();
    writeKeptGame();
}

void TForm1::writeKeptGame()
{
    saveTimer_.stop();
    if (!keeper_.keeping())
        return;
    keepGame();
    keeper_.wait();
    savingDone();
}

void TForm1::savingDone()
{
    const io::TSaveProblem problem = keeper_.lastProblem();
    if (problem == io::spNone) {
        // the player who was told it failed hears that it works again
        if (savingFailed_ && !busy_.is(TBusy::closing))
            setStatus(gameSavedAgainText);
        savingFailed_ = false;
    } else if (!savingFailed_) {
        // the saving is lost, not the game: play goes on
        savingFailed_ = true;
        if (!busy_.is(TBusy::closing))
            setStatus(gameNotSavedText + (problem == io::spNoSpace    ? noSpaceText
                                          : problem == io::spReadOnly ? readOnlyFolderText
                                                                      : QString()));
    }
}

// The kept game, board, display and history, as it was left. False when
// there is none, or it could not be read (it is then put aside, the player
// is told where, and the window starts as without it).
bool TForm1::resumeSavedGame()
{
    TSavedGame saved;
    QString putAsideAs;
    const io::TResumeResult result = keeper_.resume(saved, &putAsideAs);
    if (result == io::rrDamaged)
        setStatus(putAsideAs.isEmpty() ? gameNotSavedText : gamePutAsideText + QFileInfo(putAsideAs).fileName());
    if (result != io::rrResumed)
        return false;
    const QString fileName = QFile::decodeName(QByteArray::fromStdString(saved.fileName));
    game_.resume(saved);
    // the box follows the game: its own handler then changes nothing
    optionbox->setChecked(saved.showOptions);
    files_.setLastFileName(fileName);
    // the file of several puzzles it came from, at its place, if it still
    // holds that place
    if (!saved.collectionPath.empty())
        resumeCollection(QFile::decodeName(QByteArray::fromStdString(saved.collectionPath)), saved.collectionPlace);
    // nothing new to write
    saveTimer_.stop();
    unsaved_ = false;
    keptTime_ = saved.timePlayed;
    keeper_.lend(std::move(saved));
    return true;
}

} // namespace sudoku::ui
