// One updating line on standard error while a long batch runs on a
// terminal: how many puzzles are done (of how many, when that is known),
// how many a second, and the time left.
#pragma once

#include <chrono>

namespace sudoku::cli {

class TProgress {
public:
    // `shown`: as shownHere tells, unless the user wants no progress
    TProgress(bool shown, long total) : shown_(shown), total_(total) {}
    ~TProgress() { clear(); }
    TProgress(const TProgress &) = delete;
    TProgress &operator=(const TProgress &) = delete;

    // Whether a progress line can be shown: standard error is a terminal,
    // and the answers do not go to that same terminal, where they would run
    // into the line. `answersOnStandardOutput` is false with --output.
    static bool shownHere(bool answersOnStandardOutput);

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
