// The command buttons: clear, origininal, org. player, reset and the "show
// options" box. (solve: solve_runner.cpp)
#include "ui/main_window.h"

#include "ui/layout.h"


namespace sudoku::ui {

void TForm1::clearBtnClick()
{
    if (busyGuard())
        return;
    const TUndoable change(*this);
    clearBoard();
    drawAllCells();
    setCursor(0);
    if (mode == mdPlay || mode == mdNewGame)
        setCursor(1);
    solveState = ssStart;
    setStatus(QString());
    setWindowTitle(titlePrefix);
}

void TForm1::orgBtnClick()
{
    if (busyGuard())
        return;
    const TUndoable change(*this);
    for (int n = 1; n <= 81; ++n) {
        TCell &cell = board.cell(n);
        if (cell.kind == ckPlayer || cell.kind == ckOpen) {
            cell.kind = ckOpen;
            cell.digit = 0;
        }
    }
    recalcOptions(board);
    drawAllCells();
    solveState = ssStart;
    setStatus(QString());
}

void TForm1::userBtnClick()
{
    if (busyGuard())
        return;
    const TUndoable change(*this);
    for (int n = 1; n <= 81; ++n) {
        TCell &cell = board.cell(n);
        if (cell.kind == ckOpen)
            cell.digit = 0;
    }
    // the solve command never touches options: the cells keep the ones they
    // had before the search
    drawAllCells();
    solveState = ssStart;
    setStatus(QString());
}

void TForm1::recalcbuttonClick()
{
    if (busyGuard())
        return;
    const TUndoable change(*this);
    recalcOptions(board);
    drawAllCells();
}

void TForm1::optionboxClick()
{
    takeFocusFromControls();
    if (mode != mdAnalyse)
        drawAllCells();
    else
        optionbox->setChecked(true); // the options stay visible while analysing
}

} // namespace sudoku::ui
