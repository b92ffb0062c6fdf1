// The command-line tool at the edges of its input and output, run as a
// program: line ends and byte order marks, lines without end, output that
// cannot be written (a full device, a pipe nobody reads with SIGPIPE
// ignored, as under services), and puzzle files that must not be replaced.
#include "tests/cli/exec_tool.h"
#include "tests/temp_folder_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using sudoku::test::readAll;

namespace fs = std::filesystem;

const std::string puzzle =
    "534..8912672195348198342567859..1423426853791713924856961537284287419635345286179";
const std::string solution =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
const std::string emptyBoard(81, '.');

// where the tool's standard output goes
enum TOutput { toPipe, toFullDevice, toClosedPipe };

struct TRun {
    int status = -1; // the exit status, or -1 when the tool did not exit by itself
    std::string out, err;
    long peakKilobytes = 0;
};

// Feeds `input`, `repeat` times, to the tool in a thread of its own, so
// that a tool which stops reading does not hold the test.
void feed(int fd, std::string input, std::size_t repeat)
{
    for (std::size_t i = 0; i < repeat; ++i)
        for (std::size_t done = 0; done < input.size();) {
            const ssize_t n = ::write(fd, input.data() + done, input.size() - done);
            if (n <= 0) {
                ::close(fd);
                return;
            }
            done += std::size_t(n);
        }
    ::close(fd);
}

