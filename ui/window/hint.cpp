// The hint's entries in the window: Ctrl+H and the hint button press it,
// the space bar applies it, escape and a click on the board drop it (see
// ui/work/hint_session.h).
#include "ui/window/main_window.h"

#include "ui/work/hint_session.h"

namespace sudoku::ui {

void TForm1::showHint() { hint_->press(); }

void TForm1::finishHint() { hint_->finish(); }

const THintSession &TForm1::hintSession() const { return *hint_; }

} // namespace sudoku::ui
