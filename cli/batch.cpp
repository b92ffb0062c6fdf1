#include "cli/batch.h"

#include "cli/arguments.h"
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

void reportBadLine(long number, const char *what)
{
    std::cerr << "sudoku-melvane-cli: line " << number << ": " << what << std::endl;
}

} // namespace

int runBatch(const std::string &source, TLineWriter &out,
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
    {
        TLineReader in(fd, out);
        std::string line;
        TBoard board;
        while (!out.failed() && in.next(line)) {
            if (in.tooLong()) {
                out.flush(); // keep the message in its place among the answers
                reportBadLine(in.lineNumber(), "not a puzzle (a line of more than 1024 characters)");
                status = 2;
                continue;
            }
            switch (parsePuzzleLine(line, board)) {
            case lkPuzzle:
                out.line(answer(board));
                break;
            case lkSkipped:
                break;
            case lkBad:
                out.flush();
                reportBadLine(in.lineNumber(), "not a puzzle (81 characters of '1'-'9', '0' and '.')");
                status = 2;
                break;
            }
        }
        if (in.failed()) {
            std::cerr << "sudoku-melvane-cli: cannot read '" << source << "'" << std::endl;
            status = 2;
        }
    }
    if (fd != STDIN_FILENO)
        ::close(fd);
    return status;
}

} // namespace sudoku::cli
