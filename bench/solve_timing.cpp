// Times the solve command's search, click by click, over the shared puzzle
// collections; beside it the plain step-by-step search (with a work budget)
// and the qqwing solver, when installed, on the same puzzles.
// usage: solve_timing [DATA-DIR]
#include "puzzle_collections.h"

#include "game/puzzle_text.h"
#include "game/search/solver.h"
#include "tests/game/plain_search.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

using namespace sudoku;
using Clock = std::chrono::steady_clock;

namespace {

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void report(const char *what, const bench::TStats &s)
{
    // the rate over the whole run, for comparison with solvers that report one
    const double perSecond = s.total > 0 ? double(s.count) / s.total * 1000 : 0;
    std::printf("  %-34s median %9.4f ms   max %9.3f ms   %8.0f /s   (%zu)\n", what, s.median, s.max, perSecond,
                s.count);
}

// qqwing solving the whole collection in one run, per puzzle on average
double qqwingPerPuzzle(const std::vector<std::string> &puzzles)
{
    if (std::system("command -v qqwing >/dev/null 2>&1") != 0)
        return -1;
    const std::string input = "/tmp/sudoku-melvane-bench-qqwing.txt";
    {
        std::ofstream out(input);
        for (const auto &p : puzzles)
            out << p << '\n';
    }
    const auto start = Clock::now();
    const int rc = std::system(("qqwing --solve --compact < " + input + " > /dev/null").c_str());
    const double ms = msSince(start);
    std::remove(input.c_str());
    return rc == 0 ? ms / double(puzzles.size()) : -1;
}

} // namespace

int main(int argc, char **argv)
{
    const std::string dir = argc > 1 ? argv[1] : "../shared/data";
    const long long plainBudget = 20'000'000; // canPlace calls, about a tenth of a second
    for (const char *name : {"famous.txt", "hardest_1106.txt", "top1465.txt"}) {
        const auto puzzles = bench::readCollection(dir + "/" + name);
        if (puzzles.empty()) {
            std::cerr << "no puzzles in " << dir << "/" << name << "\n";
            return 2;
        }
        std::vector<double> first, second, clicks, ten, plainFirst;
        int plainOverBudget = 0;
        for (const std::string &p : puzzles) {
            TBoard board = *parsePuzzleText(p);
            TSolveState state = ssStart;
            double sum = 0;
            for (int i = 0; i < 10 && state != ssExhausted; ++i) {
                const auto start = Clock::now();
                state = backtrackStep(board, state);
                const double ms = msSince(start);
                if (i == 0)
                    first.push_back(ms);
                if (i == 1) // for a puzzle with one solution: the proof that there is no other
                    second.push_back(ms);
                clicks.push_back(ms);
                sum += ms;
            }
            ten.push_back(sum);

            TBoard plain = *parsePuzzleText(p);
            const auto start = Clock::now();
            const auto result = test::plainBacktrackStep(plain, ssStart, plainBudget);
            if (result)
                plainFirst.push_back(msSince(start));
            else
                ++plainOverBudget;
        }
        std::printf("%s: %zu puzzles\n", name, puzzles.size());
        report("first click", bench::statsOf(first));
        report("second click", bench::statsOf(second));
        report("every single click of the first 10", bench::statsOf(clicks));
        report("first 10 clicks together", bench::statsOf(ten));
        report("plain search, first click", bench::statsOf(plainFirst));
        std::printf("  %-34s %d of %zu puzzles over %lld canPlace calls\n", "plain search over budget",
                    plainOverBudget, puzzles.size(), plainBudget);
        const double qq = qqwingPerPuzzle(puzzles);
        if (qq >= 0)
            std::printf("  %-34s %9.4f ms per puzzle (whole run, process start included)\n", "qqwing --solve",
                        qq);
        else
            std::printf("  qqwing not installed\n");
    }
    return 0;
}
