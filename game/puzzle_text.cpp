#include "game/puzzle_text.h"

namespace sudoku {

bool isEmptyCellChar(char ch)
{
    return ch == '0' || ch == '.' || ch == '_' || ch == '*';
}

std::optional<TBoard> parsePuzzleText(std::string_view text, bool allowGridDrawing)
{
    TBoard board;
    clearCells(board);
    int n = 0;
    for (const char ch : text) {
        if (allowGridDrawing
            && (ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '|' || ch == '-'
                || ch == '+'))
            continue;
        if (n == cellCount)
            return std::nullopt;
        if (ch >= '1' && ch <= '9')
            board.cell(n + 1) = TCell{ckOriginal, TByte(ch - '0'), 0};
        else if (!isEmptyCellChar(ch))
            return std::nullopt;
        ++n;
    }
    if (n != cellCount)
        return std::nullopt;
    recalcOptions(board);
    return board;
}

TLineKind parsePuzzleLine(std::string_view line, TBoard &board)
{
    if (line.empty() || line.front() == '#')
        return lkSkipped;
    if (line.size() < std::size_t(cellCount))
        return lkBad;
    auto parsed = parsePuzzleText(line.substr(0, cellCount));
    if (!parsed)
        return lkBad;
    board = *parsed;
    return lkPuzzle;
}

std::string puzzleText(const TBoard &board, bool givensOnly)
{
    std::string text;
    text.reserve(cellCount);
    for (int n = 1; n <= cellCount; ++n) {
        const TCell &cell = board.cell(n);
        const bool shown = cell.digit != 0 && (!givensOnly || cell.kind == ckOriginal);
        text += shown ? char('0' + cell.digit) : '.';
    }
    return text;
}

} // namespace sudoku
