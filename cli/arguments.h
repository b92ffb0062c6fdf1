// The command line of sudoku-melvane-cli: positional arguments, flags and
// the options that take a value, read by CLI11 with the conventions of
// other tools (short forms, --opt=value and --opt value, -- ends the
// options), and the puzzles the arguments name.
#pragma once

#include "game/board.h"
#include "game/whole_number.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sudoku::cli {

// Ends a command with a one-line message and exit status 2.
class TUsageError {
public:
    explicit TUsageError(std::string message) : message(std::move(message)) {}
    std::string message;
};

// An option a command takes: its long name ("--jobs"), its short letter
// ('j', or 0 for none), and whether a value follows it.
struct TOption {
    const char *name;
    char letter = 0;
    bool takesValue = false;
};

// The options as the commands share them, each with one meaning everywhere.
namespace options {
inline constexpr TOption marks{"--marks"};
inline constexpr TOption givens{"--givens"};
inline constexpr TOption count{"--count", 'n', true};
inline constexpr TOption jobs{"--jobs", 'j', true};
inline constexpr TOption level{"--level", 'l', true};
inline constexpr TOption seed{"--seed", 's', true};
inline constexpr TOption score{"--score", 0, true};
inline constexpr TOption technique{"--technique", 0, true};
inline constexpr TOption noSymmetry{"--no-symmetry"};
inline constexpr TOption format{"--format", 'f', true};
inline constexpr TOption output{"--output", 'o', true};
inline constexpr TOption quiet{"--quiet", 'q'};
} // namespace options

// What the command line said, every option under its long name.
struct TArguments {
    std::vector<std::string> positional;
    std::vector<std::string> flags;
    std::map<std::string, std::string> values; // --count N, --level L, ...
    bool help = false;

    // refuses any other number of positional arguments
    void expect(std::size_t positionalCount) const;
    bool has(const std::string &flag) const;
    std::optional<std::string> value(const std::string &option) const;
    // a whole number from `least` up, or `fallback` when the option is absent
    long number(const std::string &option, long least, long fallback) const;
};

// argv[2...]: the words after the command, with the options it takes
// (-h and --help besides). An option the command does not take is refused
// with the nearest one it does take; the last of a repeated option counts.
TArguments parseArguments(const std::vector<std::string> &words, const std::vector<TOption> &known);
// The same with long options taking a value, and no flags.
TArguments parseArguments(const std::vector<std::string> &words, const std::vector<std::string> &valueOptions);

// A puzzle file if one of that name exists (or the name looks like a
// file's), its first puzzle; else an 81-character line. Options computed.
TBoard loadPuzzle(const std::string &argument);
bool namesFile(const std::string &argument);
// whether an argument that names no file was meant as one: it has a folder
// or an extension, or cannot be a puzzle line
bool looksLikeFileName(const std::string &argument);

} // namespace sudoku::cli
