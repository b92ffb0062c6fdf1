// sudoku-melvane-cli: the game without a window. It links the game library
// alone, so it starts as fast as a plain C++ program.
#include "cli/arguments.h"
#include "cli/batch.h"
#include "cli/line_stream.h"
#include "cli/parallel_batch.h"
#include "cli/read_launcher.h"
#include "game/analysis/analysis.h"
#include "game/generator.h"
#include "game/analysis/headless_view.h"
#include "game/puzzle_format.h"
#include "game/puzzle_text.h"
#include "game/rating.h"
#include "game/search/solver.h"
#include "game/version.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <random>
#include <string>
#include <unistd.h>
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
    "  solve - | solve FILE [--jobs N]  solve a batch of puzzle lines, one answer line each\n"
    "  explain PUZZLE CELL DIGIT [--marks]  why DIGIT cannot stand in CELL: one deduction\n"
    "  rate PUZZLE... | rate - [--jobs N]  rate puzzles by the deductions the analysis needs\n"
    "  generate [--level L] [--count N] [--seed S] [--score LO-HI] [--no-symmetry]\n"
    "           [--jobs N]\n"
    "                             make puzzles with one solution at a level\n"
    "  import STRING OUT.sdk      write an 81-character puzzle line as a puzzle file\n"
    "  export PUZZLE.sdk [--givens]  print a puzzle file as one 81-character line\n"
    "  read PICTURE... [--jobs N]  read the givens of the puzzle in each picture\n"
    "\n"
    "'sudoku-melvane-cli COMMAND --help' tells more about a command;\n"
    "'sudoku-melvane-cli --version' prints the version.\n";

const char *const analyseHelp =
    "usage: sudoku-melvane-cli analyse PUZZLE [--marks]\n"
    "Runs the analysis as the window does, each step taken at once. Prints the status\n"
    "line at every step; with --marks, before it the marks drawn since the previous\n"
    "step (frame CELL DIGIT RRGGBB, cross CELL DIGIT, cellframe CELL RRGGBB,\n"
    "bigdigit CELL DIGIT). Then the final status and the options of the 81 cells as\n"
    "9 lines of 9 fields ('-' for none). A missing-options report stops the analysis.\n";

const char *const solveHelp =
    "usage: sudoku-melvane-cli solve PUZZLE [--count N]\n"
    "       sudoku-melvane-cli solve - | FILE [--jobs N]\n"
    "Clicks \"solve\" N times (default 1): prints each solution as 81 digits, row by\n"
    "row, and \"no solution\" when there is no further one.\n"
    "With '-' (standard input) or a file of puzzle lines (a name not ending in .sdk),\n"
    "solves each line (its first 81 characters; empty lines and lines starting with\n"
    "'#' are passed over) and prints its first solution or \"no solution\", one line\n"
    "per puzzle as soon as it is solved. A line that is not a puzzle is reported on\n"
    "standard error with its number; the others go on, and the exit status is 2.\n"
    "--jobs N solves N puzzles at a time (default: the processors the tool may use);\n"
    "the answers and messages come in the same order as with --jobs 1.\n";

const char *const explainHelp =
    "usage: sudoku-melvane-cli explain PUZZLE CELL DIGIT [--marks]\n"
    "From the puzzle's givens with fresh options, finds the first deduction that removes\n"
    "option DIGIT from CELL (1-81, row by row), trying the analysis' rules in its order:\n"
    "subsets of size 1 to 4 in the cell's row, column and group, box-line findings, and\n"
    "the trial of DIGIT in CELL at depths 1 to 4. Prints it as 'analyse' does, then\n"
    "\"explain ended\" and the options of all cells; or \"no reason found against\n"
    "option DIGIT\".\n";

