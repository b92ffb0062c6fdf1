// One updating line on standard error while a long batch runs on a
// terminal: how many puzzles are done (of how many, when that is known),
// how many a second, and the time left.
#pragma once

#include <chrono>

namespace sudoku::cli {

class TProgress {
public:
    // shown only when `wanted` and standard error is a terminal (and the
    // answers go elsewhere)
    TProgress(bool wanted, long total);
    ~TProgress() { clear(); }
    TProgress(const TProgress &) = delete;
    TProgress &operator=(const TProgress &) = delete;

    // whether a progress line can be shown where the outputs go
    static bool shownHere();

    void step();
    // takes the line away, before a message and at the end
    void clear();

private:
    using TClock = std::chrono::steady_clock;

    bool shown_ = false, visible_ = false;
    long done_ = 0, total_ = 0;
    TClock::time_point start_ = TClock::now(), last_{};
};

} // namespace sudoku::cli
