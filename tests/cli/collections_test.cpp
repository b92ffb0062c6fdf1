// The tool on collections: several files of different formats with bad
// lines among them, in text, CSV and JSON, rows lining up with the input;
// the progress line on a terminal only; and interrupts at random moments,
// after which the output still ends with a whole line.
#include "tests/cli/exec_tool.h"
#include "tests/temp_folder_test.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <pty.h>
#include <random>
#include <sstream>
#include <sys/stat.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using sudoku::test::readAll;

const std::string hard = "4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........";
const std::string twoSolutions =
    "534..8912672195348198342567859..1423426853791713924856961537284287419635345286179";
const std::string firstOfTwo =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
const std::string hardSolution =
    "468931527751624839392578461134756298289413675675289314846192753513867942927345186";

struct TRun {
    int status = -1; // the exit status; 128 + the signal when a signal ended it
    std::string out, err;
};

// The tool with standard input from `inputPath` and its outputs read. With
// `signalAfter`, that signal is sent after the delay; with `errTerminal`
// standard error is a terminal.
TRun runTool(const std::vector<std::string> &args, const std::string &inputPath = "/dev/null",
             std::chrono::milliseconds signalAfter = {}, int signal = SIGINT, bool errTerminal = false)
{
    int out[2], err[2];
    if (::pipe(out) != 0)
        return {};
    if (errTerminal ? ::openpty(&err[0], &err[1], nullptr, nullptr, nullptr) != 0 : ::pipe(err) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(::open(inputPath.c_str(), O_RDONLY), STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        for (const int fd : {out[0], out[1], err[0], err[1]})
            ::close(fd);
        sudoku::test::execTool(args);
    }
    ::close(out[1]);
    ::close(err[1]);
    TRun run;
    std::thread outReader([&] { run.out = readAll(out[0]); });
    std::thread errReader([&] { run.err = readAll(err[0]); }); // a pty ends in EIO: the same
    if (signalAfter.count() > 0) {
        std::this_thread::sleep_for(signalAfter);
        ::kill(child, signal);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    outReader.join();
    errReader.join();
    ::close(out[0]);
    ::close(err[0]);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
    return run;
}

std::vector<std::string> linesOf(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class CollectionsTest : public sudoku::test::TTempFolderTest {
protected:
    std::string write(const std::string &name, const std::string &text)
    {
        std::ofstream(path(name), std::ios::binary) << text;
        return path(name);
    }
};

// Two files, the first with a bad line in the middle, the second a grid:
// every format gives one row per puzzle or bad line, in the input's order.
TEST_F(CollectionsTest, SeveralFilesGiveRowsThatLineUpInEveryFormat)
{
    const std::string lines = write("a.txt", hard + " first\n12345\n" + twoSolutions + "\n");
    std::string grid = "# a grid\n";
    for (int r = 0; r < 9; ++r)
        grid += hard.substr(std::size_t(r) * 9, 3) + "|" + hard.substr(std::size_t(r) * 9 + 3, 3) + "|"
                + hard.substr(std::size_t(r) * 9 + 6, 3) + "\n";
    const std::string grids = write("b.ss", grid);

    const TRun text = runTool({"solve", lines, grids});
    EXPECT_EQ(text.status, 2);
    EXPECT_EQ(text.out, hardSolution + "\n" + firstOfTwo + "\n" + hardSolution + "\n");
    EXPECT_NE(text.err.find(lines + ": line 2: not a puzzle"), std::string::npos) << text.err;

    for (const char *jobs : {"1", "2"}) {
        const TRun csv = runTool({"rate", lines, grids, "--format", "csv", "-j", jobs});
        EXPECT_EQ(csv.status, 2);
        const auto rows = linesOf(csv.out);
        ASSERT_EQ(rows.size(), 5u) << csv.out;
        EXPECT_EQ(rows[0], "file,line,puzzle,level,singles,subsets,boxline,trials,depth,score,hardest,error");
        EXPECT_EQ(rows[1].substr(0, lines.size() + 3 + 81), lines + ",1," + hard);
        EXPECT_EQ(rows[2], lines + ",2,12345,,,,,,,,,\"not a puzzle (a line of 5 characters, not 81)\"");
        EXPECT_EQ(rows[3], lines + ",3," + twoSolutions + ",several solutions,,,,,,,,");
        EXPECT_EQ(rows[4].substr(0, grids.size() + 3 + 81), grids + ",2," + hard);

        const TRun json = runTool({"solve", lines, grids, "-f", "json", "-j", jobs});
        const auto objects = linesOf(json.out);
        ASSERT_EQ(objects.size(), 4u) << json.out;
        std::vector<nlohmann::json> parsed;
        for (const std::string &line : objects)
            parsed.push_back(nlohmann::json::parse(line));
        EXPECT_EQ(parsed[0]["line"], 1);
        EXPECT_EQ(parsed[0]["solution"], hardSolution);
        EXPECT_EQ(parsed[1]["puzzle"], "12345");
        EXPECT_EQ(parsed[1]["error"], "not a puzzle (a line of 5 characters, not 81)");
        EXPECT_FALSE(parsed[1].contains("solution"));
        EXPECT_EQ(parsed[3]["file"], grids);
        EXPECT_EQ(parsed[3]["line"], 2);
    }
}

// --output writes through the safe writer; a file that cannot be one is
// refused and left as it was.
TEST_F(CollectionsTest, OutputGoesToTheNamedFile)
{
    const std::string lines = write("a.txt", hard + "\n");
    const TRun run = runTool({"solve", lines, "-o", path("out.txt")});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    std::ifstream file(path("out.txt"));
    std::stringstream written;
    written << file.rdbuf();
    EXPECT_EQ(written.str(), hardSolution + "\n");
    EXPECT_EQ(runTool({"solve", lines, "--output=" + path("no/such/folder.txt")}).status, 2);
}

// The progress line: on a terminal, for a batch longer than two seconds,
// unless --quiet; never on a pipe. The puzzles trickle in for 2.5 s, so the
// batch is long on any machine.
TEST_F(CollectionsTest, ProgressOnlyOnATerminal)
{
    const struct {
        std::vector<std::string> args;
        bool terminal, shown;
    } cases[] = {
        {{"rate", "-"}, true, true},
        {{"rate", "-", "--quiet"}, true, false},
        {{"rate", "-"}, false, false},
    };
    const std::string fifo = path("slow");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const auto &c : cases) {
        std::jthread feeder([&] {
            std::ofstream in(fifo);
            for (int i = 0; i < 50; ++i) {
                in << hard << std::endl;
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        });
        const TRun run = runTool(c.args, fifo, {}, SIGINT, c.terminal);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err.find(" puzzles, ") != std::string::npos, c.shown) << run.err;
        EXPECT_EQ(linesOf(run.out).size(), 50u);
    }
}

// Interrupts at random moments: the output ends with a whole line, and the
// exit status tells which signal ended the tool.
TEST_F(CollectionsTest, AnInterruptLeavesWholeLines)
{
    std::string many;
    for (int i = 0; i < 20000; ++i)
        many += (i % 2 ? hard : twoSolutions) + "\n";
    const std::string input = write("many.txt", many);
    std::mt19937 draw(5);
    int interrupted = 0;
    for (int i = 0; i < 24; ++i) {
        const bool rate = i % 2 == 0;
        const int signal = i % 6 == 5 ? SIGTERM : SIGINT;
        const auto after = std::chrono::milliseconds(20 + draw() % 400);
        const TRun run = runTool({rate ? "rate" : "solve", "-", "--jobs", i % 4 < 2 ? "1" : "2"}, input, after, signal);
        SCOPED_TRACE(std::string(rate ? "rate" : "solve") + " after " + std::to_string(after.count()) + " ms");
        EXPECT_TRUE(run.status == 128 + signal || run.status == 0) << run.status << run.err;
        interrupted += run.status == 128 + signal;
        EXPECT_TRUE(run.out.empty() || run.out.back() == '\n');
        for (const std::string &line : linesOf(run.out))
            EXPECT_TRUE(rate ? line.starts_with("hard ") || line == "several solutions" : line.size() == 81) << line;
    }
    EXPECT_GT(interrupted, 12) << "most runs are interrupted before they end";
}

// A file that cannot be read (missing, a folder, a FIFO) is reported with
// its name and the reason, gets a row of its own in CSV and JSON, and the
// batch goes on with the next file; the exit status tells of it.
TEST_F(CollectionsTest, ABadFileIsReportedAndTheBatchGoesOn)
{
    const std::string good = write("a.txt", hard + "\n");
    const std::string fifo = path("fifo.txt");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(::mkdir(path("folder.txt").c_str(), 0700), 0);
    const struct {
        std::string file, reason;
    } cases[] = {
        {path("missing.txt"), "no such file"},
        {path("folder.txt"), "not a regular file"},
        {fifo, "not a regular file"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        const TRun text = runTool({"solve", good, c.file, good});
        EXPECT_EQ(text.status, 2);
        EXPECT_EQ(text.out, hardSolution + "\n" + hardSolution + "\n");
        EXPECT_EQ(text.err, "sudoku-melvane-cli: cannot read '" + c.file + "': " + c.reason + "\n");
        for (const char *jobs : {"1", "2"}) {
            const TRun csv = runTool({"rate", good, c.file, good, "-f", "csv", "-j", jobs});
            EXPECT_EQ(csv.status, 2);
            const auto rows = linesOf(csv.out);
            ASSERT_EQ(rows.size(), 4u) << csv.out;
            EXPECT_EQ(rows[2], c.file + ",,,,,,,,,,,cannot read the file: " + c.reason);
            EXPECT_TRUE(rows[3].starts_with(good + ",1," + hard)) << rows[3];
            EXPECT_NE(csv.err.find("cannot read '" + c.file + "': " + c.reason), std::string::npos) << csv.err;

            const TRun json = runTool({"solve", good, c.file, good, "-f", "json", "-j", jobs});
            EXPECT_EQ(json.status, 2);
            const auto objects = linesOf(json.out);
            ASSERT_EQ(objects.size(), 3u) << json.out;
            const auto row = nlohmann::json::parse(objects[1]);
            EXPECT_EQ(row["file"], c.file);
            EXPECT_EQ(row["error"], "cannot read the file: " + c.reason);
            EXPECT_FALSE(row.contains("solution"));
            EXPECT_EQ(nlohmann::json::parse(objects[2])["solution"], hardSolution);
        }
    }
}

// CSV as RFC 4180 writes it: a field with a comma, a quote or a line break
// quoted, its quotes doubled; bytes that are no UTF-8, and NUL, replaced as
// JSON replaces them.
TEST_F(CollectionsTest, CsvFieldsAreQuotedAndCleanAsJson)
{
    const std::string bad("1\xff" "2\0" "3,\"4", 8);
    // a comment line first: a NUL in a file's first bytes makes it a puzzle record
    const std::string file = write("a,\"b\".txt", "# " + std::string(200, '-') + "\n" + bad + "\n");
    const TRun csv = runTool({"rate", file, "-f", "csv"});
    const TRun json = runTool({"rate", file, "-f", "json"});
    const auto rows = linesOf(csv.out);
    ASSERT_EQ(rows.size(), 2u) << csv.out;
    const std::string replaced = "1\xEF\xBF\xBD" "2";
    EXPECT_EQ(nlohmann::json::parse(json.out)["puzzle"], replaced + std::string("\0" "3,\"4", 5))
        << "JSON replaces the byte that is no UTF-8 and escapes the NUL";
    EXPECT_EQ(rows[1], "\"" + dir.string() + "/a,\"\"b\"\".txt\",2,\"" + replaced + "\xEF\xBF\xBD" "3,\"\"4\",,,,,,,,,"
                           "\"not a puzzle (81 characters of '1'-'9', '0' and '.')\"");
}

} // namespace
