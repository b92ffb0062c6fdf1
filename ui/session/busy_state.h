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
    optionDisplay, // the "show options" box, the level box, the settings, the keys list
    outward,       // the logo's web page, copying the givens
    hintPress,     // Ctrl+H or the hint button: a hint, or the next press of the one shown
};

enum class TVerdict : TByte {
    run,
    refuse, // with "exit analyse mode" in the status line
    ignore, // silently
};

TVerdict verdict(TBusy busy, TByte mode, TInput input);

// The window's busy state, the one place that changes it. Entering a state
// gives a ticket; work done beside the window, or a wait, asks with its
// ticket whether the state it started is still the current one before it
// applies anything.
class TBusyRule {
public:
    struct TTicket {
        TBusy busy = TBusy::idle;
        unsigned serial = 0;
    };

    TBusy state() const { return state_; }
    bool is(TBusy busy) const { return state_ == busy; }
    TVerdict verdict(TByte mode, TInput input) const { return ui::verdict(state_, mode, input); }

    TTicket enter(TBusy busy);
    // still the state the ticket was given for, not left meanwhile
    bool holds(const TTicket &ticket) const { return state_ == ticket.busy && serial_ == ticket.serial; }
    // back to idle when the ticket still holds; false (and nothing changed)
    // when the state was left meanwhile
    bool leave(const TTicket &ticket);
    // the window goes: for good, every ticket is void
    void close() { enter(TBusy::closing); }

private:
    TBusy state_ = TBusy::idle;
    unsigned serial_ = 0;
};

} // namespace sudoku::ui
