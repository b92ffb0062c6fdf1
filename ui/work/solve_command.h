// The solve command. Nearly every search takes a few milliseconds, but a
// board whose contradiction hides deep can take very long, so the search
// runs beside the window, on a copy of the board, while the window stays in
// its own event loop: it paints, its close button ends the program at once,
// and escape stops the search. Everything else that could change the board
// waits its turn: the window is busy searching, and refuses it until the
// search is over.
#pragma once

#include "game/search/solver.h"
#include "ui/window/window_port.h"
#include "ui/work/background_job.h"

#include <QTimer>

#include <optional>

namespace sudoku::ui {

class TSolveCommand {
public:
    explicit TSolveCommand(TWindowPort &window);

    // the next step of the search (the button)
    void run();
    // escape during a search: board, solve state and counter stay as before
    void stop();
    // waits for the search and applies it now
    void finish() { job_.finish(); }
    // the window goes: a search in hand is cancelled, not applied
    void end() { job_.end(); }

private:
    struct TSearch {
        TBoard work;
        TSolveState from = ssStart;
        std::optional<TSolveState> result;
    };
    void finished(const TSearch &search);

    TWindowPort &window_;
    TBackgroundJob<TSearch> job_;
    TBusyRule::TTicket ticket_;
    bool stopped_ = false;
    // a search that takes long says so, with the wait cursor
    QTimer slow_;
};

} // namespace sudoku::ui
