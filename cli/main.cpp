// sudoku-melvane-cli: the game without a window. It links the game library
// alone, so it starts as fast as a plain C++ program.
#include "cli/arguments.h"
#include "cli/batch.h"
#include "game/analysis.h"
#include "game/headless_view.h"
#include "game/puzzle_format.h"
#include "game/puzzle_text.h"
#include "game/solver.h"

#include <iostream>
#include <string>
#include <vector>

using namespace sudoku;
using namespace sudoku::cli;

namespace {

const char *const usage =
    "usage: sudoku-melvane-cli COMMAND ...\n"
    "\n"
    "A puzzle is a .sdk file or an 81-character line, row by row: '1'-'9' a given,\n"
    "'0' or '.' an empty cell.\n"
    "\n"
    "commands:\n"
    "  analyse PUZZLE [--marks]   run the step-by-step analysis, one status line per step\n"
    "  solve PUZZLE [--count N]   list the first N solutions (default 1) in search order\n"
    "  solve - | solve FILE       solve a batch of puzzle lines, one answer line each\n"
    "  import STRING OUT.sdk      write an 81-character puzzle line as a puzzle file\n"
    "  export PUZZLE.sdk [--givens]  print a puzzle file as one 81-character line\n"
    "\n"
    "'sudoku-melvane-cli COMMAND --help' tells more about a command.\n";

const char *const analyseHelp =
    "usage: sudoku-melvane-cli analyse PUZZLE [--marks]\n"
    "Runs the analysis as the window does, each step taken at once. Prints the status\n"
    "line at every step; with --marks, before it the marks drawn since the previous\n"
    "step (frame CELL DIGIT RRGGBB, cross CELL DIGIT, cellframe CELL RRGGBB,\n"
    "bigdigit CELL DIGIT). Then the final status and the options of the 81 cells as\n"
    "9 lines of 9 fields ('-' for none). A missing-options report stops the analysis.\n";

const char *const solveHelp =
    "usage: sudoku-melvane-cli solve PUZZLE [--count N]\n"
    "       sudoku-melvane-cli solve - | FILE\n"
    "Clicks \"solve\" N times (default 1): prints each solution as 81 digits, row by\n"
    "row, and \"no solution\" when there is no further one.\n"
    "With '-' (standard input) or a file of puzzle lines (a name not ending in .sdk),\n"
    "solves each line (its first 81 characters; empty lines and lines starting with\n"
    "'#' are passed over) and prints its first solution or \"no solution\", one line\n"
    "per puzzle as soon as it is solved. A line that is not a puzzle is reported on\n"
    "standard error with its number; the others go on, and the exit status is 2.\n";

const char *const importHelp =
    "usage: sudoku-melvane-cli import STRING OUT.sdk\n"
    "Writes the 81-character puzzle line STRING as the 162-byte puzzle file OUT.sdk.\n";

const char *const exportHelp =
    "usage: sudoku-melvane-cli export PUZZLE.sdk [--givens]\n"
    "Prints the digits of a puzzle file as one 81-character line, '.' for empty cells;\n"
    "only the givens with --givens.\n";

std::string optionsField(TOptionSet options)
{
    std::string field;
    for (int d = 1; d <= 9; ++d)
        if (options & optionBit(d))
            field += char('0' + d);
    return field.empty() ? "-" : field;
}

int analyse(const TArguments &args)
{
    args.expect(1, {"--marks"});
    TBoard board = loadPuzzle(args.positional[0]);
    THeadlessView view(std::cout, args.has("--marks"));
    TAnalysis analysis(board, view);
    analysis.runAnalysis();
    std::cout << "analyse ended\n";
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c)
            std::cout << optionsField(board.at(c, r).options) << (c == 9 ? '\n' : ' ');
    return 0;
}

int solve(const TArguments &args)
{
    args.expect(1, {}, {"--count"});
    const std::string &source = args.positional[0];
    if (isBatchSource(source)) {
        if (args.value("--count"))
            throw TUsageError("--count is for a single puzzle");
        return runBatch(source, [](TBoard &board) {
            return backtrackStep(board, ssStart) == ssFound ? puzzleText(board) : "no solution";
        });
    }
    const long count = args.number("--count", 1, 1);
    TBoard board = loadPuzzle(source);
    TSolveState state = ssStart;
    for (long i = 0; i < count; ++i) {
        state = backtrackStep(board, state);
        if (state != ssFound) {
            std::cout << "no solution\n";
            break;
        }
        std::cout << puzzleText(board) << '\n';
    }
    return 0;
}

int importPuzzle(const TArguments &args)
{
    args.expect(2, {});
    const auto board = parsePuzzleText(args.positional[0]);
    if (!board)
        throw TUsageError("'" + args.positional[0] + "' is not 81 characters of '1'-'9', '0' and '.'");
    const std::string &path = args.positional[1];
    if (const TFileError error = writePuzzleFile(path, recordFromBoard(*board)); error != feNone)
        throw TUsageError("cannot write '" + path + "': " + fileErrorText(error));
    return 0;
}

int exportPuzzle(const TArguments &args)
{
    args.expect(1, {"--givens"});
    const TBoard board = readPuzzleBoard(args.positional[0]);
    std::cout << puzzleText(board, args.has("--givens")) << '\n';
    return 0;
}

struct TCommand {
    const char *name;
    const char *help;
    int (*run)(const TArguments &);
};

const TCommand commands[] = {
    {"analyse", analyseHelp, analyse},
    {"solve", solveHelp, solve},
    {"import", importHelp, importPuzzle},
    {"export", exportHelp, exportPuzzle},
};

} // namespace

int main(int argc, char **argv)
{
    std::ios::sync_with_stdio(false);
    if (argc < 2) {
        std::cerr << usage;
        return 2;
    }
    const std::string command = argv[1];
    if (command == "--help" || command == "-h" || command == "help") {
        std::cout << usage;
        return 0;
    }
    for (const TCommand &c : commands) {
        if (command != c.name)
            continue;
        try {
            const TArguments args =
                parseArguments(std::vector<std::string>(argv + 2, argv + argc), {"--count"});
            if (args.help) {
                std::cout << c.help;
                return 0;
            }
            return c.run(args);
        } catch (const TUsageError &error) {
            std::cout.flush();
            std::cerr << "sudoku-melvane-cli: " << error.message << '\n';
            return 2;
        }
    }
    std::cerr << "sudoku-melvane-cli: unknown command '" << command << "' (see --help)\n";
    return 2;
}
