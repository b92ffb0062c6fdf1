// Candidate grids as text, for tests: 81 fields separated by white space,
// row by row; a digit alone is a placed digit, '.' and digits the
// candidates of an empty cell (".27" holds candidates 2 and 7).
#pragma once

#include "game/techniques/candidate_grid.h"

#include <sstream>
#include <string>

namespace sudoku::test {

// the board of such a text: its digits as givens, its candidates as the
// options of the empty cells
inline TBoard candidateBoard(const std::string &text)
{
    TBoard board;
    std::istringstream in(text);
    std::string field;
    for (int i = 0; i < cellCount && in >> field; ++i) {
        TCell &cell = board.cell(i + 1);
        if (field[0] == '.') {
            for (const char ch : field.substr(1))
                cell.options |= optionBit(ch - '0');
        } else {
            cell = {ckOriginal, TByte(field[0] - '0'), optionBit(field[0] - '0')};
        }
    }
    return board;
}

inline TCandidateGrid candidateGrid(const std::string &text)
{
    return TCandidateGrid::fromBoard(candidateBoard(text));
}

inline std::string candidateText(const TCandidateGrid &grid)
{
    std::string s;
    for (int i = 0; i < cellCount; ++i) {
        if (i > 0)
            s += ' ';
        if (grid.digit(i) != 0) {
            s += char('0' + grid.digit(i));
            continue;
        }
        s += '.';
        forEachBit(grid.candidates(i), [&](int d) { s += char('0' + d); });
    }
    return s;
}

} // namespace sudoku::test
