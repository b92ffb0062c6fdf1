#include "cli/batch.h"

#include "cli/arguments.h"
#include "cli/line_stream.h"
#include "game/puzzle_format.h"
#include "game/puzzle_text.h"

#include <iostream>
#include <unistd.h>

namespace sudoku::cli {

bool isBatchSource(const std::string &argument)
{
    return argument == "-" || (!argument.ends_with(".sdk") && namesFile(argument));
}

int runBatch(const std::string &source, const std::function<std::string(TBoard &)> &answer)
{
    int fd = STDIN_FILENO;
    if (source != "-") {
        TFileError error = feNone;
        fd = openRegularFile(source, error);
        if (fd < 0)
            throw TUsageError("cannot read '" + source + "': " + fileErrorText(error));
    }
    int status = 0;
    {
        TLineWriter out(STDOUT_FILENO);
        TLineReader in(fd, out);
        std::string line;
        TBoard board;
        while (in.next(line) && !out.failed()) {
            switch (parsePuzzleLine(line, board)) {
            case lkPuzzle:
                out.line(answer(board));
                break;
            case lkSkipped:
                break;
            case lkBad:
                out.flush(); // keep the message in its place among the answers
                std::cerr << "sudoku-melvane-cli: line " << in.lineNumber()
                          << ": not a puzzle (81 characters of '1'-'9', '0' and '.')" << std::endl;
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
