#include "cli/progress.h"

#include <cstdio>
#include <unistd.h>

namespace sudoku::cli {

namespace {

// a batch shorter than this shows nothing
constexpr std::chrono::seconds quietStart{2};
constexpr std::chrono::milliseconds updateEvery{250};

} // namespace

bool TProgress::shownHere()
{
    // answers on the same terminal would run into the line: they show the
    // progress themselves
    return ::isatty(STDERR_FILENO) == 1 && ::isatty(STDOUT_FILENO) != 1;
}

TProgress::TProgress(bool wanted, long total) : shown_(wanted && shownHere()), total_(total) {}

void TProgress::step()
{
    ++done_;
    if (!shown_)
        return;
    const auto now = TClock::now();
    if (now - start_ < quietStart || now - last_ < updateEvery)
        return;
    last_ = now;
    const double seconds = std::chrono::duration<double>(now - start_).count();
    const double perSecond = done_ / seconds;
    char line[160];
    if (total_ > 0) {
        const long left = long((total_ - done_) / perSecond);
        std::snprintf(line, sizeof line, "\r%ld/%ld puzzles, %.0f a second, %ld:%02ld left\033[K", done_, total_,
                      perSecond, left / 60, left % 60);
    } else {
        std::snprintf(line, sizeof line, "\r%ld puzzles, %.0f a second\033[K", done_, perSecond);
    }
    std::fputs(line, stderr);
    std::fflush(stderr);
    visible_ = true;
}

void TProgress::clear()
{
    if (!visible_)
        return;
    std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
    visible_ = false;
}

} // namespace sudoku::cli
