// Puzzles as players pass them around: 81 characters row by row, '1'-'9' a
// given, '0', '.', '_' or '*' an empty cell.
#pragma once

#include "game/board.h"

#include <optional>
#include <string>
#include <string_view>

namespace sudoku {

// '0', '.', '_' and '*' stand for an empty cell
bool isEmptyCellChar(char ch);

// Givens of an 81-character line, row by row. With grid drawing allowed,
// white space and '|', '-', '+' around the cells are passed over.
std::optional<TBoard> parsePuzzleText(std::string_view text, bool allowGridDrawing = false);

// A line of a puzzle collection: its first 81 characters are the puzzle
// (a name may follow them); empty lines and lines that start with '#' are
// passed over.
enum TLineKind : TByte { lkPuzzle, lkSkipped, lkBad };
TLineKind parsePuzzleLine(std::string_view line, TBoard &board);

// The board's digits as one line, '.' for an empty cell; only the givens
// when givensOnly.
std::string puzzleText(const TBoard &board, bool givensOnly = false);

} // namespace sudoku
