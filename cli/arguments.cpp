/*
 * Turns a command's words into positional arguments, flags and values, and a puzzle argument into
 * a board. parseArguments builds a CLI11 parser from the command's option table, lets it sort the
 * words, then copies what was given into TArguments, whose accessors read only that copy. Leftover
 * words that look like options are refused with a suggestion found by edit distance. loadPuzzle
 * decides between a file and puzzle text. Bad input is reported by throwing TUsageError.
 */
#include "cli/arguments.h"

#include "game/puzzle_collection.h"
#include "game/puzzle_text.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <deque>
#include <sys/stat.h>

namespace sudoku::cli {

namespace {

// edits that turn one word into the other (Levenshtein)
std::size_t editDistance(std::string_view a, std::string_view b)
{
    // One row of the distance table is enough: row[j] is the distance between the first i
    // characters of a and the first j of b. It starts at i = 0, where j insertions are needed.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Kept before it is overwritten, since it is the diagonal neighbour of the next
            // column.
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// "unknown option --jbos (did you mean --jobs?)"
std::string unknownOption(std::string word, const std::vector<TOption> &known)
{
    // Without the cut, the text of --opt=value after the sign would count as edits.
    word = word.substr(0, word.find('='));
    std::string nearest;
    // The comparison is strict, so distances 0 to 2 pass: --jbos is two replacements away from
    // --jobs. On a tie the option listed first wins.
    std::size_t best = 3; // farther than this is no typing slip
    for (const TOption &option : known) {
        std::vector<std::string> names{option.name};
        if (option.letter)
            names.push_back(std::string("-") + option.letter);
        // A near miss of the short form also suggests the long name: -x is one edit from -j and
        // yields --jobs.
        for (const std::string &name : names)
            if (const std::size_t d = editDistance(word, name); d < best) {
                best = d;
                nearest = option.name;
            }
    }
    return "unknown option " + word + (nearest.empty() ? " (see --help)" : " (did you mean " + nearest + "?)");
}

} // namespace

TArguments parseArguments(const std::vector<std::string> &words, const std::vector<TOption> &known)
{
    CLI::App app;
    app.set_help_flag(); // the tool's own help texts
    app.allow_extras();  // an unknown option is named here, with the nearest known one
    TArguments args;
    app.add_flag("-h,--help", args.help);
    // CLI11 keeps references to these strings until it has parsed. A deque does not move its
    // elements when it grows at the end; a vector would leave the references dangling.
    std::deque<std::string> values; // where CLI11 puts them
    std::vector<std::pair<const TOption *, CLI::Option *>> added;
    for (const TOption &option : known) {
        const std::string names = (option.letter ? std::string("-") + option.letter + "," : std::string())
                                  + option.name;
        CLI::Option *added_option = option.takesValue ? app.add_option(names, values.emplace_back())
                                                      : app.add_flag(names);
        added_option->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        added.emplace_back(&option, added_option);
    }
    app.add_option("arguments", args.positional);
    std::vector<std::string> reversed(words.rbegin(), words.rend()); // as CLI11 takes them
    try {
        app.parse(reversed);
    } catch (const CLI::ArgumentMismatch &error) {
        // This handler stands before the one for ParseError, its base class, which would otherwise
        // catch the error first. Only the message text before the first colon is kept.
        const std::string what = error.what();
        throw TUsageError(what.substr(0, what.find(':')) + " needs a value");
    } catch (const CLI::ParseError &error) {
        throw TUsageError(error.what());
    }
    for (const std::string &word : app.remaining())
        if (word.size() > 1 && word[0] == '-' && word != "--") // "--" itself ends the options
            throw TUsageError(unknownOption(word, known));
    // Strings were added to values in table order, one for each option that takes a value, so v
    // must advance for absent options too, before the count check skips them.
    std::size_t v = 0;
    for (const auto &[option, cliOption] : added) {
        const std::string *value = option->takesValue ? &values[v++] : nullptr;
        if (cliOption->count() == 0)
            continue;
        if (value)
            args.values[option->name] = *value;
        else
            args.flags.push_back(option->name);
    }
    return args;
}

TArguments parseArguments(const std::vector<std::string> &words, const std::vector<std::string> &valueOptions)
{
    std::vector<TOption> known;
    // The entries only borrow the names' characters, which is enough because valueOptions outlives
    // the call and the results are stored as copies.
    for (const std::string &name : valueOptions)
        known.push_back({name.c_str(), 0, true});
    return parseArguments(words, known);
}

void TArguments::expect(std::size_t positionalCount) const
{
    if (positional.size() != positionalCount)
        throw TUsageError("wrong number of arguments (see --help)");
}

bool TArguments::has(const std::string &flag) const
{
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

std::optional<std::string> TArguments::value(const std::string &option) const
{
    const auto found = values.find(option);
    if (found == values.end())
        return std::nullopt;
    return found->second;
}

// The fallback is returned unchecked, so it may lie below least; a given value may not.
long TArguments::number(const std::string &option, long least, long fallback) const
{
    const auto text = value(option);
    if (!text)
        return fallback;
    const auto n = wholeNumber<long>(*text);
    if (!n || *n < least)
        throw TUsageError(option + " needs a whole number of at least " + std::to_string(least));
    return *n;
}

bool namesFile(const std::string &argument)
{
    // lstat does not follow links, so a link whose target is gone still counts as a file here, and
    // so does a folder.
    struct stat st {};
    return ::lstat(argument.c_str(), &st) == 0;
}

bool looksLikeFileName(const std::string &argument)
{
    const std::size_t dot = argument.rfind('.');
    // The part after the last dot must be letters and digits, but not digits alone: "a.txt" has an
    // extension, while "53..7" does not, as dots in puzzle text stand for empty cells.
    const bool extension = dot != std::string::npos && dot + 1 < argument.size()
                           && std::all_of(argument.begin() + long(dot) + 1, argument.end(),
                                          [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)); })
                           && !std::all_of(argument.begin() + long(dot) + 1, argument.end(),
                                           [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); });
    return argument.find('/') != std::string::npos || extension;
}

TBoard loadPuzzle(const std::string &argument)
{
    // An existing file wins over puzzle text. A missing one with a file-like name is still sent to
    // the loader, so the message is about the file, unless the text parses as a puzzle.
    if (namesFile(argument) || (looksLikeFileName(argument) && !parsePuzzleText(argument))) {
        std::vector<TCollectionEntry> entries;
        const TFileStatus status = loadPuzzleCollection(argument, entries);
        const std::string where = "cannot read puzzle file '" + argument + "': ";
        if (status != feNone)
            throw TUsageError(where + fileErrorText(status));
        // Only the first entry matters; errors in later ones go unnoticed. Its line number is
        // named only when above zero.
        const TCollectionEntry &first = entries.front();
        if (!first.board)
            throw TUsageError(where + (first.line > 0 ? "line " + std::to_string(first.line) + ": " : "")
                              + first.error);
        return *first.board;
    }
    if (auto board = parsePuzzleText(argument))
        return *board;
    throw TUsageError("'" + argument
                      + "' is neither a puzzle file nor 81 characters of '1'-'9', '0' and '.'");
}

} // namespace sudoku::cli
