#include "cli/arguments.h"

#include "game/puzzle_format.h"
#include "game/puzzle_text.h"

#include <algorithm>
#include <sys/stat.h>

namespace sudoku::cli {

TArguments parseArguments(const std::vector<std::string> &words,
                          const std::vector<std::string> &valueOptions)
{
    TArguments args;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string &a = words[i];
        if (a == "--help" || a == "-h")
            args.help = true;
        else if (std::find(valueOptions.begin(), valueOptions.end(), a) != valueOptions.end()) {
            if (i + 1 >= words.size())
                throw TUsageError(a + " needs a value");
            args.values[a] = words[++i];
        } else if (a.starts_with("--"))
            args.flags.push_back(a);
        else
            args.positional.push_back(a);
    }
    return args;
}

void TArguments::expect(std::size_t positionalCount, const std::vector<std::string> &allowedFlags,
                        const std::vector<std::string> &allowedValues) const
{
    if (positional.size() != positionalCount)
        throw TUsageError("wrong number of arguments (see --help)");
    for (const std::string &flag : flags)
        if (std::find(allowedFlags.begin(), allowedFlags.end(), flag) == allowedFlags.end())
            throw TUsageError("unknown option " + flag);
    for (const auto &[option, _] : values)
        if (std::find(allowedValues.begin(), allowedValues.end(), option) == allowedValues.end())
            throw TUsageError("unknown option " + option);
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
    struct stat st {};
    return ::lstat(argument.c_str(), &st) == 0;
}

TBoard readPuzzleBoard(const std::string &path)
{
    TBoard board;
    if (const TFileStatus status = loadPuzzleFile(path, board); status != feNone)
        throw TUsageError("cannot read puzzle file '" + path + "': " + fileErrorText(status));
    return board;
}

TBoard loadPuzzle(const std::string &argument)
{
    if (isPuzzleFileName(argument) || namesFile(argument))
        return readPuzzleBoard(argument);
    if (auto board = parsePuzzleText(argument))
        return *board;
    throw TUsageError("'" + argument
                      + "' is neither a puzzle file nor 81 characters of '1'-'9', '0' and '.'");
}

} // namespace sudoku::cli
