#include "cli/progress.h"

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace sudoku::cli {

namespace {

// a batch shorter than this shows nothing
constexpr std::chrono::seconds quietStart{2};
constexpr std::chrono::milliseconds updateEvery{250};

} // namespace

bool TProgress::shownHere(bool answersOnStandardOutput)
{
    if (::isatty(STDERR_FILENO) != 1)
        return false;
    if (!answersOnStandardOutput || ::isatty(STDOUT_FILENO) != 1)
        return true;
    // answers on another terminal leave this one free
    struct stat out {}, err {};
    return ::fstat(STDOUT_FILENO, &out) == 0 && ::fstat(STDERR_FILENO, &err) == 0 && out.st_rdev != err.st_rdev;
}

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
