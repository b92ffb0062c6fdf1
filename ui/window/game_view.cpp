// The window as a view of its game: what the game tells it changed is drawn
// and titled and handed to the kept game; the session's own classes hold
// the collection, the arrivals and the keeping, and these entries hand on
// to them.
#include "ui/window/main_window.h"

#include "ui/session/kept_game.h"
#include "ui/session/play_clock.h"
#include "ui/session/puzzle_arrivals.h"
#include "ui/work/solution_watch.h"

#include <QFile>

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
        arrivals_->showTitle();
    kept_->gameChanged(change);
}

void TForm1::puzzleArrived(TPuzzleArrival arrival) { arrivals_->arrive(std::move(arrival)); }

void TForm1::setPuzzleName(const QString &name) { arrivals_->nameFile(name); }

void TForm1::collectionChanged()
{
    const bool open = collection_->collection().has_value();
    for (const char *name : {"previous puzzle", "next puzzle"})
        commands_->action(QLatin1String(name))->setEnabled(open);
    previousPuzzleBtn->setVisible(open);
    nextPuzzleBtn->setVisible(open);
    arrivals_->showTitle();
}

bool TForm1::resumeCollection(const QString &path, int place) { return collection_->resume(path, place); }

void TForm1::saveGameNow() { kept_->saveNow(); }

bool TForm1::saveScheduled() const { return kept_->scheduled(); }

bool TForm1::resumeSavedGame()
{
    return kept_->resume([this](const TSavedGame &saved) {
        // the box follows the game: its own handler then changes nothing
        optionbox->setChecked(saved.showOptions);
        files_.setLastFileName(QFile::decodeName(QByteArray::fromStdString(saved.fileName)));
    });
}

} // namespace sudoku::ui
