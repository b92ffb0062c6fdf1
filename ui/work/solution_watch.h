// The mistakes help needs the solution of the givens on the board: worked
// out beside the window whenever the givens change, and taken only if they
// are still the same when it is done.
#pragma once

#include "ui/window/window_port.h"
#include "ui/work/background_job.h"

#include <optional>

namespace sudoku::ui {

class TSolutionWatch {
public:
    explicit TSolutionWatch(TWindowPort &window) : window_(window) {}

    // the help on or off; off, no digit is marked
    void setOn(bool on);
    // the board changed
    void follow();
    // waits for the solution in hand and marks with it now
    void finish() { job_.finish(); }
    // the window goes
    void end() { job_.end(); }

private:
    struct TSolution {
        TBoard givens;
        std::optional<TBoard> solution;
    };
    void markMistakes();

    TWindowPort &window_;
    bool on_ = false;
    TBackgroundJob<TSolution> job_;
};

} // namespace sudoku::ui
