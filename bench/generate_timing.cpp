// The generator and the rating, timed: puzzles per second per level beside
// 'qqwing --generate N --difficulty X' at the matching level (in the same
// run), and ratings per second over top1465. Fiendish and beyond, which
// qqwing does not make, are set beside its hardest level, expert; "goal" is
// the least ratio each level is meant to reach.
// usage: generate_timing [DATA-DIR] [PUZZLES-PER-LEVEL]
#include "puzzle_collections.h"

#include "game/generator.h"
#include "game/puzzle_text.h"
#include "game/rating.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace sudoku;
using Clock = std::chrono::steady_clock;

namespace {

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char **argv)
{
    const std::string dir = argc > 1 ? argv[1] : "../shared/data";
    const int count = argc > 2 ? std::atoi(argv[2]) : 20;
    const bool qqwing = std::system("command -v qqwing >/dev/null 2>&1") == 0;

    std::printf("%-8s %10s %12s %14s %12s %7s %6s\n", "level", "puzzles", "median ms", "ours /s", "qqwing /s",
                "ratio", "goal");
    const struct {
        TLevel level;
        const char *qqwingLevel;
        double goal;
    } levels[] = {{lvEasy, "easy", 1},   {lvMedium, "intermediate", 1}, {lvHard, "expert", 1},
                  {lvFiendish, "expert", 0.1}, {lvBeyond, "expert", 0.5}};
    for (const auto &l : levels) {
        std::vector<double> each;
        const auto start = Clock::now();
        for (int i = 0; i < count; ++i) {
            const auto one = Clock::now();
            generate(l.level, std::uint64_t(1000 + i));
            each.push_back(msSince(one));
        }
        const double ours = count / msSince(start) * 1000;
        double theirs = 0;
        if (qqwing) {
            const auto q = Clock::now();
            const std::string command = "qqwing --generate " + std::to_string(count) + " --difficulty "
                                        + l.qqwingLevel + " --compact > /dev/null";
            if (std::system(command.c_str()) == 0)
                theirs = count / msSince(q) * 1000;
        }
        std::printf("%-8s %10d %12.2f %14.1f %12.1f %7.2f %6.1f\n", levelName(l.level).c_str(), count,
                    bench::statsOf(each).median, ours, theirs, theirs > 0 ? ours / theirs : 0, l.goal);
    }

    const auto puzzles = bench::readCollection(dir + "/top1465.txt");
    if (!puzzles.empty()) {
        const auto start = Clock::now();
        for (const std::string &p : puzzles)
            ratePuzzle(*parsePuzzleText(p));
        const double ms = msSince(start);
        std::printf("rating top1465: %zu puzzles in %.2f s, %.0f per second\n", puzzles.size(), ms / 1000,
                    puzzles.size() / ms * 1000);
    }
    return 0;
}
