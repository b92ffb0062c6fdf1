// Times the solving path over the shared collections and checks every step
// against the solution: the path's median and slowest time, how many
// puzzles need the trial, the techniques that are the hardest step, and
// any unsound step.
// Times are the thread's processor time, so a busy machine does not
// inflate them.
// usage: path_timing [DATA-DIR] [MOST-PUZZLES-PER-COLLECTION] [COLLECTION.txt...]
#include "puzzle_collections.h"

#include "game/path.h"
#include "game/puzzle_text.h"
#include "tests/game/path_check.h"

#include <ctime>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>

using namespace sudoku;

namespace {

double threadMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    const std::string dir = argc > 1 ? argv[1] : "../shared/data";
    const std::size_t most = argc > 2 && std::stoul(argv[2]) > 0 ? std::stoul(argv[2]) : SIZE_MAX;
    std::vector<std::string> names{"top1465.txt", "hardest_1106.txt", "17_clue.txt"};
    if (argc > 3)
        names.assign(argv + 3, argv + argc);
    int faults = 0;
    for (const std::string &name : names) {
        const auto puzzles = bench::readCollection(dir + "/" + name, most);
        if (puzzles.empty()) {
            std::cerr << "no puzzles in " << dir << "/" << name << "\n";
            return 2;
        }
        std::vector<double> times;
        std::map<std::string, int> hardest;
        int trials = 0, unsolved = 0, steps = 0;
        for (const std::string &p : puzzles) {
            const TBoard board = *parsePuzzleText(p);
            const double start = threadMs();
            const TPath path = puzzlePath(board);
            times.push_back(threadMs() - start);
            steps += int(path.steps.size());
            TCandidateGrid solution;
            if (countSolutions(TCandidateGrid::fromDigits(board), 1, &solution) == 1) {
                if (const std::string fault = test::pathFault(path, solution); !fault.empty()) {
                    ++faults;
                    std::printf("  %s: %s\n", p.c_str(), fault.c_str());
                }
            }
            unsolved += !path.solved;
            bool trial = false;
            for (const TStep &s : path.steps)
                trial = trial || s.technique == tqTrial;
            trials += trial;
            if (const TStep *h = hardestStep(path))
                ++hardest[std::string(techniqueName(h->technique))];
        }
        const bench::TStats s = bench::statsOf(times);
        std::printf("%s: %zu puzzles, %d steps, median %.2f ms, max %.1f ms, total %.1f s\n", name.c_str(), s.count, steps,
                    s.median, s.max, s.total / 1000);
        std::printf("  need the trial: %d; unsolved: %d\n", trials, unsolved);
        std::printf("  hardest step:");
        for (const auto &[t, n] : hardest)
            std::printf(" %s %d;", t.c_str(), n);
        std::printf("\n");
    }
    std::printf("unsound or unfinished paths: %d\n", faults);
    return faults == 0 ? 0 : 1;
}
