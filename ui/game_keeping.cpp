// The window as a view of its game: what the game tells it changed is drawn,
// and the game is kept on disk so that it outlives the window, resumed at
// the next start with its history.
#include "ui/main_window.h"

#include "io/saved_game_file.h"
#include "ui/layout.h"

#include <QFile>

namespace sudoku::ui {

void TForm1::gameChanged(const TGameChange &change)
{
    boardView_.gameChanged(change);
    if (change.what & chNewPuzzle) {
        lastTick_ = clockNow();
        showClock();
    }
    if (change.what & chBoard)
        followSolution();
    if (change.what & chMode)
        selectbox->rebuild();
    if (change.what & chFileName)
        showTitle();
    if (change.changesState() && !savedGamePath_.isEmpty() && !saveTimer_.isActive())
        saveTimer_.start();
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
    saveTimer_.stop();
    if (savedGamePath_.isEmpty())
        return;
    if (io::writeSavedGame(savedGamePath_, game_.saved())) {
        savingFailed_ = false;
    } else if (!savingFailed_) {
        // the saving is lost, not the game: play goes on
        savingFailed_ = true;
        if (busy_ != TBusy::closing)
            setStatus(gameNotSavedText);
    }
}

// The kept game, board, display and history, as it was left. False when
// there is none, or it could not be read (it is then put aside and the
// window starts as without it).
bool TForm1::resumeSavedGame()
{
    if (savedGamePath_.isEmpty())
        return false;
    TSavedGame saved;
    if (io::readSavedGame(savedGamePath_, saved) != io::rrResumed)
        return false;
    const QString fileName = QFile::decodeName(QByteArray::fromStdString(saved.fileName));
    game_.resume(saved);
    // the box follows the game: its own handler then changes nothing
    optionbox->setChecked(saved.showOptions);
    files_.setLastFileName(fileName);
    saveTimer_.stop(); // nothing new to write
    return true;
}

} // namespace sudoku::ui
