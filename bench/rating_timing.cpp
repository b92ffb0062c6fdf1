// The rating (level and score), timed beside 'qqwing --solve --stats' on the
// same puzzles, in alternating runs: processor time per puzzle, medians over
// the runs, and the ratio. Processor time, not wall time, so that other work
// on the machine counts for neither side.
// usage: rating_timing [DATA-DIR] [PUZZLES-PER-COLLECTION] [RUNS]
#include "puzzle_collections.h"
#include "bench/cpu_time.h"

#include "game/puzzle_text.h"
#include "game/rating.h"

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

using namespace sudoku;

namespace {

double childSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return bench::processorSeconds(usage);
}

} // namespace

int main(int argc, char **argv)
{
    const std::string dir = argc > 1 ? argv[1] : "../shared/data";
    const std::size_t count = argc > 2 ? std::size_t(std::atoi(argv[2])) : 300;
    const int runs = argc > 3 ? std::atoi(argv[3]) : 5;
    const bool qqwing = std::system("command -v qqwing >/dev/null 2>&1") == 0;
    const std::string sample = "/tmp/rating_timing_sample.txt";

    std::printf("%-22s %8s %14s %14s %7s\n", "collection", "puzzles", "ours ms/puzzle", "qqwing ms/p.",
                "ratio");
    for (const char *name : {"17_clue.txt", "top1465.txt", "hardest_1106.txt"}) {
        const auto puzzles = bench::readCollection(dir + "/" + name, count);
        if (puzzles.empty())
            continue;
        std::vector<TBoard> boards;
        {
            std::ofstream out(sample);
            for (const std::string &p : puzzles) {
                boards.push_back(*parsePuzzleText(p));
                out << p << '\n';
            }
        }
        std::vector<double> ours, theirs;
        for (int run = 0; run < runs; ++run) {
            const std::clock_t start = std::clock();
            for (const TBoard &b : boards)
                ratePuzzle(b);
            ours.push_back(double(std::clock() - start) / CLOCKS_PER_SEC * 1000 / double(boards.size()));
            if (qqwing) {
                const double before = childSeconds();
                const std::string command = "qqwing --solve --stats < " + sample + " > /dev/null";
                if (std::system(command.c_str()) == 0)
                    theirs.push_back((childSeconds() - before) * 1000 / double(boards.size()));
            }
        }
        const double o = bench::statsOf(ours).median;
        const double t = theirs.empty() ? 0 : bench::statsOf(theirs).median;
        std::printf("%-22s %8zu %14.3f %14.3f %7.2f\n", name, boards.size(), o, t, t > 0 ? o / t : 0);
    }
    std::remove(sample.c_str());
    return 0;
}
