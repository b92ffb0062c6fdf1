// Boards on which a hint finds each kind of deduction, shared by the game's
// hint tests and the window's.
#pragma once

#include "game/board.h"

#include <string>

namespace sudoku::test::hints {

inline const char *const solution =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
// the first finding is the hidden single 5 in row 1
inline const char *const hiddenSingle =
    "..........72195348.98342567.59761423.26853791.13924856.61537284.87419635.45286179";
// needs naked and hidden subsets, box-line findings and trials
inline const char *const hard =
    "4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........";
// row 1 holds 1..8, column 1 a 9: cell 1 has no option
inline const std::string missing = ".12345678" + std::string(27, '.') + "9" + std::string(44, '.');

// An options board with only a box-line finding: row 4 lacks 7 outside its
// middle triple, so the rest of group 5 loses it.
inline TBoard boxLineBoard()
{
    TBoard board;
    clearCells(board);
    for (int c : {1, 2, 3, 7, 8, 9})
        board.at(c, 4).options &= ~optionBit(7);
    return board;
}

} // namespace sudoku::test::hints
