// The command buttons: clear, origininal, org. player, reset and the "show
// options" box. (solve: solve_runner.cpp)
#include "ui/main_window.h"

#include "ui/layout.h"

namespace sudoku::ui {

void TForm1::clearBtnClick()
{
    if (busyGuard())
        return;
    hoverCell = 0;
    hoverOption = 0;
    game_.clear();
    drawAllCells();
    if (game_.mode() == mdPlay || game_.mode() == mdNewGame)
        setCursor(1);
    setStatus(QString());
    setWindowTitle(titlePrefix);
}

void TForm1::orgBtnClick()
{
    if (busyGuard())
        return;
    game_.original();
    drawAllCells();
    setStatus(QString());
}

void TForm1::userBtnClick()
{
    if (busyGuard())
        return;
    game_.player();
    drawAllCells();
    setStatus(QString());
}

void TForm1::recalcbuttonClick()
{
    if (busyGuard())
        return;
    game_.reset();
    drawAllCells();
}

void TForm1::optionboxClick()
{
    takeFocusFromControls();
    game_.setShowOptions(optionbox->isChecked());
    if (game_.mode() != mdAnalyse)
        drawAllCells();
    else
        optionbox->setChecked(true); // the options stay visible while analysing
}

} // namespace sudoku::ui
