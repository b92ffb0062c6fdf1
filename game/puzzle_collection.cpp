/*
 * Turns puzzle files into a list of entries, each a board or a reason for refusal with its line
 * number. The whole-file loader picks between the binary record and text; text is cut into lines
 * and fed in order to a reader that keeps its state from one line to the next. That state says
 * whether the input is XML, whether the current section is skipped, and which rows of an
 * unfinished grid are held. The end of the input has to be reported to the reader too, since only
 * then is a trailing partial grid refused.
 */
#include "game/puzzle_collection.h"

#include "game/puzzle_text.h"

#include <algorithm>
#include <cctype>

namespace sudoku {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr int gridSize = 9;

bool isCellChar(char ch)
{
    return (ch >= '0' && ch <= '9') || isEmptyCellChar(ch);
}

// a byte that no text holds: the puzzle record's digits and flags are such
bool isBinary(std::string_view bytes)
{
    // Bytes from 128 up do not count as binary, whether char is signed or not, so UTF-8 names
    // pass.
    return std::any_of(bytes.begin(), bytes.end(),
                       [](char ch) { return ch >= 0 && ch < ' ' && ch != '\t' && ch != '\n' && ch != '\r'; });
}

// box drawing between the cells of a grid row
bool isSeparator(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '|' || ch == '-' || ch == '+';
}

std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char ch) { return ch == ' ' || ch == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool equalsNoCase(std::string_view a, std::string_view b)
{
    // The sizes are compared first because this form of std::equal would read past a shorter `b`.
    // The casts are needed because tolower is undefined for negative values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

TCollectionEntry refused(long line, std::string reason, std::string_view text)
{
    // The quoted text is cut to the longest line, as an entry may quote a whole XML element.
    return {line, std::nullopt, "not a puzzle (" + std::move(reason) + ")",
            std::string(text.substr(0, TCollectionReader::longestLine))};
}

TCollectionEntry accepted(long line, const TBoard &board)
{
    return {line, board, {}, puzzleText(board, true)};
}

// The value of attribute `name` in the element that starts at `element`,
// or nothing when the element (as far as this line goes) has none.
std::optional<std::string_view> attribute(std::string_view element, std::string_view name)
{
    const std::size_t close = element.find('>');
    element = element.substr(0, close);
    // The name may also occur inside another word, so the search goes on until it stands after
    // white space and before '='. In `<game metadata="x" data="53..">` the first hit follows an
    // 'a' and is passed over.
    for (std::size_t at = element.find(name); at != std::string_view::npos; at = element.find(name, at + 1)) {
        const bool wordStart = at > 0 && std::isspace(static_cast<unsigned char>(element[at - 1]));
        std::size_t p = at + name.size();
        while (p < element.size() && element[p] == ' ')
            ++p;
        if (!wordStart || p >= element.size() || element[p] != '=')
            continue;
        ++p;
        while (p < element.size() && element[p] == ' ')
            ++p;
        if (p >= element.size() || (element[p] != '"' && element[p] != '\''))
            return std::nullopt;
        const std::size_t end = element.find(element[p], p + 1);
        if (end == std::string_view::npos)
            return std::nullopt;
        return element.substr(p + 1, end - p - 1);
    }
    return std::nullopt;
}

// A game's data: its 81 cells as digits, or the apps' newer cell list
// "version: N" followed by "value|note|editable|" for each cell, where a
// cell that cannot be edited is a given.
std::optional<TBoard> boardFromGameData(std::string_view data)
{
    // The older form is the bare cells; only the newer one has this prefix, whose 8 characters are
    // skipped below.
    if (!data.starts_with("version:"))
        return parsePuzzleText(data);
    // the version number, then a line break, as a character or written as
    // an XML character reference
    std::size_t at = data.find_first_not_of(' ', 8);
    at = data.find_first_not_of("0123456789", at);
    for (const std::string_view lineBreak : {"\n", "&#10;", "&#xA;", "&#xa;"})
        if (at != std::string_view::npos && data.substr(at).starts_with(lineBreak))
            at += lineBreak.size();
    // The searches above pass npos along, so this one test covers a missing number, a missing list
    // and data that end after the version.
    if (at == std::string_view::npos || at >= data.size())
        return std::nullopt;
    std::string line;
    for (int cell = 0; cell < cellCount; ++cell) {
        std::string_view fields[3];
        for (std::string_view &field : fields) {
            const std::size_t bar = data.find('|', at);
            if (bar == std::string_view::npos)
                return std::nullopt;
            field = data.substr(at, bar - at);
            at = bar + 1;
        }
        if (fields[0].size() != 1 || fields[0][0] < '0' || fields[0][0] > '9')
            return std::nullopt;
        // "5|0|0|" gives '5', a given; "5|0|1|" gives '.', so a digit in an editable cell is left
        // out of the puzzle.
        line += fields[2] == "0" ? fields[0][0] : '.';
    }
    return parsePuzzleText(line);
}

} // namespace

// Ends a grid that has fewer than nine rows and reports it at its first row's line. Without rows
// it does nothing, so callers need not check first.
void TCollectionReader::cutGrid(std::vector<TCollectionEntry> &entries)
{
    if (gridRows_ == 0)
        return;
    entries.push_back(refused(gridStart_, "a grid of " + std::to_string(gridRows_) + " rows, not 9", gridCells_));
    gridRows_ = 0;
    gridCells_.clear();
}

void TCollectionReader::addXmlLine(std::string_view line, std::vector<TCollectionEntry> &entries)
{
    for (std::size_t at = line.find("<game"); at != std::string_view::npos; at = line.find("<game", at + 1)) {
        const std::string_view element = line.substr(at);
        if (element.size() > 5 && !std::isspace(static_cast<unsigned char>(element[5]))
            && element[5] != '/' && element[5] != '>')
            continue; // <games>, say
        // Set before the data are looked at: a refused game already has its own entry, and
        // finish() then adds no second one for the file.
        xmlPuzzle_ = true;
        const auto data = attribute(element, "data");
        if (!data) {
            entries.push_back(refused(lineNumber_, "a game without its data", element));
            continue;
        }
        if (const auto board = boardFromGameData(*data))
            entries.push_back(accepted(lineNumber_, *board));
        else
            entries.push_back(refused(lineNumber_, "game data that are not 81 cells", *data));
    }
}

void TCollectionReader::addLine(std::string_view line, bool tooLong, std::vector<TCollectionEntry> &entries)
{
    // Blank lines, comments and skipped sections are counted too, so that entries give the line as
    // an editor shows it.
    ++lineNumber_;
    if (lineNumber_ == 1 && line.starts_with(byteOrderMark))
        line.remove_prefix(byteOrderMark.size());
    if (xml_)
        return addXmlLine(line, entries);
    const std::string_view text = trimmed(line);
    if (text.empty())
        return cutGrid(entries);
    if (text.front() == '#')
        return; // a comment, even between the rows of a grid
    // A lone "[" fails the second test, so the text has at least two characters and size() - 2
    // cannot wrap around.
    if (text.front() == '[' && text.back() == ']') {
        cutGrid(entries);
        // only a puzzle section's grid is the puzzle; [State] and the like
        // hold a game's progress
        otherSection_ = !equalsNoCase(text.substr(1, text.size() - 2), "puzzle");
        return;
    }
    // Tested after the section headers, so that a later [Puzzle] header can end the skipping.
    if (otherSection_)
        return;
    if (lineNumber_ == 1 && (text.starts_with("<?xml") || text.starts_with("<opensudoku"))) {
        xml_ = true;
        return addXmlLine(line, entries);
    }
    if (tooLong) {
        cutGrid(entries);
        entries.push_back(refused(lineNumber_, "a line of more than " + std::to_string(longestLine) + " characters",
                                  line));
        return;
    }
    // a puzzle on a line of its own; a name or anything else may follow it
    const bool linePuzzle = text.size() >= std::size_t(cellCount)
                            && std::all_of(text.begin(), text.begin() + cellCount, isCellChar);
    // Comes before the row test, and a grid begun above is refused first, which keeps the entries
    // in the order of the input.
    if (linePuzzle) {
        cutGrid(entries);
        entries.push_back(accepted(lineNumber_, *parsePuzzleText(text.substr(0, cellCount))));
        return;
    }
    std::string cells;
    bool onlyCells = true;
    for (const char ch : text) {
        if (isSeparator(ch))
            continue;
        onlyCells = onlyCells && isCellChar(ch);
        // Stops at 82 characters, one more than a puzzle has, which is enough for the size tests
        // below.
        if (cells.size() <= std::size_t(cellCount))
            cells += ch;
    }
    if (cells.empty())
        return; // a line of box drawing between the rows
    // "5 3 . | . 7 . | . . ." leaves nine cells and is one row. The ninth row completes 81 cells,
    // and the entry carries the line of the first row.
    if (onlyCells && cells.size() == std::size_t(gridSize)) {
        if (gridRows_ == 0)
            gridStart_ = lineNumber_;
        gridCells_ += cells;
        if (++gridRows_ == gridSize) {
            entries.push_back(accepted(gridStart_, *parsePuzzleText(gridCells_)));
            gridRows_ = 0;
            gridCells_.clear();
        }
        return;
    }
    cutGrid(entries);
    // An unbroken run of cells, say 80 of them, is told its length; separators or foreign
    // characters get the general reason.
    if (onlyCells && text.size() < std::size_t(cellCount) && cells.size() == text.size())
        entries.push_back(refused(lineNumber_, "a line of " + std::to_string(text.size()) + " characters, not 81",
                                  line));
    else
        entries.push_back(refused(lineNumber_, "81 characters of '1'-'9', '0' and '.'", line));
}

void TCollectionReader::finish(std::vector<TCollectionEntry> &entries)
{
    cutGrid(entries);
    if (xml_ && !xmlPuzzle_)
        entries.push_back(refused(0, "no game in the XML", {}));
}

bool isPuzzleRecordFile(std::string_view bytes, std::uint64_t fileSize)
{
    TGameRecord record;
    // `bytes` may be only the start of a file, so its real size comes separately.
    if (fileSize < recordSize || !recordFromBytes(bytes, record))
        return false;
    // past 162 bytes only a file that is no text: a record is bytes below 10
    return fileSize == recordSize || isBinary(bytes.substr(0, recordSize));
}

std::vector<TCollectionEntry> readCollectionText(std::string_view text)
{
    TCollectionReader reader;
    std::vector<TCollectionEntry> entries;
    while (!text.empty()) {
        // Either character ends a line, and "\r\n" counts as one end; otherwise each such line
        // would be followed by an empty one, which would refuse a grid after its first row.
        const std::size_t end = text.find_first_of("\r\n");
        std::string_view line = text.substr(0, end);
        const bool tooLong = line.size() > TCollectionReader::longestLine;
        reader.addLine(line.substr(0, TCollectionReader::longestLine), tooLong, entries);
        if (end == std::string_view::npos)
            break;
        const std::size_t next = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
        text.remove_prefix(next);
    }
    reader.finish(entries);
    return entries;
}

TFileStatus loadPuzzleCollection(const std::string &path, std::vector<TCollectionEntry> &entries)
{
    entries.clear();
    std::string bytes;
    std::uint64_t size = 0;
    // Reads one byte past the limit, so that a file of exactly the largest size can be told from a
    // larger one.
    if (const TFileStatus status = readFileStart(path, largestCollection + 1, bytes, &size); status != feNone)
        return status;
    if (bytes.size() > largestCollection)
        return feTooLarge;
    // Comes before the test for binary files, which would turn a record away.
    if (isPuzzleRecordFile(bytes, size)) {
        TBoard board;
        boardFromPuzzleBytes(bytes, board);
        entries.push_back(accepted(0, board));
        return feNone;
    }
    // a binary file is no text collection: said as the puzzle file's faults
    if (isBinary(bytes))
        return bytes.size() < recordSize ? feTooShort : feNotPuzzle;
    entries = readCollectionText(bytes);
    // Reached by an empty file or one of comments alone. The status is still feNone, as the file
    // could be read; refusals are found in the entries.
    if (entries.empty())
        entries.push_back(refused(0, "the file holds none", {}));
    return feNone;
}

} // namespace sudoku
