// The batch solve as a pipe stage: each answer must come out while the
// input is still being written, not when it ends, with one job or several;
// and several jobs print what one job prints, messages in their places.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

const std::string puzzles[] = {
    "534..8912672195348198342567859..1423426853791713924856961537284287419635345286179",
    "4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........",
};
const std::string solutions[] = {
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179",
    "468931527751624839392578461134756298289413675675289314846192753513867942927345186",
};

// "" runs the tool without --jobs
class BatchStreamTest : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override
    {
        std::signal(SIGPIPE, SIG_IGN);
        int in[2], out[2];
        ASSERT_EQ(pipe(in), 0);
        ASSERT_EQ(pipe(out), 0);
        child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            close(in[0]), close(in[1]), close(out[0]), close(out[1]);
            if (*GetParam() == '\0')
                execl(SUDOKU_CLI, SUDOKU_CLI, "solve", "-", static_cast<char *>(nullptr));
            else
                execl(SUDOKU_CLI, SUDOKU_CLI, "solve", "-", "--jobs", GetParam(), static_cast<char *>(nullptr));
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        toTool = in[1];
        fromTool = out[0];
    }
    void TearDown() override
    {
        if (toTool >= 0)
            close(toTool);
        close(fromTool);
        int status = 0;
        if (child > 0)
            waitpid(child, &status, 0);
    }
    void send(const std::string &line)
    {
        const std::string text = line + "\n";
        ASSERT_EQ(write(toTool, text.data(), text.size()), ssize_t(text.size()));
    }
    // one line of output, waiting at most 10 s for it
    std::string receive()
    {
        std::string line;
        char ch = 0;
        while (true) {
            pollfd p{fromTool, POLLIN, 0};
            if (poll(&p, 1, 10000) != 1)
                return "(no answer while the input is open) " + line;
            if (read(fromTool, &ch, 1) != 1 || ch == '\n')
                return line;
            line += ch;
        }
    }

    pid_t child = -1;
    int toTool = -1, fromTool = -1;
};

TEST_P(BatchStreamTest, EachAnswerComesBeforeTheNextLineIsWritten)
{
    for (int i = 0; i < 2; ++i) {
        send(puzzles[i]);
        EXPECT_EQ(receive(), solutions[i]);
    }
    send("# a comment and a bad line do not hold the answers back");
    send("not a puzzle");
    send(puzzles[0]);
    EXPECT_EQ(receive(), solutions[0]);
    close(toTool);
    toTool = -1;
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    child = -1;
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2) << "a bad line gives status 2 at the end";
}

INSTANTIATE_TEST_SUITE_P(Jobs, BatchStreamTest, ::testing::Values("", "1", "2", "3"));

struct TRun {
    std::string transcript; // standard output and standard error as they came
    int status = -1;
};

// the tool on `input`, both of its outputs into one pipe
TRun runTool(const std::vector<std::string> &args, const std::string &input)
{
    std::signal(SIGPIPE, SIG_IGN);
    char path[] = "/tmp/batch-input-XXXXXX";
    const int in = mkstemp(path);
    if (in < 0 || write(in, input.data(), input.size()) != ssize_t(input.size()))
        return {};
    lseek(in, 0, SEEK_SET);
    unlink(path);
    int out[2];
    if (pipe(out) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        dup2(in, STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        dup2(out[1], STDERR_FILENO);
        close(in), close(out[0]), close(out[1]);
        std::vector<char *> argv{const_cast<char *>(SUDOKU_CLI)};
        for (const std::string &a : args)
            argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        execv(SUDOKU_CLI, argv.data());
        _exit(127);
    }
    close(in);
    close(out[1]);
    TRun run;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        run.transcript.append(buffer, std::size_t(n));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The hard puzzles of the tests, twice, with bad lines, comments and a
// puzzle without a solution among them: enough lines for answers to finish
// out of order on several jobs.
std::string mixedBatch()
{
    std::ifstream file(SUDOKU_DATA_DIR "/top.txt");
    std::stringstream top;
    top << file.rdbuf();
    std::string batch;
    for (int round = 0; round < 2; ++round) {
        std::istringstream lines(top.str());
        int n = 0;
        for (std::string line; std::getline(lines, line); ++n) {
            batch += line + "\n";
            if (n % 9 == 4)
                batch += "12345 not a puzzle\n";
            if (n % 11 == 6)
                batch += "11.......................................................................1.......\n";
        }
    }
    return batch;
}

TEST(ParallelBatch, SeveralJobsPrintWhatOneJobPrints)
{
    const std::string batch = mixedBatch();
    for (const char *command : {"solve", "rate"}) {
        const TRun one = runTool({command, "-", "--jobs", "1"}, batch);
        ASSERT_EQ(one.status, 2) << command << ": the bad lines give status 2";
        ASSERT_NE(one.transcript.find("not a puzzle"), std::string::npos);
        for (const char *jobs : {"2", "3", "8", ""}) {
            const auto run = *jobs ? runTool({command, "-", "--jobs", jobs}, batch) : runTool({command, "-"}, batch);
            EXPECT_EQ(run.status, one.status) << command << " --jobs " << jobs;
            EXPECT_EQ(run.transcript, one.transcript) << command << " --jobs " << jobs;
        }
    }
}

TEST(ParallelBatch, GenerateMakesTheSamePuzzlesOnEveryNumberOfJobs)
{
    // hard puzzles are dug from random grids, fiendish ones come from the seed pool
    for (const char *level : {"hard", "fiendish"}) {
        const auto run = [&](const char *jobs) {
            return runTool({"generate", "--level", level, "--count", "12", "--seed", "40", "--jobs", jobs}, "");
        };
        const TRun one = run("1");
        ASSERT_EQ(one.status, 0) << level;
        ASSERT_EQ(std::count(one.transcript.begin(), one.transcript.end(), '\n'), 12) << level;
        for (const char *jobs : {"2", "5"})
            EXPECT_EQ(run(jobs).transcript, one.transcript) << level << " --jobs " << jobs;
    }
}

// a file that cannot be read is reported in its place and the batch goes on
TEST(ParallelBatch, RatingArgumentsReportABadOneInItsPlaceAndGoOn)
{
    const std::vector<std::string> args{"rate", puzzles[0], puzzles[1], "/nonexistent/puzzle.sdk", puzzles[0]};
    const TRun one = runTool([&] { auto a = args; a.insert(a.end(), {"--jobs", "1"}); return a; }(), "");
    const TRun three = runTool([&] { auto a = args; a.insert(a.end(), {"--jobs", "3"}); return a; }(), "");
    EXPECT_EQ(one.status, 2);
    EXPECT_EQ(three.status, 2);
    EXPECT_EQ(std::count(one.transcript.begin(), one.transcript.end(), '\n'), 4) << one.transcript;
    EXPECT_TRUE(one.transcript.ends_with("no such file\nseveral solutions\n")) << one.transcript;
    EXPECT_EQ(three.transcript, one.transcript);
}

} // namespace
