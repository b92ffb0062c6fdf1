// The progress line of a long batch typed in a terminal: shown on standard
// error when that is a terminal the answers do not go to (with -o they never
// do), never with -q, and never between answers on the same terminal.
#include "tests/cli/exec_tool.h"
#include "tests/temp_folder_test.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <pty.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using sudoku::test::readAll;

const std::string hard = "4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........";

// where the answers go: the terminal of standard error, another one, or a pipe
enum TAnswers { toSameTerminal, toOtherTerminal, toPipe };

struct TRun {
    int status = -1;
    std::string terminal; // everything standard error's terminal showed
    std::string answers;  // standard output, when it is not that terminal
};

// Runs the tool with standard input from `inputPath` and standard error on
// a pseudo-terminal.
TRun runOnTerminal(const std::vector<std::string> &args, const std::string &inputPath, TAnswers answers)
{
    int errMaster = -1, errSlave = -1, outRead = -1, outWrite = -1;
    if (::openpty(&errMaster, &errSlave, nullptr, nullptr, nullptr) != 0)
        return {};
    if (answers == toSameTerminal) {
        outWrite = ::dup(errSlave);
    } else if (answers == toOtherTerminal) {
        if (::openpty(&outRead, &outWrite, nullptr, nullptr, nullptr) != 0)
            return {};
    } else {
        int out[2];
        if (::pipe(out) != 0)
            return {};
        outRead = out[0], outWrite = out[1];
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(::open(inputPath.c_str(), O_RDONLY), STDIN_FILENO);
        ::dup2(outWrite, STDOUT_FILENO);
        ::dup2(errSlave, STDERR_FILENO);
        for (const int fd : {errMaster, errSlave, outRead, outWrite})
            if (fd >= 0)
                ::close(fd);
        sudoku::test::execTool(args);
    }
    ::close(errSlave);
    ::close(outWrite);
    TRun run;
    // a terminal's reading ends in EIO once the tool is gone: the same as an end
    std::thread errReader([&] { run.terminal = readAll(errMaster); });
    std::thread outReader([&] {
        if (outRead >= 0)
            run.answers = readAll(outRead);
    });
    int status = 0;
    ::waitpid(child, &status, 0);
    errReader.join();
    outReader.join();
    ::close(errMaster);
    if (outRead >= 0)
        ::close(outRead);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

using ProgressTest = sudoku::test::TTempFolderTest;

// The puzzles trickle in for 2.5 s, so the batch is long on any machine.
TEST_F(ProgressTest, ShownWhenTheTerminalIsFreeOfAnswers)
{
    const std::string out = path("out.txt");
    const struct {
        const char *name;
        std::vector<std::string> args;
        TAnswers answers;
        bool shown;
    } cases[] = {
        {"answers to a file, typed in a terminal", {"rate", "-", "-o", out}, toSameTerminal, true},
        {"answers to a file with -q", {"rate", "-", "-o", out, "-q"}, toSameTerminal, false},
        {"answers on the terminal", {"rate", "-"}, toSameTerminal, false},
        {"answers on another terminal", {"rate", "-"}, toOtherTerminal, true},
        {"answers to a pipe with -q", {"solve", "-", "--quiet"}, toPipe, false},
    };
    const std::string fifo = path("slow");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::jthread feeder([&] {
            std::ofstream in(fifo);
            for (int i = 0; i < 50; ++i) {
                in << hard << std::endl;
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        });
        const TRun run = runOnTerminal(c.args, fifo, c.answers);
        EXPECT_EQ(run.status, 0) << run.terminal;
        EXPECT_EQ(run.terminal.find(" puzzles, ") != std::string::npos, c.shown) << run.terminal;
        if (c.answers == toSameTerminal && c.args.size() == 2) {
            EXPECT_NE(run.terminal.find(" singles="), std::string::npos) << "the answers are on the terminal";
        }
    }
    std::ifstream written(out);
    std::string first;
    std::getline(written, first);
    EXPECT_NE(first.find(" singles="), std::string::npos) << first;
}

} // namespace