const char *const rateHelp =
    "usage: sudoku-melvane-cli rate PUZZLE... | rate - | rate FILE [--jobs N]\n"
    "Rates each puzzle (its givens): \"no solution\", \"several solutions\", or\n"
    "  LEVEL singles=A subsets=B boxline=C trials=D depth=S score=X.Y\n"
    "with the counts of the deductions the analysis shows from the givens, and LEVEL\n"
    "the hardest of them: easy (singles only), medium (subsets or box-line findings),\n"
    "hard (trials at depth 1), fiendish (a trial at depth 2 to 4), or beyond (the\n"
    "analysis cannot finish). The score, from 1.0 to 12.0, orders puzzles finer: the\n"
    "hardest step of a walk that always takes the easiest deduction available.\n"
    "'-' reads puzzle lines from standard input, one rating line each as soon as it\n"
    "is rated. --jobs N rates N puzzles at a time (default: the processors the tool\n"
    "may use), the lines in the same order as with --jobs 1.\n";

const char *const generateHelp =
    "usage: sudoku-melvane-cli generate [--level easy|medium|hard|fiendish|beyond]\n"
    "                                   [--count N] [--seed S] [--score LO-HI]\n"
    "                                   [--no-symmetry] [--jobs N]\n"
    "Prints N puzzles (default 1) with one solution whose rating has the level\n"
    "(default medium), one 81-character line each ('.' for empty). Easy, medium and\n"
    "hard puzzles have their givens placed with 180-degree symmetry unless\n"
    "--no-symmetry; fiendish and beyond puzzles are made from built-in seed puzzles and\n"
    "are not symmetric. Puzzle i is made from seed S+i; without --seed a random seed is\n"
    "chosen and printed on standard error. --jobs N makes N puzzles at a time (default:\n"
    "the processors the tool may use), the same puzzles in the same order as with\n"
    "--jobs 1. With --score, only puzzles whose score lies in LO-HI (as 6.5-7.5) are\n"
    "printed: the seeds S, S+1, ... are tried in turn on one job, at most 2000 for\n"
    "each puzzle.\n";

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

void printOptions(const TBoard &board, std::ostream &out)
{
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 9; ++c)
            out << optionsField(board.at(c, r).options) << (c == 9 ? '\n' : ' ');
}

int analyse(const TArguments &args, TLineWriter &out)
{
    args.expect(1, {"--marks"});
    TBoard board = loadPuzzle(args.positional[0]);
    THeadlessView view(out.stream(), args.has("--marks"));
    TAnalysis analysis(board, view);
    analysis.runAnalysis();
    out.line("analyse ended");
    printOptions(board, out.stream());
    return 0;
}

int solve(const TArguments &args, TLineWriter &out)
{
    args.expect(1, {}, {"--count", "--jobs"});
    const std::string &source = args.positional[0];
    if (isBatchSource(source)) {
        if (args.value("--count"))
            throw TUsageError("--count is for a single puzzle");
        return runBatch(source, jobsArgument(args), out, [](TBoard &board) {
            return backtrackStep(board, ssStart) == ssFound ? puzzleText(board) : "no solution";
        });
    }
    if (args.value("--jobs"))
        throw TUsageError("--jobs is for a batch");
    const long count = args.number("--count", 1, 1);
    TBoard board = loadPuzzle(source);
    TSolveState state = ssStart;
    for (long i = 0; i < count; ++i) {
        state = backtrackStep(board, state);
        if (state != ssFound) {
            out.line("no solution");
            break;
        }
        // stops at once when nobody reads the solutions any more
        if (!out.line(puzzleText(board)))
            break;
    }
    return 0;
}

int explain(const TArguments &args, TLineWriter &out)
{
    args.expect(3, {"--marks"});
    TBoard board = loadPuzzle(args.positional[0]);
    auto whole = [](const std::string &text, int least, int most, const char *what) {
        const auto value = wholeNumber<int>(text);
        if (!value || *value < least || *value > most)
            throw TUsageError(std::string(what) + " must be a whole number from " + std::to_string(least)
                              + " to " + std::to_string(most));
        return *value;
    };
    const int n = whole(args.positional[1], 1, cellCount, "CELL");
    const int d = whole(args.positional[2], 1, 9, "DIGIT");
    const TCell &cell = board.cell(n);
    if (cell.digit != 0 || !(cell.options & optionBit(d))) {
        const auto [c, r] = cellColumnRow(n);
        throw TUsageError("no option " + std::to_string(d) + " in column " + std::to_string(c)
                          + " row " + std::to_string(r));
    }
    THeadlessView view(out.stream(), args.has("--marks"));
    TAnalysis analysis(board, view);
    if (!analysis.explainOption(n, d))
        out.line(view.status());
    out.line("explain ended");
    printOptions(board, out.stream());
    return 0;
}

