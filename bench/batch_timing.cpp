// Whole programs side by side, in alternating runs: start-up (--help) of
// sudoku-melvane-cli beside qqwing's, and each shared collection solved as a
// batch by 'sudoku-melvane-cli solve -' beside 'qqwing --solve' on the same
// file; then the tool on one job beside two: 1,500 hardest_1905 puzzles
// and top1465 rated, 17_clue solved and hard puzzles generated. Prints medians, puzzles
// per second and the ratios.
// usage: batch_timing CLI [DATA-DIR] [RUNS] [--jobs-only]
#include "puzzle_collections.h"
#include "bench/cpu_time.h"

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

using namespace sudoku;
using Clock = std::chrono::steady_clock;

namespace {

// wall time of one run, standard input from `input`, output discarded; the
// processor time it took (user and system, all threads) into `cpuMs`
double runMs(const std::vector<std::string> &command, const std::string &input, double *cpuMs = nullptr)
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
    rusage usage{};
    if (posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0)
        wait4(child, &status, 0, &usage);
    if (cpuMs)
        *cpuMs = bench::processorSeconds(usage) * 1e3;
    posix_spawn_file_actions_destroy(&actions);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    return status == 0 || (WIFEXITED(status) && WEXITSTATUS(status) <= 2) ? ms : -1;
}

// the puzzles as a plain file of 81-character lines
void writeLines(const std::string &path, const std::vector<std::string> &puzzles)
{
    if (FILE *out = std::fopen(path.c_str(), "w")) {
        for (const std::string &p : puzzles)
            std::fprintf(out, "%s\n", p.c_str());
        std::fclose(out);
    }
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

// start-up and each collection solved as a batch, beside qqwing
void besideQqwing(const std::string &cli, const std::string &dir, int runs)
{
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
        writeLines(input, puzzles);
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
}

// The same work on one job and on two, in alternating runs; the goal for
// the rating is at most 0.6 of one job's time. The processor time shows what
// the threads cost: on a busy machine the wall times say little.
void oneJobAgainstTwo(const std::string &cli, const std::string &dir, int runs)
{
    std::printf("%-30s %8s %10s %10s %7s %12s %12s %9s\n", "--jobs 1 against --jobs 2", "puzzles",
                "1 job ms", "2 jobs ms", "ratio", "1 job cpu", "2 jobs cpu", "speed-up");
    const struct {
        const char *title, *collection;
        std::size_t most;
        std::vector<std::string> command;
    } batches[] = {
        {"rate - (hardest_1905_11plus)", "hardest_1905_11plus.txt", 1500, {cli, "rate", "-"}},
        {"rate - (top1465)", "top1465.txt", SIZE_MAX, {cli, "rate", "-"}},
        {"solve - (17_clue)", "17_clue.txt", SIZE_MAX, {cli, "solve", "-"}},
        {"generate --level hard", nullptr, 200, {cli, "generate", "--level", "hard", "--count", "200", "--seed", "1"}},
    };
    for (const auto &batch : batches) {
        std::string input = "/dev/null";
        std::size_t count = batch.most;
        if (batch.collection) {
            const auto puzzles = bench::readCollection(dir + "/" + batch.collection, batch.most);
            if (puzzles.empty())
                continue;
            input = "/tmp/sudoku-melvane-jobs.txt";
            writeLines(input, puzzles);
            count = puzzles.size();
        }
        auto one = batch.command, two = batch.command;
        one.insert(one.end(), {"--jobs", "1"});
        two.insert(two.end(), {"--jobs", "2"});
        std::vector<double> wall[2], cpu[2];
        for (int i = 0; i < runs; ++i)
            for (int j = 0; j < 2; ++j) {
                double ms = 0;
                wall[j].push_back(runMs(j == 0 ? one : two, input, &ms));
                cpu[j].push_back(ms);
            }
        if (batch.collection)
            std::remove(input.c_str());
        const double w1 = bench::statsOf(wall[0]).median, w2 = bench::statsOf(wall[1]).median;
        std::printf("%-30s %8zu %10.1f %10.1f %7.3f %12.1f %12.1f %8.2fx\n", batch.title, count, w1, w2, w2 / w1,
                    bench::statsOf(cpu[0]).median, bench::statsOf(cpu[1]).median, w1 / w2);
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: batch_timing CLI [DATA-DIR] [RUNS] [--jobs-only]\n");
        return 2;
    }
    const std::string cli = argv[1];
    const std::string dir = argc > 2 ? argv[2] : "../shared/data";
    const int runs = argc > 3 ? std::atoi(argv[3]) : 5;
    if (!(argc > 4 && std::string(argv[4]) == "--jobs-only")) {
        besideQqwing(cli, dir, runs);
        std::printf("\n");
    }
    oneJobAgainstTwo(cli, dir, runs);
    return 0;
}
