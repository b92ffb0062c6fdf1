#include "ui/session/busy_state.h"

#include "game/game.h"

namespace sudoku::ui {

TVerdict verdict(TBusy busy, TByte mode, TInput input)
{
    switch (busy) {
    case TBusy::closing:
        return TVerdict::ignore;
    case TBusy::searching:
    case TBusy::makingPuzzle:
    case TBusy::readingPicture:
        // the work beside the window has the board: only escape (handled
        // with the keys) and the option display reach it
        return input == TInput::optionDisplay ? TVerdict::run : TVerdict::ignore;
    case TBusy::analysing:
    case TBusy::explaining:
    case TBusy::hinting:
        // a finding waits on the board: commands are refused, board input
        // is ignored; a hint takes its own next press
        switch (input) {
        case TInput::hintPress:
            return busy == TBusy::hinting ? TVerdict::run : TVerdict::refuse;
        case TInput::boardCommand:
        case TInput::puzzleCommand:
            return TVerdict::refuse;
        case TInput::boardInput:
            return TVerdict::ignore;
        case TInput::modeChoice:
            // a mode change stops the analysis; an explanation or a hint
            // ends with escape or its last space bar
            return busy == TBusy::analysing ? TVerdict::run : TVerdict::ignore;
        case TInput::optionDisplay:
        case TInput::outward:
            return TVerdict::run;
        }
        break;
    case TBusy::idle:
        if (mode == mdAnalyse && input == TInput::puzzleCommand)
            return TVerdict::refuse;
        if (mode == mdAnalyse && input == TInput::boardInput)
            return TVerdict::ignore;
        return TVerdict::run;
    }
    return TVerdict::ignore;
}

TBusyRule::TTicket TBusyRule::enter(TBusy busy)
{
    // closing is for good
    if (state_ != TBusy::closing)
        state_ = busy;
    return {busy, ++serial_};
}

bool TBusyRule::leave(const TTicket &ticket)
{
    if (!holds(ticket))
        return false;
    state_ = TBusy::idle;
    ++serial_;
    return true;
}

} // namespace sudoku::ui
