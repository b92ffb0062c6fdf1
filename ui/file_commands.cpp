// The "open" and "save" commands.
#include "ui/main_window.h"

#include "ui/layout.h"

namespace sudoku::ui {

// What open and save do first; false when they are refused.
bool TForm1::fileCommandAllowed()
{
    takeFocusFromControls();
    if (busyGuard() || refusedWhileAnalysing())
        return false;
    setStatus(QString());
    return true;
}

void TForm1::openBtnClick()
{
    if (!fileCommandAllowed())
        return;
    const TUndoable change(*this);
    switch (files_.openPuzzle(board, *dialogs_)) {
    case io::frDone:
        setMode(mdPlay);
        solveState = ssStart;
        setStatus(openedText + files_.lastFileName());
        setWindowTitle(titlePrefix + files_.lastFileName());
        break;
    case io::frFailed:
        setStatus(readErrorText);
        setWindowTitle(titlePrefix);
        break;
    case io::frCancelled:
        break;
    }
    recalcOptions(board);
    drawAllCells();
}

void TForm1::saveBtnClick()
{
    if (!fileCommandAllowed())
        return;
    switch (files_.savePuzzle(board, *dialogs_)) {
    case io::frDone:
        setStatus(savedText + files_.lastFileName());
        setWindowTitle(titlePrefix + files_.lastFileName());
        break;
    case io::frFailed:
        setStatus(saveFailedText);
        break;
    case io::frCancelled:
        break;
    }
}

} // namespace sudoku::ui
