// What the window is busy with, and the one rule for what may run then.
// Every command, input handler and finished worker asks here; a worker whose
// state has been left meanwhile applies nothing.
#pragma once

#include "game/board.h"

namespace sudoku::ui {

enum class TBusy : TByte {
    idle,
    analysing,    // the step-by-step analysis runs (and waits for the space bar)
    explaining,   // the analysis explains one option, and waits
    hinting,      // a hint in play mode waits for the space bar, escape or a click
    searching,    // the solve search runs beside the window
    makingPuzzle, // a new puzzle or a check is worked out beside the window
    readingPicture, // the givens of a picture are read beside the window
    closing,      // the window goes: nothing runs any more
};

enum class TInput : TByte {
    boardCommand,  // clear, origininal, org. player, reset, help, solve
    puzzleCommand, // open, save, print, new puzzle, check, paste, drop, undo, redo, a picture
    boardInput,    // typed digits, cursor keys, clicks and hover on the board
    modeChoice,    // the mode selector
    optionDisplay, // the "show options" box
    outward,       // the logo's web page, copying the givens
};

enum class TVerdict : TByte {
    run,
    refuse, // with "exit analyse mode" in the status line
    ignore, // silently
};

TVerdict verdict(TBusy busy, TByte mode, TInput input);

} // namespace sudoku::ui
