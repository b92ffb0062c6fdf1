// The command buttons: clear, origininal, org. player, reset and the "show
// options" box; solve, new puzzle, check and settings, handed on to the
// classes that do them.
#include "ui/main_window.h"

#include "ui/layout.h"
#include "ui/session/play_clock.h"
#include "ui/work/puzzle_maker.h"
#include "ui/work/solution_watch.h"
#include "ui/work/solve_command.h"

#include <QApplication>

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

void TForm1::solveBtnClick() { solve_->run(); }

void TForm1::stopSolve() { solve_->stop(); }

void TForm1::finishSolve() { solve_->finish(); }

void TForm1::newPuzzleBtnClick()
{
    takeFocusFromControls();
    puzzleMaker_->newPuzzle();
}

void TForm1::checkBtnClick()
{
    takeFocusFromControls();
    puzzleMaker_->check();
}

void TForm1::stopPuzzleWork() { puzzleMaker_->stop(); }

void TForm1::finishPuzzleWork() { puzzleMaker_->finish(); }

void TForm1::finishSolutionWork() { solutionWatch_->finish(); }

void TForm1::tickClock() { clock_->tick(); }

void TForm1::settingsBtnClick()
{
    takeFocusFromControls();
    if (findChild<TSettingsDialog *>())
        return; // one is open
    auto *dialog = new TSettingsDialog(this, [this] { applySettings(); });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void TForm1::applySettings()
{
    helps_ = readHelps();
    game_.setKeepOptionEdits(helps_.keepOptionEdits);
    const TPalette &palette = paletteForTheme(readTheme(), QApplication::palette());
    if (&palette != palette_)
        usePalette(palette);
    boardView_.setHelps(helps_);
    clock_->setShown(helps_.showTime);
    solutionWatch_->setOn(helps_.markMistakes);
}

} // namespace sudoku::ui
