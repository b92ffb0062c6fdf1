// Times the solving path over the shared collections and checks every step
// against the solution: the path's median and slowest time, how many
// puzzles need the trial, the techniques that are the hardest step, and
// any unsound step.
// Times are the thread's processor time, so a busy machine does not
// inflate them.
// usage: path_timing [DATA-DIR] [MOST-PUZZLES-PER-COLLECTION] [COLLECTION.txt...]
#include "cpu_time.h"
#include "puzzle_collections.h"

#include "game/path.h"
#include "game/puzzle_text.h"
#include "tests/game/path_check.h"

#include <cstdio>
#include <map>
#include <string>

using namespace sudoku;

int main(int argc, char **argv)
{
    const auto collections = bench::collectionsFromArguments(argc, argv, {"top1465.txt", "hardest_1106.txt", "17_clue.txt"});
    if (collections.empty())
        return 2;
    int faults = 0;
    for (const auto &[name, puzzles] : collections) {
        std::vector<double> times;
        std::map<std::string, int> hardest;
        int trials = 0, unsolved = 0, steps = 0;
        for (const std::string &p : puzzles) {
            const TBoard board = *parsePuzzleText(p);
            const double start = bench::threadMilliseconds();
            const TPath path = puzzlePath(board);
            times.push_back(bench::threadMilliseconds() - start);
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
