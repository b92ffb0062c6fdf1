// sudoku-melvane-cli: the game without a window.
#include "cli/headless_view.h"
#include "game/analysis.h"
#include "game/puzzle_text.h"
#include "game/solver.h"
#include "io/puzzle_file.h"

#include <QFileInfo>
#include <QString>

#include <algorithm>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

using namespace sudoku;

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
    "Clicks \"solve\" N times (default 1): prints each solution as 81 digits, row by\n"
    "row, and \"no solution\" when there is no further one.\n";

const char *const importHelp =
    "usage: sudoku-melvane-cli import STRING OUT.sdk\n"
    "Writes the 81-character puzzle line STRING as the 162-byte puzzle file OUT.sdk.\n";

const char *const exportHelp =
    "usage: sudoku-melvane-cli export PUZZLE.sdk [--givens]\n"
    "Prints the digits of a puzzle file as one 81-character line, '.' for empty cells;\n"
    "only the givens with --givens.\n";

class TUsageError {
public:
    explicit TUsageError(std::string message) : message(std::move(message)) {}
    std::string message;
};

int fail(const std::string &message)
{
    std::cerr << "sudoku-melvane-cli: " << message << '\n';
    return 2;
}

// The board of a puzzle file, as the open command reads it, options recomputed.
TBoard readPuzzleBoard(const std::string &path)
{
    io::TGameRecord record;
    if (!io::readPuzzleFile(QString::fromStdString(path), record))
        throw TUsageError("cannot read puzzle file '" + path
                          + "' (missing, unreadable, shorter than 162 bytes or not a puzzle)");
    TBoard board;
    clearCells(board);
    io::boardFromRecord(record, board);
    recalcOptions(board);
    return board;
}

// A puzzle file if one of that name exists, else an 81-character line.
TBoard loadPuzzle(const std::string &argument)
{
    if (QFileInfo(QString::fromStdString(argument)).isFile() || argument.ends_with(".sdk"))
        return readPuzzleBoard(argument);
    if (auto board = parsePuzzleText(argument))
        return *board;
    throw TUsageError("'" + argument
                      + "' is neither a puzzle file nor 81 characters of '1'-'9', '0' and '.'");
}

std::string optionsField(TOptionSet options)
{
    std::string field;
    for (int d = 1; d <= 9; ++d)
        if (options & optionBit(d))
            field += char('0' + d);
    return field.empty() ? "-" : field;
}

struct TArguments {
    std::vector<std::string> positional;
    std::vector<std::string> flags;
    std::optional<std::string> count;
    bool help = false;
};

TArguments parseArguments(int argc, char **argv)
{
    TArguments args;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h")
            args.help = true;
        else if (a == "--count") {
            if (i + 1 >= argc)
                throw TUsageError("--count needs a number");
            args.count = argv[++i];
        } else if (a.starts_with("--"))
            args.flags.push_back(a);
        else
            args.positional.push_back(a);
    }
    return args;
}

void expect(const TArguments &args, std::size_t positional, std::vector<std::string> allowedFlags)
{
    if (args.positional.size() != positional)
        throw TUsageError("wrong number of arguments (see --help)");
    for (const std::string &flag : args.flags)
        if (std::find(allowedFlags.begin(), allowedFlags.end(), flag) == allowedFlags.end())
            throw TUsageError("unknown option " + flag);
}

bool hasFlag(const TArguments &args, const std::string &flag)
{
    return std::find(args.flags.begin(), args.flags.end(), flag) != args.flags.end();
}

int analyse(const TArguments &args)
{
    expect(args, 1, {"--marks"});
    TBoard board = loadPuzzle(args.positional[0]);
    cli::THeadlessView view(std::cout, hasFlag(args, "--marks"));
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
    expect(args, 1, {});
    long count = 1;
    if (args.count) {
        try {
            std::size_t used = 0;
            count = std::stol(*args.count, &used);
            if (used != args.count->size() || count < 1)
                throw std::invalid_argument("count");
        } catch (const std::exception &) {
            throw TUsageError("--count needs a whole number of at least 1");
        }
    }
    TBoard board = loadPuzzle(args.positional[0]);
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
    expect(args, 2, {});
    const auto board = parsePuzzleText(args.positional[0]);
    if (!board)
        throw TUsageError("'" + args.positional[0] + "' is not 81 characters of '1'-'9', '0' and '.'");
    if (!io::writePuzzleFile(QString::fromStdString(args.positional[1]), io::recordFromBoard(*board)))
        throw TUsageError("cannot write '" + args.positional[1] + "'");
    return 0;
}

int exportPuzzle(const TArguments &args)
{
    expect(args, 1, {"--givens"});
    const TBoard board = readPuzzleBoard(args.positional[0]);
    std::cout << puzzleText(board, hasFlag(args, "--givens")) << '\n';
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::cerr << usage;
        return 2;
    }
    const std::string command = argv[1];
    if (command == "--help" || command == "-h" || command == "help") {
        std::cout << usage;
        return 0;
    }
    struct TCommand {
        const char *name;
        const char *help;
        int (*run)(const TArguments &);
    };
    const TCommand commands[] = {{"analyse", analyseHelp, analyse},
                                 {"solve", solveHelp, solve},
                                 {"import", importHelp, importPuzzle},
                                 {"export", exportHelp, exportPuzzle}};
    for (const TCommand &c : commands) {
        if (command != c.name)
            continue;
        try {
            const TArguments args = parseArguments(argc, argv);
            if (args.help) {
                std::cout << c.help;
                return 0;
            }
            return c.run(args);
        } catch (const TUsageError &error) {
            return fail(error.message);
        }
    }
    return fail("unknown command '" + command + "' (see --help)");
}
