// sudoku-melvane-cli: the game without a window. It links the game library
// alone, so it starts as fast as a plain C++ program.
#include "cli/arguments.h"
#include "cli/batch.h"
#include "cli/interrupt.h"
#include "cli/line_stream.h"
#include "cli/parallel_batch.h"
#include "cli/path_output.h"
#include "cli/read_launcher.h"
#include "game/analysis/analysis.h"
#include "game/generator.h"
#include "game/practice.h"
#include "game/analysis/headless_view.h"
#include "game/puzzle_collection.h"
#include "game/puzzle_format.h"
#include "game/puzzle_text.h"
#include "game/random_seed.h"
#include "game/rating.h"
#include "game/search/solver.h"
#include "game/version.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace sudoku;
using namespace sudoku::cli;

namespace {

const char *const usage =
    "usage: sudoku-melvane-cli COMMAND ...\n"
    "\n"
    "A puzzle is an 81-character line, row by row ('1'-'9' a given; '0', '.', '_' or\n"
    "'*' an empty cell), or a puzzle file: the 162-byte .sdk file, a file of puzzle\n"
    "lines (.txt, .sdm), nine-line grids (.ss, text .sdk) or an .opensudoku export.\n"
    "\n"
    "commands:\n"
    "  analyse PUZZLE [--marks]   run the step-by-step analysis, one status line per step\n"
    "  solve PUZZLE [-n N]        list the first N solutions (default 1) in search order\n"
    "  solve PUZZLE... | -        solve a batch, one answer line per puzzle\n"
    "  explain PUZZLE CELL DIGIT [--marks]  why DIGIT cannot stand in CELL: one deduction\n"
    "  rate PUZZLE... | -         rate puzzles by the deductions the analysis needs\n"
    "  path PUZZLE... | -         the solving path: every step a player can take, named\n"
    "  hint PUZZLE                the next step, as the hint's three presses tell it\n"
    "  generate [-l LEVEL] [-n N] [-s SEED] [--score LO-HI] [--no-symmetry]\n"
    "                             make puzzles with one solution at a level\n"
    "  import STRING OUT.sdk      write an 81-character puzzle line as a puzzle file\n"
    "  export PUZZLE [--givens]   print a puzzle file's puzzle as one 81-character line\n"
    "  read PICTURE... [-j N]     read the givens of the puzzle in each picture\n"
    "\n"
    "The batches (solve, rate, path, generate) also take -j/--jobs N, -f/--format\n"
    "text|csv|json, -o/--output FILE and -q/--quiet.\n"
    "'sudoku-melvane-cli COMMAND --help' tells more about a command;\n"
    "'sudoku-melvane-cli --version' prints the version.\n";

// what every batch command's help says of the options they share
const std::string batchOptionsHelp =
    "  -j, --jobs N      work on up to N puzzles at a time (default: the processors the\n"
    "                    tool may use; never more threads than those processors), the\n"
    "                    output in the same order as with --jobs 1\n"
    "  -f, --format F    text (default), csv (a header row, then one row per puzzle\n"
    "                    with its file, line and givens) or json (one object a line);\n"
    "                    a bad input line or file gets its own row with the error\n"
    "  -o, --output FILE write to FILE, which is replaced only when the output is whole\n"
    "  -q, --quiet       no progress line (shown for long batches when standard error\n"
    "                    is a terminal and the answers go elsewhere)\n";

const std::string analyseHelp =
    "usage: sudoku-melvane-cli analyse PUZZLE [--marks]\n"
    "Runs the analysis as the window does, each step taken at once. Prints the status\n"
    "line at every step; with --marks, before it the marks drawn since the previous\n"
    "step (frame CELL DIGIT RRGGBB, cross CELL DIGIT, cellframe CELL RRGGBB,\n"
    "bigdigit CELL DIGIT). Then the final status and the options of the 81 cells as\n"
    "9 lines of 9 fields ('-' for none). A missing-options report stops the analysis.\n"
    "A file of several puzzles gives its first.\n";

const std::string solveHelp = std::string(
    "usage: sudoku-melvane-cli solve PUZZLE [-n N]\n"
    "       sudoku-melvane-cli solve PUZZLE... | - [-j N] [-f FORMAT] [-o FILE] [-q]\n"
    "With one puzzle, prints its first N solutions (-n, --count; default 1) in the\n"
    "order the search finds them, as 81 digits row by row, and \"no solution\" when\n"
    "there is no further one.\n"
    "With several puzzles, files of puzzles or '-' (standard input), solves each\n"
    "puzzle in turn and prints its first solution or \"no solution\", one line per\n"
    "puzzle as soon as it is solved. In a file, empty lines and lines starting with\n"
    "'#' are passed over, and anything after a puzzle's 81 characters is its name.\n"
    "A line that is not a puzzle is reported on standard error with its file and\n"
    "line, and a file that cannot be read (missing, a folder, a FIFO, no permission)\n"
    "with its name and the reason; each gets its own row in CSV and JSON, the batch\n"
    "goes on with the next line or file, and the exit status is 2.\n"
    ) + batchOptionsHelp;

const std::string explainHelp =
    "usage: sudoku-melvane-cli explain PUZZLE CELL DIGIT [--marks]\n"
    "From the puzzle's givens with fresh options, finds the first deduction that removes\n"
    "option DIGIT from CELL (1-81, row by row), trying the analysis' rules in its order:\n"
    "subsets of size 1 to 4 in the cell's row, column and group, box-line findings, and\n"
    "the trial of DIGIT in CELL at depths 1 to 4. Prints it as 'analyse' does, then\n"
    "\"explain ended\" and the options of all cells; or \"no reason found against\n"
    "option DIGIT\".\n";

const std::string rateHelp = std::string(
    "usage: sudoku-melvane-cli rate PUZZLE... | - [-j N] [-f FORMAT] [-o FILE] [-q]\n"
    "Rates each puzzle (its givens): \"no solution\", \"several solutions\", or\n"
    "  LEVEL singles=A subsets=B boxline=C trials=D depth=S score=X.Y\n"
    "with the counts of the deductions the analysis shows from the givens, and LEVEL\n"
    "the hardest of them: easy (singles only), medium (subsets or box-line findings),\n"
    "hard (trials at depth 1), fiendish (a trial at depth 2 to 4), or beyond (the\n"
    "analysis cannot finish). The score, from 1.0 to 12.0, orders puzzles finer: the\n"
    "hardest step of a walk that always takes the easiest deduction available.\n"
    "After the score, hardest=TECHNIQUE names the hardest step of the solving path\n"
    "(see path), as x-wing or hidden-single; csv and json give it as \"hardest\".\n"
    "The puzzles come from the arguments in turn: puzzle lines, files of puzzles and\n"
    "'-' (standard input), one rating line each as soon as it is rated. A bad line or\n"
    "file is reported as with solve.\n"
    ) + batchOptionsHelp;

const std::string pathHelp = std::string(
    "usage: sudoku-melvane-cli path PUZZLE... | - [-j N] [-f text|json] [-o FILE] [-q]\n"
    "Prints the solving path of each puzzle (its givens): at every step the easiest\n"
    "technique that applies, from full house and singles through subsets, fish,\n"
    "wings, uniqueness and chains to forcing chains, and last a trial, so that every\n"
    "puzzle with a solution gets a path. Uniqueness techniques (unique rectangles,\n"
    "BUG+1) are used only on puzzles with one solution. In text, one step a line:\n"
    "the technique's name and what it places or removes and why, cells named as\n"
    "'row 3, column 5'; then \"solved in N steps\" or \"no further step after N\n"
    "steps\". In json, one object a puzzle: {\"puzzle\", \"steps\": [{\"technique\",\n"
    "\"text\", \"difficulty\", \"placed\", \"removed\" and the pattern's parts: \"digits\",\n"
    "\"base\", \"cover\", \"cells\", \"other_cells\", \"fins\", \"links\", \"groups\"}],\n"
    "\"solved\"}, rows and columns from 1. The puzzles are read as with solve.\n"
    ) + batchOptionsHelp;

const std::string hintHelp =
    "usage: sudoku-melvane-cli hint PUZZLE\n"
    "Prints the hint for the puzzle as it stands (a puzzle file keeps the player's\n"
    "digits and options): three lines, one for each press of the hint: the\n"
    "technique and where to look, the whole step, and what it places or removes.\n"
    "A digit of the player's that the puzzle's solution does not have comes first:\n"
    "\"the 2 in row 1, column 6 is not right\". A file of several puzzles gives its\n"
    "first.\n";

const std::string generateHelp = std::string(
    "usage: sudoku-melvane-cli generate [-l easy|medium|hard|fiendish|beyond] [-n N]\n"
    "                                   [-s S] [--score LO-HI] [--no-symmetry]\n"
    "                                   [-j N] [-f FORMAT] [-o FILE] [-q]\n"
    "       sudoku-melvane-cli generate --technique NAME [-n N] [-s S] [-j N] [-f FORMAT]\n"
    "                                   [-o FILE] [-q]\n"
    "Prints N puzzles (-n, --count; default 1) with one solution whose rating has the\n"
    "level (-l, --level; default medium), one 81-character line each ('.' for empty).\n"
    "Easy, medium and hard puzzles have their givens placed with 180-degree symmetry\n"
    "unless --no-symmetry; fiendish and beyond puzzles are made from built-in seed\n"
    "puzzles and are not symmetric. Puzzle i is made from seed S+i (-s, --seed);\n"
    "without it a random seed is chosen and printed on standard error. Any number of\n"
    "jobs makes the same puzzles in the same order. With --score, only puzzles whose\n"
    "score lies in LO-HI (as 6.5-7.5) are printed: the seeds S, S+1, ... are tried in\n"
    "turn on one job, at most 2000 for each puzzle.\n"
    "With --technique NAME (a technique's key, as x-wing, hidden-pair, xy-chain; see\n"
    "path), practice puzzles: their solving path needs that technique and nothing\n"
    "harder. Techniques that no practice puzzles are made for (x-cycle, trial) and\n"
    "a technique that no puzzle among 500 tries needs are reported.\n"
    ) + batchOptionsHelp;

const std::string importHelp =
    "usage: sudoku-melvane-cli import STRING OUT.sdk\n"
    "Writes the 81-character puzzle line STRING as the 162-byte puzzle file OUT.sdk.\n";

const std::string exportHelp =
    "usage: sudoku-melvane-cli export PUZZLE [--givens]\n"
    "Prints the digits of a puzzle file (its first puzzle) as one 81-character line,\n"
    "'.' for empty cells; only the givens with --givens.\n";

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
    args.expect(1);
    TBoard board = loadPuzzle(args.positional[0]);
    THeadlessView view(out.stream(), args.has("--marks"));
    TAnalysis analysis(board, view);
    analysis.runAnalysis();
    out.line("analyse ended");
    printOptions(board, out.stream());
    return 0;
}