int rate(const TArguments &args, TLineWriter &out)
{
    if (args.positional.empty())
        throw TUsageError("rate needs a puzzle (see --help)");
    args.expect(args.positional.size(), {}, {"--jobs"});
    const int jobs = jobsArgument(args);
    auto line = [](TBoard &board) { return ratingLine(ratePuzzle(board)); };
    if (args.positional.size() == 1 && isBatchSource(args.positional[0]))
        return runBatch(args.positional[0], jobs, out, line);
    if (jobs > 1 && args.positional.size() > 1) {
        // a puzzle that cannot be loaded ends the list after the ratings before it
        std::size_t next = 0;
        bool stop = false;
        return runOrderedOutput(jobs, out, [&](TTask &task) {
            if (stop || next == args.positional.size())
                return false;
            try {
                task = [board = loadPuzzle(args.positional[next++]), &line]() mutable {
                    return TOutcome{TOutcome::okLine, line(board)};
                };
            } catch (const TUsageError &error) {
                task = [message = error.message] { return TOutcome{TOutcome::okMessage, message}; };
                stop = true;
            }
            return true;
        });
    }
    for (const std::string &puzzle : args.positional) {
        TBoard board = loadPuzzle(puzzle);
        if (!out.line(line(board)) || !out.flush())
            break;
    }
    return 0;
}

constexpr int scoreTries = 2000;

// "LO-HI": scores as the rating line shows them, within what the level reaches
TScoreRange scoreRangeArgument(const std::string &text, TLevel level)
{
    auto decimal = [](std::string_view part) -> std::optional<double> {
        double value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value,
                                                  std::chars_format::fixed);
        if (error != std::errc() || end != part.data() + part.size() || part.empty())
            return std::nullopt;
        return value;
    };
    const auto dash = text.find('-', 1);
    std::optional<double> low, high;
    if (dash != std::string::npos) {
        low = decimal(std::string_view(text).substr(0, dash));
        high = decimal(std::string_view(text).substr(dash + 1));
    }
    if (!low || !high || *low > *high)
        throw TUsageError("--score needs a range LO-HI of scores, as 6.5-7.5");
    const TScoreRange reach = scoreRange(level);
    if (*high < reach.low || *low > reach.high)
        throw TUsageError("--score " + text + " lies outside what " + levelName(level)
                          + " puzzles reach (" + scoreText(reach.low) + "-" + scoreText(reach.high) + ")");
    return {*low, *high};
}

int generatePuzzles(const TArguments &args, TLineWriter &out)
{
    args.expect(0, {"--no-symmetry"}, {"--level", "--count", "--seed", "--jobs", "--score"});
    const std::string levelText = args.value("--level").value_or("medium");
    const auto level = levelFromName(levelText);
    if (!level || !canGenerate(*level))
        throw TUsageError("cannot generate '" + levelText + "' puzzles (easy, medium, hard, fiendish or beyond)");
    const long count = args.number("--count", 1, 1);
    const int jobs = jobsArgument(args);
    std::optional<TScoreRange> wanted;
    if (const auto text = args.value("--score"))
        wanted = scoreRangeArgument(*text, *level);
    std::uint64_t seed = 0;
    if (const auto text = args.value("--seed")) {
        const auto given = wholeNumber<std::uint64_t>(*text);
        if (!given)
            throw TUsageError("--seed needs a whole number from 0 up");
        seed = *given;
    } else {
        seed = (std::uint64_t(std::random_device()()) << 32) ^ std::random_device()();
        std::cerr << "seed " << seed << std::endl;
    }
    const bool symmetric = !args.has("--no-symmetry");
    std::uint64_t nextSeed = seed; // with --score: the seeds in turn
    const auto puzzleLine = [&](long i) {
        if (!wanted)
            return puzzleText(generate(*level, seed + std::uint64_t(i), symmetric)->board, true);
        for (int tries = 0; tries < scoreTries; ++tries) {
            const auto puzzle = generate(*level, nextSeed++, symmetric);
            if (puzzle->rating.score >= wanted->low && puzzle->rating.score <= wanted->high)
                return puzzleText(puzzle->board, true);
        }
        throw TUsageError("no " + levelText + " puzzle with a score in " + *args.value("--score") + " among "
                          + std::to_string(scoreTries) + " tries");
    };
    if (jobs > 1 && count > 1 && !wanted) {
        long next = 0;
        return runOrderedOutput(jobs, out, [&](TTask &task) {
            if (next == count)
                return false;
            task = [&puzzleLine, i = next++] { return TOutcome{TOutcome::okLine, puzzleLine(i)}; };
            return true;
        });
    }
    for (long i = 0; i < count; ++i)
        // each puzzle goes out when it is made; nobody reading ends the loop
        if (!out.line(puzzleLine(i)) || !out.flush())
            break;
    return 0;
}

