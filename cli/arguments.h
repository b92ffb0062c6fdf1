// The command line of sudoku-melvane-cli: positional arguments, flags and
// the options that take a value, and the puzzles the arguments name.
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

struct TArguments {
    std::vector<std::string> positional;
    std::vector<std::string> flags;
    std::map<std::string, std::string> values; // --count N, --level L, ...
    bool help = false;

    // the options taking a value, and the flags, that the command knows
    void expect(std::size_t positionalCount, const std::vector<std::string> &allowedFlags,
                const std::vector<std::string> &allowedValues = {}) const;
    bool has(const std::string &flag) const;
    std::optional<std::string> value(const std::string &option) const;
    // a whole number from `least` up, or `fallback` when the option is absent
    long number(const std::string &option, long least, long fallback) const;
};

// argv[2...]: the words after the command. Options taking a value are those
// in `valueOptions`.
TArguments parseArguments(const std::vector<std::string> &words,
                          const std::vector<std::string> &valueOptions);

// A puzzle file if one of that name exists (or it ends in ".sdk", in any
// case), else an 81-character line; options computed.
TBoard loadPuzzle(const std::string &argument);
// The board of a puzzle file, as the open command reads it.
TBoard readPuzzleBoard(const std::string &path);
bool namesFile(const std::string &argument);

} // namespace sudoku::cli