// --quiet hides the progress line always
bool progressShown(const TArguments &args)
{
    return !args.has("--quiet") && TProgress::shownHere(!args.value("--output"));
}

int batch(const TArguments &args, TLineWriter &out, const TRowFormat &format, const TAnswerOf &answer)
{
    const int jobs = jobsArgument(args);
    // the files are counted only for a progress line that is shown
    const bool shown = progressShown(args);
    TProgress progress(shown, shown ? countPuzzles(args.positional) : 0);
    return runBatch(args.positional, jobs, format, out, progress, answer);
}

// one puzzle named by its line or a puzzle record file, not a batch
bool isOnePuzzle(const std::string &argument)
{
    if (!namesFile(argument))
        return parsePuzzleText(argument).has_value();
    std::string start;
    std::uint64_t size = 0;
    return readFileStart(argument, recordSize, start, &size) == feNone && isPuzzleRecordFile(start, size);
}

int solve(const TArguments &args, TLineWriter &out)
{
    if (args.positional.empty())
        throw TUsageError("solve needs a puzzle (see --help)");
    const TFormat format = formatArgument(args);
    const std::string &first = args.positional[0];
    const bool single = args.positional.size() == 1 && first != "-"
                        && (args.value("--count") || (format == fmText && isOnePuzzle(first)));
    if (!single) {
        if (args.value("--count"))
            throw TUsageError("--count is for a single puzzle");
        return batch(args, out, TRowFormat(format, {"solution"}), [](TBoard &board) {
            const bool found = backtrackStep(board, ssStart) == ssFound;
            return TAnswer{found ? puzzleText(board) : "no solution",
                           {{"solution", found ? nlohmann::ordered_json(puzzleText(board)) : nlohmann::ordered_json()}}};
        });
    }
    if (args.value("--jobs"))
        throw TUsageError("--jobs is for a batch");
    const long count = args.number("--count", 1, 1);
    TBoard board = loadPuzzle(first);
    TSolveState state = ssStart;
    for (long i = 0; i < count && !interrupted(); ++i) {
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
    args.expect(3);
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

nlohmann::ordered_json ratingFields(const TRating &rating)
{
    if (rating.level == lvNoSolution || rating.level == lvSeveral)
        return {{"level", levelName(rating.level)}};
    return {{"level", levelName(rating.level)}, {"singles", rating.singles}, {"subsets", rating.subsets},
            {"boxline", rating.boxLines},       {"trials", rating.trials},   {"depth", rating.depth},
            {"score", std::stod(scoreText(rating.score))}};
}

int rate(const TArguments &args, TLineWriter &out)
{
    if (args.positional.empty())
        throw TUsageError("rate needs a puzzle (see --help)");
    const TRowFormat format(formatArgument(args),
                            {"level", "singles", "subsets", "boxline", "trials", "depth", "score", "hardest"});
    return batch(args, out, format, [](TBoard &board) {
        const TRating rating = ratePuzzle(board);
        TAnswer answer{ratingLine(rating), ratingFields(rating)};
        if (rating.level != lvNoSolution && rating.level != lvSeveral) {
            // rated: the puzzle has one solution, the path need not count them
            const std::string hardest =
                digitsAreGivens(board) ? hardestTechnique(board, true) : hardestTechnique(board);
            answer.text += " hardest=" + hardest;
            answer.fields["hardest"] = hardest;
        }
        return answer;
    });
}

int path(const TArguments &args, TLineWriter &out)
{
    if (args.positional.empty())
        throw TUsageError("path needs a puzzle (see --help)");
    const TFormat format = formatArgument(args);
    if (format == fmCsv)
        throw TUsageError("path prints text or json, not csv");
    return batch(args, out, TRowFormat(format, {"steps", "solved"}, false),
                 [](TBoard &board) { return pathAnswer(board); });
}

int hint(const TArguments &args, TLineWriter &out)
{
    args.expect(1);
    const THint h = hintFor(loadPuzzle(args.positional[0]));
    for (const std::string &text : h.texts)
        if (!text.empty())
            out.line(text);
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
    // NaN and infinity parse as numbers but are no scores
    if (!low || !high || !std::isfinite(*low) || !std::isfinite(*high) || *low > *high)
        throw TUsageError("--score needs a range LO-HI of scores, as 6.5-7.5");
    const TScoreRange reach = scoreRange(level);
    if (*high < reach.low || *low > reach.high)
        throw TUsageError("--score " + text + " lies outside what " + levelName(level)
                          + " puzzles reach (" + scoreText(reach.low) + "-" + scoreText(reach.high) + ")");
    return {*low, *high};
}

constexpr int practiceTries = 500;

TTechnique techniqueArgument(const std::string &key)
{
    if (const auto t = techniqueFromKey(key))
        return *t;
    // the keys practice puzzles are made for: what the shell's completion offers
    std::string keys;
    for (int t = 0; t < tqCount; ++t)
        if (t != tqHiddenSingleBox && canPractise(TTechnique(t)))
            keys += (keys.empty() ? "" : ", ") + std::string(techniqueKey(TTechnique(t)));
    throw TUsageError("no technique '" + key + "' (" + keys + ")");
}

int generatePuzzles(const TArguments &args, TLineWriter &out)
{
    args.expect(0);
    std::optional<TTechnique> practised;
    if (const auto key = args.value("--technique")) {
        if (args.value("--level") || args.value("--score") || args.has("--no-symmetry"))
            throw TUsageError("--technique takes no --level, --score or --no-symmetry");
        practised = techniqueArgument(*key);
        if (!canPractise(*practised))
            throw TUsageError("no practice puzzles are made for " + *key);
    }
    const std::string levelText = args.value("--level").value_or("medium");
    const auto level = levelFromName(levelText);
    if (!level || !canGenerate(*level))
        throw TUsageError("cannot generate '" + levelText + "' puzzles (easy, medium, hard, fiendish or beyond)");
    const long count = args.number("--count", 1, 1);
    const int jobs = jobsArgument(args);
    const TRowFormat format(formatArgument(args), {"level", "score"}, false);
    std::optional<TScoreRange> wanted;
    if (const auto text = args.value("--score"))
        wanted = scoreRangeArgument(*text, *level);
    std::optional<std::uint64_t> asked;
    if (const auto text = args.value("--seed")) {
        asked = wholeNumber<std::uint64_t>(*text);
        if (!asked)
            throw TUsageError("--seed needs a whole number from 0 up");
    }
    const std::uint64_t seed = seedOrRandom(asked, std::cerr);
    const bool symmetric = !args.has("--no-symmetry");
    std::uint64_t nextSeed = seed; // with --score: the seeds in turn
    const auto puzzleRow = [&](long i) {
        const auto row = [&](const TGenerated &puzzle) {
            const std::string text = puzzleText(puzzle.board, true);
            return format.row({"", 0, text}, {text, {{"level", levelName(puzzle.rating.level)},
                                                     {"score", std::stod(scoreText(puzzle.rating.score))}}});
        };
        if (practised) {
            const auto puzzle = generatePractice(*practised, seed + std::uint64_t(i), nullptr, practiceTries);
            if (!puzzle)
                throw TUsageError("no puzzle among " + std::to_string(practiceTries) + " tries needs "
                                  + *args.value("--technique"));
            return row(*puzzle);
        }
        if (!wanted)
            return row(*generate(*level, seed + std::uint64_t(i), symmetric));
        for (int tries = 0; tries < scoreTries; ++tries) {
            if (interrupted())
                throw TInterrupted();
            const auto puzzle = generate(*level, nextSeed++, symmetric);
            if (puzzle->rating.score >= wanted->low && puzzle->rating.score <= wanted->high)
                return row(*puzzle);
        }
        throw TUsageError("no " + levelText + " puzzle with a score in " + *args.value("--score") + " among "
                          + std::to_string(scoreTries) + " tries");
    };
    if (const auto header = format.header())
        out.line(*header);
    TProgress progress(progressShown(args), count);
    long next = 0;
    // the seeds of --score are tried in turn, so one job; one job too for
    // practice, whose refusal (no puzzle within the tries) ends the command
    return runItems(wanted || practised ? 1 : jobs, [&](TTask &task) {
        if (next == count)
            return false;
        task = [&puzzleRow, i = next++] { return TOutcome{TOutcome::okLine, puzzleRow(i)}; };
        return true;
    }, out, progress);
}

int importPuzzle(const TArguments &args, TLineWriter &)
{
    args.expect(2);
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
    args.expect(1);
    const TBoard board = loadPuzzle(args.positional[0]);
    out.line(puzzleText(board, args.has("--givens")));
    return 0;
}

struct TCommand {
    const char *name;
    const std::string *help;
    std::vector<TOption> options;
    int (*run)(const TArguments &, TLineWriter &);
};

using namespace options;

// Each command with the options it takes. A new command goes here, with its
// help text and the function that runs it.
const TCommand commands[] = {
    {"analyse", &analyseHelp, {marks}, analyse},
    {"solve", &solveHelp, {count, jobs, format, output, quiet}, solve},
    {"explain", &explainHelp, {marks}, explain},
    {"rate", &rateHelp, {jobs, format, output, quiet}, rate},
    {"path", &pathHelp, {jobs, format, output, quiet}, path},
    {"hint", &hintHelp, std::vector<TOption>(), hint},
    {"generate", &generateHelp, {level, count, seed, score, technique, noSymmetry, jobs, format, output, quiet},
     generatePuzzles},
    {"import", &importHelp, std::vector<TOption>(), importPuzzle},
    {"export", &exportHelp, {givens}, exportPuzzle},
};

// Runs the command with its output to `out`, or with --output to a file that
// replaces the named one once everything is written.
int runCommand(const TCommand &c, const std::vector<std::string> &words, TLineWriter &out)
{
    try {
        const TArguments args = parseArguments(words, c.options);
        if (args.help) {
            out.stream() << *c.help;
            return 0;
        }
        const auto path = args.value("--output");
        if (!path)
            return c.run(args, out);
        TWholeFileWriter file;
        if (const TFileStatus status = file.open(*path); status != feNone)
            throw TUsageError("cannot write '" + *path + "': " + fileErrorText(status));
        TLineWriter toFile(file.fd());
        const int status = c.run(args, toFile);
        // an interrupted output is not whole: the named file stays as it was
        if (interrupted())
            return status;
        if (!toFile.flush())
            throw TUsageError("cannot write '" + *path + "': " + systemReason(toFile.error()));
        if (const TFileStatus done = file.commit(); done != feNone)
            throw TUsageError("cannot write '" + *path + "': " + fileErrorText(done));
        return status;
    } catch (const TInterrupted &) {
        return 0; // the exit status comes from the interrupt
    } catch (const TUsageError &error) {
        out.flush(); // what came before the error goes out before its message
        std::cerr << "sudoku-melvane-cli: " << error.message << '\n';
        return 2;
    }
}

} // namespace

int main(int argc, char **argv)
{
    catchInterrupts();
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
    return interrupted() ? interruptStatus() : status;
}
