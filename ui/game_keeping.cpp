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
    if (change.what & chShowOptions) {
        drawAllCells();
    } else if (change.what & chBoard) {
        if (change.cell != 0)
            drawCell(change.cell);
        else
            drawAllCells();
    }
    // the board drawn anew carries the cursor frame; otherwise it moves
    if ((change.what & chCursor) && !(change.what & (chShowOptions | chBoard))) {
        if (framedCursor_ != 0)
            frameCell(framedCursor_, clWhite);
        if (game_.cursor() != 0)
            frameCell(game_.cursor(), cursorColour);
    }
    framedCursor_ = TByte(game_.cursor());
    if (change.what & chMode)
        selectbox->rebuild();
    if (!savedGamePath_.isEmpty() && !saveTimer_.isActive())
        saveTimer_.start();
}

void TForm1::saveGameNow()
{
    saveTimer_.stop();
    if (savedGamePath_.isEmpty())
        return;
    QString fileName = windowTitle();
    fileName = fileName.startsWith(titlePrefix) ? fileName.mid(titlePrefix.size()) : QString();
    if (io::writeSavedGame(savedGamePath_, game_.saved(QFile::encodeName(fileName).toStdString()))) {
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
    setWindowTitle(titlePrefix + fileName);
    saveTimer_.stop(); // nothing new to write
    return true;
}

} // namespace sudoku::ui
