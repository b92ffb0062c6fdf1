#include "game/saved_game.h"

#include <charconv>
#include <optional>

namespace sudoku {

namespace {

const std::string_view headerLine = "sudoku-melvane saved game";
constexpr std::string_view hexDigits = "0123456789abcdef";

void appendState(std::string &text, const TGameState &state)
{
    text += "state " + std::to_string(int(state.solveState)) + ' ' + std::to_string(state.solutionCount) + ' ';
    for (int n = 1; n <= cellCount; ++n) {
        const TCell &cell = state.board.cell(n);
        text += char('0' + cell.kind);
        text += char('0' + cell.digit);
        text += hexDigits[(cell.options >> 8) & 0xF];
        text += hexDigits[(cell.options >> 4) & 0xF];
        text += hexDigits[cell.options & 0xF];
    }
    text += '\n';
}

std::string escaped(const std::string &name)
{
    std::string text;
    for (const char c : name) {
        if (c == '\\')
            text += "\\\\";
        else if (c == '\n')
            text += "\\n";
        else if (c == '\r')
            text += "\\r";
        else
            text += c;
    }
    return text;
}

// Reads the text line by line; every read either succeeds or marks the
// whole parse as failed with its reason.
class TReader {
public:
    explicit TReader(std::string_view text) : rest_(text) {}

    TSavedGameError error = sgNone;

    void fail(TSavedGameError why)
    {
        if (error == sgNone)
            error = why;
    }

    // the next line, which must start with `key` and a space (or be `key`
    // alone); its value
    std::optional<std::string_view> line(std::string_view key)
    {
        if (error != sgNone)
            return std::nullopt;
        const std::size_t end = rest_.find('\n');
        if (end == std::string_view::npos) {
            fail(sgCutShort);
            return std::nullopt;
        }
        const std::string_view line = rest_.substr(0, end);
        rest_.remove_prefix(end + 1);
        if (line == key)
            return std::string_view();
        if (line.size() > key.size() + 1 && line.starts_with(key) && line[key.size()] == ' ')
            return line.substr(key.size() + 1);
        fail(sgMalformed);
        return std::nullopt;
    }

    // a whole line that is one number from 0 to `most`
    std::optional<unsigned> number(std::string_view key, unsigned most)
    {
        const auto value = line(key);
        if (!value)
            return std::nullopt;
        return numberIn(*value, most);
    }

    std::optional<unsigned> numberIn(std::string_view text, unsigned most)
    {
        unsigned value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || end != text.data() + text.size() || text.empty() || value > most
            || (text.size() > 1 && text[0] == '0')) {
            fail(sgMalformed);
            return std::nullopt;
        }
        return value;
    }

    std::optional<TGameState> state()
    {
        const auto value = line("state");
        if (!value)
            return std::nullopt;
        const std::string_view text = *value;
        const std::size_t first = text.find(' ');
        const std::size_t second = first == std::string_view::npos ? first : text.find(' ', first + 1);
        if (second == std::string_view::npos || text.size() - second - 1 != 5 * std::size_t(cellCount)) {
            fail(sgMalformed);
            return std::nullopt;
        }
        TGameState state;
        const auto solve = numberIn(text.substr(0, first), ssFound);
        const auto count = numberIn(text.substr(first + 1, second - first - 1), 0xFFFF);
        if (!solve || !count)
            return std::nullopt;
        state.solveState = TSolveState(*solve);
        state.solutionCount = std::uint16_t(*count);
        std::string_view cells = text.substr(second + 1);
        for (int n = 1; n <= cellCount; ++n, cells.remove_prefix(5)) {
            TCell &cell = state.board.cell(n);
            const char kind = cells[0], digit = cells[1];
            unsigned options = 0;
            for (int i = 2; i < 5; ++i) {
                const std::size_t h = hexDigits.find(cells[i]);
                if (h == std::string_view::npos) {
                    fail(sgMalformed);
                    return std::nullopt;
                }
                options = options * 16 + unsigned(h);
            }
            if (kind < '0' || kind > '0' + ckPlayer || digit < '0' || digit > '9' || (options & ~unsigned(allOptions)) != 0) {
                fail(sgMalformed);
                return std::nullopt;
            }
            cell.kind = TByte(kind - '0');
            cell.digit = TByte(digit - '0');
            cell.options = TOptionSet(options);
        }
        return state;
    }

    bool steps(std::string_view key, THistory::TSteps &steps)
    {
        const auto count = number(key, historyLimit);
        if (!count)
            return false;
        for (unsigned i = 0; i < *count; ++i) {
            auto step = state();
            if (!step)
                return false;
            steps.push_back(*step);
        }
        return true;
    }