// Runs the tool with SIGPIPE ignored, `input` (repeated) on its standard
// input, and gives up on it after 10 s.
TRun runTool(const std::vector<std::string> &args, const std::string &input = {},
             TOutput output = toPipe, std::size_t repeat = 1, const char *inputPath = nullptr)
{
    // the test's own writes to a tool that has stopped reading fail quietly
    std::signal(SIGPIPE, SIG_IGN);
    int in[2], out[2], err[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0 || ::pipe(err) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        // SIGPIPE stays ignored across exec, as under some services
        ::dup2(inputPath ? ::open(inputPath, O_RDONLY) : in[0], STDIN_FILENO);
        if (output == toFullDevice)
            ::dup2(::open("/dev/full", O_WRONLY), STDOUT_FILENO);
        else
            ::dup2(out[1], STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        for (const int fd : {in[0], in[1], out[0], out[1], err[0], err[1]})
            ::close(fd);
        sudoku::test::execTool(args);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    if (output == toClosedPipe)
        ::close(out[0]); // nobody reads
    std::thread feeder(feed, in[1], input, repeat);
    TRun run;
    std::thread outReader([&] {
        if (output != toClosedPipe)
            run.out = readAll(out[0]);
    });
    std::thread errReader([&] { run.err = readAll(err[0]); });

    int status = 0;
    rusage usage{};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    pid_t done = 0;
    while ((done = ::wait4(child, &status, WNOHANG, &usage)) == 0
           && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (done == 0) {
        ::kill(child, SIGKILL);
        ::wait4(child, &status, 0, &usage);
    } else if (WIFEXITED(status)) {
        run.status = WEXITSTATUS(status);
    }
    run.peakKilobytes = usage.ru_maxrss;
    feeder.join();
    outReader.join();
    errReader.join();
    if (output != toClosedPipe)
        ::close(out[0]);
    ::close(err[0]);
    return run;
}

// One case: the tool's arguments and input, and what must come of them.
struct TEdge {
    const char *name;
    std::vector<std::string> args;
    std::string input;
    TOutput output;
    int status;
    std::string out; // the whole standard output
    std::string err; // a part of the standard error ("" for none at all)
};

TEST(CliEdges, InputAndOutputEdges)
{
    const std::string answer = solution + "\n";
    const std::string noSpace = "cannot write the output: no space left on device";
    const std::string brokenPipe = "cannot write the output: broken pipe";
    const TEdge cases[] = {
        {"LF, CR and CRLF all end a line", {"solve", "-"},
         puzzle + "\r" + puzzle + "\r\n" + puzzle + "\n\r" + puzzle, toPipe, 0, answer + answer + answer + answer, ""},
        {"a byte order mark before the first line", {"solve", "-"}, "\xEF\xBB\xBF" + puzzle + "\n",
         toPipe, 0, answer, ""},
        {"a byte order mark on a later line is no puzzle", {"rate", "-"}, "\n\xEF\xBB\xBF" + puzzle,
         toPipe, 2, "", "line 2: not a puzzle"},
        {"a long name after the puzzle", {"solve", "-"}, puzzle + " " + std::string(1024 - 82, 'n'),
         toPipe, 0, answer, ""},
        {"a line one character too long is reported, the next one solved", {"solve", "-"},
         puzzle + " " + std::string(1024 - 81, 'n') + "\n" + puzzle, toPipe, 2, answer,
         "line 1: not a puzzle (a line of more than 1024 characters)"},
        {"an endless line of zero bytes", {"solve", "-"}, std::string(1 << 20, '\0'), toPipe, 2, "",
         "line 1: not a puzzle"},
        {"solve into a full device", {"solve", puzzle}, "", toFullDevice, 2, "", noSpace},
        {"solve --count into a full device", {"solve", emptyBoard, "--count", "3"}, "", toFullDevice, 2, "", noSpace},
        {"a batch into a full device", {"solve", "-"}, puzzle + "\n", toFullDevice, 2, "", noSpace},
        {"analyse into a full device", {"analyse", puzzle}, "", toFullDevice, 2, "", noSpace},
        {"explain into a full device", {"explain", puzzle, "4", "6"}, "", toFullDevice, 2, "", noSpace},
        {"rate into a full device", {"rate", puzzle}, "", toFullDevice, 2, "", noSpace},
        {"rate - into a full device", {"rate", "-"}, puzzle, toFullDevice, 2, "", noSpace},
        {"generate into a full device", {"generate", "--seed", "1"}, "", toFullDevice, 2, "", noSpace},
        {"help into a full device", {"--help"}, "", toFullDevice, 2, "", noSpace},
        {"a command's help into a full device", {"solve", "--help"}, "", toFullDevice, 2, "", noSpace},
        // with SIGPIPE ignored only the failed write tells that nobody reads
        {"generate stops at a closed pipe", {"generate", "--count", "1000000", "--seed", "1"}, "",
         toClosedPipe, 2, "", brokenPipe},
        {"solve --count stops at a closed pipe", {"solve", emptyBoard, "--count", "1000000000"}, "",
         toClosedPipe, 2, "", brokenPipe},
        {"a batch stops at a closed pipe", {"solve", "-"}, puzzle + "\n", toClosedPipe, 2, "", brokenPipe},
        // several jobs write through one writer, which stops them all
        {"a batch on three jobs into a full device", {"solve", "-", "--jobs", "3"}, puzzle + "\n" + puzzle,
         toFullDevice, 2, "", noSpace},
        {"rate on three jobs into a full device", {"rate", puzzle, puzzle, "--jobs", "3"}, "", toFullDevice, 2,
         "", noSpace},
        {"generate on three jobs stops at a closed pipe",
         {"generate", "--count", "1000000", "--seed", "1", "--jobs", "3"}, "", toClosedPipe, 2, "", brokenPipe},
    };
    for (const TEdge &c : cases) {
        const TRun run = runTool(c.args, c.input, c.output);
        EXPECT_EQ(run.status, c.status) << c.name << ": " << run.err;
        EXPECT_EQ(run.out, c.out) << c.name;
        if (c.err.empty())
            EXPECT_EQ(run.err, "") << c.name;
        else
            EXPECT_NE(run.err.find(c.err), std::string::npos) << c.name << ": " << run.err;
    }
}

// What cannot be is refused at once, with its reason.
TEST(CliEdges, RefusedAtOnceWithTheReason)
{
    const struct {
        const char *name;
        std::vector<std::string> args;
        const char *input; // a file for standard input
        std::string err;
    } cases[] = {
        {"a score range of NaN", {"generate", "--level", "hard", "--score", "nan-nan"}, nullptr, "--score needs a range"},
        {"a score range up to infinity", {"generate", "--score", "5-inf"}, nullptr, "--score needs a range"},
        {"a reversed score range", {"generate", "--score", "7.5-6.5"}, nullptr, "--score needs a range"},
        {"a folder as standard input", {"solve", "-"}, "/", "cannot read standard input: is a directory"},
        {"a folder as standard input of a rating", {"rate", "-", "-j", "2"}, "/", "is a directory"},
        {"a mistyped option", {"rate", "-", "--jbos", "2"}, nullptr, "unknown option --jbos (did you mean --jobs?)"},
        {"a missing file", {"rate", "nofile.txt"}, nullptr, "cannot read 'nofile.txt': no such file"},
    };
    for (const auto &c : cases) {
        const auto start = std::chrono::steady_clock::now();
        const TRun run = runTool(c.args, "", toPipe, 1, c.input);
        EXPECT_EQ(run.status, 2) << c.name;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << c.name << ": " << run.err;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << c.name << ": not at once";
    }
}

// Many jobs asked for cost no more memory than a few: 5,000 puzzles rated
// with --jobs 1024 stay far below 64 MB.
TEST(CliEdges, ManyJobsStayWithinBoundedMemory)
{
    const std::string easy = "..17...6....1..4..7...6..8..5...2...4.83.61.5...4...2..9..4...2..6..5....3...86..";
    const TRun run = runTool({"rate", "-", "--jobs", "1024"}, easy + "\n", toPipe, 5000);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 5000);
    EXPECT_LT(run.peakKilobytes, 64 * 1024);
}

// A closed pipe ends a batch on several jobs while its input keeps coming.
TEST(CliEdges, AClosedPipeEndsEveryJob)
{
    for (const char *jobs : {"1", "3"}) {
        const TRun run = runTool({"solve", "-", "--jobs", jobs}, puzzle + "\n", toClosedPipe, 1000000);
        EXPECT_EQ(run.status, 2) << "--jobs " << jobs << ": " << run.err;
        EXPECT_NE(run.err.find("cannot write the output: broken pipe"), std::string::npos) << run.err;
    }
}

// A line without end is skipped as it streams by: 100 MB of it keep the
// tool far below 64 MB.
TEST(CliEdges, AnEndlessLineTakesNoMemory)
{
    const std::string block(1 << 20, 'x');
    for (const char *command : {"solve", "rate"}) {
        const TRun run = runTool({command, "-"}, block, toPipe, 100);
        EXPECT_EQ(run.status, 2) << command << ": " << run.err;
        EXPECT_NE(run.err.find("line 1: not a puzzle"), std::string::npos) << run.err;
        EXPECT_LT(run.peakKilobytes, 32 * 1024) << command;
    }
}

using CliFileTest = sudoku::test::TTempFolderTest;

// Files the import must not replace, and a link that must stay a link.
TEST_F(CliFileTest, ImportRefusesWhatItMustNotReplace)
{
    std::ofstream(path("readonly.sdk")) << "kept";
    fs::permissions(path("readonly.sdk"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::create_symlink("a.sdk", path("b.sdk"));
    fs::create_symlink("b.sdk", path("a.sdk"));
    ::mkfifo(path("fifo.sdk").c_str(), 0600);
    const struct {
        std::string target;
        std::string err;
    } cases[] = {
        {path("readonly.sdk"), "read-only file"},
        {path("a.sdk"), "too many levels of symbolic links"},
        {path("fifo.sdk"), "not a regular file"},
        {path("gone/x.sdk"), "no such file"},
    };
    for (const auto &c : cases) {
        const TRun run = runTool({"import", puzzle, c.target});
        EXPECT_EQ(run.status, 2) << c.target;
        EXPECT_EQ(run.err, "sudoku-melvane-cli: cannot write '" + c.target + "': " + c.err + "\n");
    }
    EXPECT_EQ(fs::file_size(path("readonly.sdk")), 4u);
    EXPECT_TRUE(fs::is_symlink(path("a.sdk")));
    EXPECT_TRUE(fs::is_fifo(path("fifo.sdk")));

    fs::create_symlink("new.SDK", path("dangling.sdk"));
    const TRun made = runTool({"import", puzzle, path("dangling.sdk")});
    EXPECT_EQ(made.status, 0) << made.err;
    EXPECT_TRUE(fs::is_symlink(path("dangling.sdk"))) << "the link stays a link";
    const TRun back = runTool({"export", path("new.SDK")});
    EXPECT_EQ(back.out, puzzle + "\n") << "an upper-case .SDK is a puzzle file too";
}

// read refuses what is not a regular file at once, with the words of the
// other commands, and goes on with the next picture.
TEST_F(CliFileTest, ReadRefusesWhatIsNotARegularFile)
{
    ASSERT_EQ(::mkfifo(path("fifo.png").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", path("zero.png"));
    fs::create_directory(path("folder.png"));
    for (const std::string picture : {path("fifo.png"), path("zero.png"), path("folder.png"), std::string("/dev/zero")}) {
        const auto start = std::chrono::steady_clock::now();
        const TRun run = runTool({"read", picture, "-"});
        EXPECT_EQ(run.status, 2) << picture;
        EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1), "sudoku-melvane-cli: " + picture + ": not a regular file\n");
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << picture << ": not at once";
    }
}

} // namespace