int importPuzzle(const TArguments &args, TLineWriter &)
{
    args.expect(2, {});
    const auto board = parsePuzzleText(args.positional[0]);
    if (!board)
        throw TUsageError("'" + args.positional[0] + "' is not 81 characters of '1'-'9', '0' and '.'");
    const std::string &path = args.positional[1];
    if (const TFileStatus status = writePuzzleFile(path, recordFromBoard(*board)); status != feNone)
        throw TUsageError("cannot write '" + path + "': " + fileErrorText(status));
    return 0;
}

int exportPuzzle(const TArguments &args, TLineWriter &out)
{
    args.expect(1, {"--givens"});
    const TBoard board = readPuzzleBoard(args.positional[0]);
    out.line(puzzleText(board, args.has("--givens")));
    return 0;
}

struct TCommand {
    const char *name;
    const char *help;
    int (*run)(const TArguments &, TLineWriter &);
};

const TCommand commands[] = {
    {"analyse", analyseHelp, analyse},
    {"solve", solveHelp, solve},
    {"explain", explainHelp, explain},
    {"rate", rateHelp, rate},
    {"generate", generateHelp, generatePuzzles},
    {"import", importHelp, importPuzzle},
    {"export", exportHelp, exportPuzzle},
};

// Runs the command with every line of its output going through `out`.
int runCommand(const TCommand &c, const std::vector<std::string> &words, TLineWriter &out)
{
    try {
        const TArguments args = parseArguments(words, {"--count", "--level", "--seed", "--jobs", "--score"});
        if (args.help) {
            out.stream() << c.help;
            return 0;
        }
        return c.run(args, out);
    } catch (const TUsageError &error) {
        out.flush(); // what came before the error goes out before its message
        std::cerr << "sudoku-melvane-cli: " << error.message << '\n';
        return 2;
    }
}

} // namespace

int main(int argc, char **argv)
{
    std::ios::sync_with_stdio(false);
    if (argc < 2) {
        std::cerr << usage;
        return 2;
    }
    const std::string command = argv[1];
    TLineWriter out(STDOUT_FILENO);
    int status = 2;
    if (command == "--help" || command == "-h" || command == "help") {
        out.stream() << usage;
        status = 0;
    } else if (command == "--version") {
        out.stream() << "sudoku-melvane-cli " << programVersion << '\n';
        status = 0;
    } else if (command == "read") {
        return runReadProgram(argc, argv);
    } else if (const auto c = std::ranges::find(commands, command, &TCommand::name); c != std::end(commands)) {
        status = runCommand(*c, std::vector<std::string>(argv + 2, argv + argc), out);
    } else {
        std::cerr << "sudoku-melvane-cli: unknown command '" << command << "' (see --help)\n";
        return 2;
    }
    // every write is checked, the last one too: an answer lost on a full
    // disk or a closed pipe must not look like success
    if (!out.flush()) {
        std::cerr << "sudoku-melvane-cli: cannot write the output: " << systemReason(out.error())
                  << std::endl;
        return 2;
    }
    return status;
}
