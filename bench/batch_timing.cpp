// Whole programs side by side, in alternating runs: start-up (--help) of
// sudoku-melvane-cli beside qqwing's, and each shared collection solved as a
// batch by 'sudoku-melvane-cli solve -' beside 'qqwing --solve' on the same
// file. Prints medians, puzzles per second and the ratios.
// usage: batch_timing CLI [DATA-DIR] [RUNS]
#include "puzzle_collections.h"

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

using namespace sudoku;
using Clock = std::chrono::steady_clock;

namespace {

// wall time of one run, standard input from `input`, output discarded
double runMs(const std::vector<std::string> &command, const std::string &input)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char *> argv;
    for (const std::string &word : command)
        argv.push_back(const_cast<char *>(word.c_str()));
    argv.push_back(nullptr);
    const auto start = Clock::now();
    pid_t child = 0;
    int status = -1;
    if (posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0)
        waitpid(child, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    return status == 0 || (WIFEXITED(status) && WEXITSTATUS(status) <= 2) ? ms : -1;
}

struct TPair {
    double ours, theirs;
};

// medians of alternating runs
TPair compare(const std::vector<std::string> &ours, const std::vector<std::string> &theirs,
              const std::string &input, int runs)
{
    std::vector<double> a, b;
    for (int i = 0; i < runs; ++i) {
        a.push_back(runMs(ours, input));
        b.push_back(runMs(theirs, input));
    }
    return {bench::statsOf(a).median, bench::statsOf(b).median};
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: batch_timing CLI [DATA-DIR] [RUNS]\n");
        return 2;
    }
    const std::string cli = argv[1];
    const std::string dir = argc > 2 ? argv[2] : "../shared/data";
    const int runs = argc > 3 ? std::atoi(argv[3]) : 5;

    const TPair start = compare({cli, "--help"}, {"qqwing", "--help"}, "/dev/null", 4 * runs);
    std::printf("start-up (--help): median %.2f ms, qqwing %.2f ms, ratio %.2f\n", start.ours,
                start.theirs, start.ours / start.theirs);

    std::printf("%-24s %8s %12s %12s %14s %14s %7s\n", "collection", "puzzles", "ours ms", "qqwing ms",
                "ours /s", "qqwing /s", "ratio");
    double oursHard = 0, theirsHard = 0;
    for (const char *name : {"famous.txt", "top1465.txt", "hardest_1106.txt", "17_clue.txt",
                             "hardest_1905_11plus.txt"}) {
        const auto puzzles = bench::readCollection(dir + "/" + name);
        if (puzzles.empty())
            continue;
        // the same plain file of 81-character lines for both
        const std::string input = "/tmp/sudoku-melvane-batch.txt";
        if (FILE *out = std::fopen(input.c_str(), "w")) {
            for (const std::string &p : puzzles)
                std::fprintf(out, "%s\n", p.c_str());
            std::fclose(out);
        }
        const TPair t = compare({cli, "solve", "-"}, {"qqwing", "--solve", "--compact"}, input, runs);
        std::remove(input.c_str());
        const double n = double(puzzles.size());
        std::printf("%-24s %8zu %12.1f %12.1f %14.0f %14.0f %7.3f\n", name, puzzles.size(), t.ours,
                    t.theirs, n / t.ours * 1000, n / t.theirs * 1000, t.ours / t.theirs);
        if (std::string(name) == "top1465.txt" || std::string(name) == "hardest_1106.txt") {
            oursHard += t.ours;
            theirsHard += t.theirs;
        }
    }
    if (theirsHard > 0)
        std::printf("top1465 + hardest_1106: ours / qqwing = %.3f\n", oursHard / theirsHard);
    return 0;
}
