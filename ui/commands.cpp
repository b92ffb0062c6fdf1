// The command buttons: clear, origininal, org. player, reset and the "show
// options" box. (solve: solve_runner.cpp)
#include "ui/main_window.h"

#include "ui/layout.h"

namespace sudoku::ui {

void TForm1::clearBtnClick()
{
    if (busyGuard())
        return;
    boardView_.setHover(0, 0);
    game_.clear();
    if (game_.mode() == mdPlay || game_.mode() == mdNewGame)
        setCursor(1);
    setStatus(QString());
    setPuzzleName({});
}

void TForm1::orgBtnClick()
{
    if (busyGuard())
        return;
    game_.original();
    setStatus(QString());
}

void TForm1::userBtnClick()
{
    if (busyGuard())
        return;
    game_.player();
    setStatus(QString());
}

void TForm1::recalcbuttonClick()
{
    if (busyGuard())
        return;
    game_.reset();
}

void TForm1::optionboxClick()
{
    takeFocusFromControls();
    if (!allowed(TInput::optionDisplay))
        return;
    if (game_.mode() == mdAnalyse) {
        // the options stay visible while analysing
        game_.setShowOptions(true);
        optionbox->setChecked(true);
        return;
    }
    game_.setShowOptions(optionbox->isChecked());
}

} // namespace sudoku::ui
