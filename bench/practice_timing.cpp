// Practice puzzles (generate --technique): for every technique, N puzzles
// from seeds 1..N on one thread, each in its processor time until it is
// made (or TRIES solution grids or moved seeds gave none: then that time
// counts); the median and the slowest, how many were made, and how: dug
// from random grids or moved from the practice pool's seeds.
// usage: practice_timing [N] [TRIES]
#include "bench/cpu_time.h"
#include "game/practice.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace sudoku;

namespace {

double threadSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return bench::processorSeconds(usage);
}

} // namespace

int main(int argc, char **argv)
{
    const int count = argc > 1 ? std::stoi(argv[1]) : 3;
    const int tries = argc > 2 ? std::stoi(argv[2]) : 400;
    std::printf("%-22s %9s %9s %-8s %s\n", "technique", "median s", "max s", "made", "from");
    for (int t = 0; t < tqCount; ++t) {
        if (t == tqHiddenSingleBox) // one technique with the line's
            continue;
        std::vector<double> seconds;
        int made = 0;
        for (int seed = 1; seed <= count; ++seed) {
            const double start = threadSeconds();
            made += generatePractice(TTechnique(t), std::uint64_t(seed), nullptr, tries) ? 1 : 0;
            seconds.push_back(threadSeconds() - start);
        }
        std::sort(seconds.begin(), seconds.end());
        const TTechnique technique = TTechnique(t);
        const char *from = practisedByDigging(technique) ? "grids"
                           : canPractise(technique)      ? "seeds"
                                                         : "none";
        std::printf("%-22s %9.3f %9.3f %d of %-3d %s\n", std::string(techniqueKey(technique)).c_str(),
                    seconds[seconds.size() / 2], seconds.back(), made, count, from);
        std::fflush(stdout);
    }
}