    bool atEnd() const { return rest_.empty(); }

private:
    std::string_view rest_;
};

std::optional<std::string> unescaped(std::string_view text)
{
    std::string name;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            if (text[i] == '\r')
                return std::nullopt;
            name += text[i];
            continue;
        }
        if (++i == text.size())
            return std::nullopt;
        switch (text[i]) {
        case '\\':
            name += '\\';
            break;
        case 'n':
            name += '\n';
            break;
        case 'r':
            name += '\r';
            break;
        default:
            return std::nullopt;
        }
    }
    return name;
}

// The lines of version 2: the time played, the hints and the collection.
bool readPlay(TReader &reader, TSavedGame &read)
{
    // a year of play is more than anyone keeps a puzzle open
    constexpr unsigned mostSeconds = 366u * 24 * 3600;
    const auto time = reader.line("time");
    const auto hints = reader.number("hints", 1000000);
    const auto collection = reader.line("collection");
    if (reader.error != sgNone)
        return false;
    std::int64_t ms = 0;
    const auto [end, ec] = std::from_chars(time->data(), time->data() + time->size(), ms);
    if (ec != std::errc() || end != time->data() + time->size() || time->empty() || ms < 0
        || ms > std::int64_t(mostSeconds) * 1000 || (time->size() > 1 && (*time)[0] == '0'))
        return false;
    read.timePlayed = ms;
    read.hintsTaken = int(*hints);
    if (collection->empty())
        return true;
    const std::size_t space = collection->find(' ');
    if (space == std::string_view::npos)
        return false;
    const auto place = reader.numberIn(collection->substr(0, space), 1000000);
    const auto path = unescaped(collection->substr(space + 1));
    if (!place || !path || path->empty())
        return false;
    read.collectionPlace = int(*place);
    read.collectionPath = *path;
    return true;
}

} // namespace

std::string savedGameText(const TSavedGame &game)
{
    std::string text;
    text += headerLine;
    text += "\nversion " + std::to_string(savedGameVersion);
    text += "\nmode " + std::to_string(int(game.mode));
    text += "\ncursor " + std::to_string(int(game.cursor));
    text += "\nshow-options " + std::to_string(int(game.showOptions));
    text += "\nfile" + (game.fileName.empty() ? std::string() : ' ' + escaped(game.fileName));
    text += "\ntime " + std::to_string(game.timePlayed);
    text += "\nhints " + std::to_string(game.hintsTaken);
    text += "\ncollection";
    if (!game.collectionPath.empty())
        text += ' ' + std::to_string(game.collectionPlace) + ' ' + escaped(game.collectionPath);
    text += '\n';
    appendState(text, game.state);
    text += "undo " + std::to_string(game.undo.size()) + '\n';
    for (const TGameState &step : game.undo)
        appendState(text, step);
    text += "redo " + std::to_string(game.redo.size()) + '\n';
    for (const TGameState &step : game.redo)
        appendState(text, step);
    text += "end\n";
    return text;
}

bool startsLikeSavedGame(std::string_view bytes)
{
    const std::string_view header = bytes.substr(0, headerLine.size());
    return headerLine.starts_with(header) && (bytes.size() <= headerLine.size() || bytes[headerLine.size()] == '\n');
}

TSavedGameError parseSavedGame(std::string_view text, TSavedGame &game)
{
    if (!text.starts_with(headerLine) || text.size() == headerLine.size() || text[headerLine.size()] != '\n')
        return sgNotSavedGame;
    TReader reader(text);
    reader.line(headerLine);
    const auto version = reader.line("version");
    if (!version)
        return reader.error;
    const bool first = *version == "1";
    if (!first && *version != std::to_string(savedGameVersion))
        return sgUnknownVersion;
    TSavedGame read;
    const auto mode = reader.number("mode", mdAnalyse);
    const auto cursor = reader.number("cursor", cellCount);
    const auto show = reader.number("show-options", 1);
    const auto file = reader.line("file");
    if (!first && !readPlay(reader, read))
        return reader.error != sgNone ? reader.error : sgMalformed;
    std::optional<TGameState> state = reader.state();
    if (reader.error != sgNone)
        return reader.error;
    const auto name = unescaped(*file);
    if (*mode < mdNewGame || !name)
        return sgMalformed;
    read.mode = *mode == mdAnalyse ? TByte(mdPlay) : TByte(*mode);
    read.cursor = TByte(*cursor);
    read.showOptions = *show == 1;
    read.fileName = *name;
    read.state = *state;
    if (!reader.steps("undo", read.undo) || !reader.steps("redo", read.redo))
        return reader.error;
    // the last line is "end" alone: anything more would not be written back
    const auto end = reader.line("end");
    if (!end)
        return reader.error;
    if (!end->empty() || !reader.atEnd())
        return sgMalformed;
    game = std::move(read);
    return sgNone;
}

} // namespace sudoku
