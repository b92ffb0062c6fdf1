#include "cli/batch.h"

#include "cli/arguments.h"
#include "cli/parallel_batch.h"
#include "game/puzzle_format.h"
#include "game/puzzle_text.h"

#include <iostream>
#include <unistd.h>

namespace sudoku::cli {

bool isBatchSource(const std::string &argument)
{
    return argument == "-" || (!isPuzzleFileName(argument) && namesFile(argument));
}

namespace {

// What the line that `in` gave is; a puzzle goes into `board`, and a bad
// line gets its message.
TLineKind classifyLine(const TLineReader &in, const std::string &line, TBoard &board, std::string &message)
{
    const char *what = "not a puzzle (81 characters of '1'-'9', '0' and '.')";
    TLineKind kind = lkBad;
    if (in.tooLong())
        what = "not a puzzle (a line of more than 1024 characters)";
    else
        kind = parsePuzzleLine(line, board);
    if (kind == lkBad)
        message = "line " + std::to_string(in.lineNumber()) + ": " + what;
    return kind;
}

// The lines' answers worked out by several jobs, written in the order of
// the lines.
int runJobs(int fd, int jobs, TLineWriter &out, const std::function<std::string(TBoard &)> &answer,
            bool &readFailed)
{
    // The reader has nothing to flush before it waits: the jobs' writer
    // flushes whenever it would wait itself.
    TLineWriter nothingToFlush(STDOUT_FILENO);
    TLineReader in(fd, nothingToFlush);
    std::string line;
    const int status = runOrderedOutput(jobs, out, [&](TTask &task) {
        TBoard board;
        std::string message;
        while (in.next(line)) {
            switch (classifyLine(in, line, board, message)) {
            case lkPuzzle:
                task = [board, &answer]() mutable { return TOutcome{TOutcome::okLine, answer(board)}; };
                return true;
            case lkSkipped:
                break;
            case lkBad:
                task = [message] { return TOutcome{TOutcome::okMessage, message}; };
                return true;
            }
        }
        return false;
    });
    readFailed = in.failed();
    return status;
}

} // namespace

int runBatch(const std::string &source, int jobs, TLineWriter &out,
             const std::function<std::string(TBoard &)> &answer)
{
    int fd = STDIN_FILENO;
    if (source != "-") {
        TFileStatus error;
        fd = openRegularFile(source, error);
        if (fd < 0)
            throw TUsageError("cannot read '" + source + "': " + fileErrorText(error));
    }
    int status = 0;
    bool readFailed = false;
    if (jobs > 1)
        status = runJobs(fd, jobs, out, answer, readFailed);
    else {
        TLineReader in(fd, out);
        std::string line, message;
        TBoard board;
        while (!out.failed() && in.next(line)) {
            switch (classifyLine(in, line, board, message)) {
            case lkPuzzle:
                out.line(answer(board));
                break;
            case lkSkipped:
                break;
            case lkBad:
                out.flush(); // keep the message in its place among the answers
                std::cerr << "sudoku-melvane-cli: " << message << std::endl;
                status = 2;
                break;
            }
        }
        readFailed = in.failed();
    }
    if (readFailed) {
        std::cerr << "sudoku-melvane-cli: cannot read '" << source << "'" << std::endl;
        status = 2;
    }
    if (fd != STDIN_FILENO)
        ::close(fd);
    return status;
}

} // namespace sudoku::cli
