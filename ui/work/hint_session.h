// The hint in play (Ctrl+H, the hint button): the next step a player would
// take on the board as it stands, named as players name it. The step is
// worked out beside the window; then each press tells more: the technique
// and where to look, the pattern marked on the board, and the step applied
// as one step of the history. The space bar applies it at once; escape or
// a click on the board drops it and leaves the board as it was. A wrong
// digit of the player's comes first: its cell is marked and the hint says
// so. From the first press to the last the window is busy hinting, and the
// busy rule says what else may run.
#pragma once

#include "game/path.h"
#include "ui/window/window_port.h"
#include "ui/work/background_job.h"

#include <functional>
#include <optional>

namespace sudoku::ui {

class THintSession {
public:
    // `stepTaken` runs after a step is applied (a full board is judged
    // there as after a typed digit)
    THintSession(TWindowPort &window, std::function<void()> stepTaken);
    THintSession(const THintSession &) = delete;
    THintSession &operator=(const THintSession &) = delete;

    // Ctrl+H or the hint button: a new hint, or the next press of the one
    // shown
    void press();
    // the space bar: the step shown is applied now
    void apply();
    // escape or a click on the board: the hint goes, nothing changes
    void drop();

    // 0 while no hint is shown (or it is still worked out), 1 once its
    // technique is told, 2 once its pattern is marked
    int presses() const { return presses_; }
    // the hint shown, null before it is worked out
    const THint *hint() const { return hint_ ? &*hint_ : nullptr; }

    // waits for the step in hand and shows it now
    void finish() { job_.finish(); }
    // the window goes
    void end() { job_.end(); }

private:
    struct TWork {
        TBoard board;
        THint hint;
    };
    // a hint worked out or shown, not left meanwhile
    bool underWay() const { return ticket_.busy == TBusy::hinting && window_.busyRule().holds(ticket_); }
    void found(const THint &hint);
    // the hint is over: its marks go, the window is free again, the status
    // line says `status`
    void close(const QString &status);
    void say(int text);

    TWindowPort &window_;
    std::function<void()> stepTaken_;
    TBackgroundJob<TWork> job_;
    TBusyRule::TTicket ticket_;
    std::optional<THint> hint_;
    int presses_ = 0;
};

} // namespace sudoku::ui
