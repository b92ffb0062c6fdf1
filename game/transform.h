// The moves of a board that keep it a sudoku: relabel the digits, reorder
// the bands and the stacks, the rows inside a band and the columns inside a
// stack, and transpose. A puzzle and its solution moved alike stay puzzle
// and solution; 9! * 6^8 * 2 (about 1.2e12) moves in all.
#pragma once

#include "game/board.h"
#include "game/random_draw.h"

#include <array>

namespace sudoku {

class TTransform {
public:
    // the identity
    TTransform();
    // the move made of its parts, as the members below hold them
    TTransform(const std::array<TByte, 10> &digits, const std::array<TByte, 10> &rows,
               const std::array<TByte, 10> &columns, bool transposed)
        : digits_(digits), rows_(rows), columns_(columns), transposed_(transposed)
    {
    }
    // every part drawn at random
    static TTransform random(TDraw &draw);

    // the board moved: each cell keeps its kind, its digit and options
    // relabelled
    TBoard apply(const TBoard &board) const;
    // the cell of the moved board that cell n goes to
    int cellTo(int n) const;
    int digitTo(int d) const { return digits_[std::size_t(d)]; }

    bool operator==(const TTransform &) const = default;

private:
    std::array<TByte, 10> digits_{};  // digit d becomes digits_[d]
    std::array<TByte, 10> rows_{};    // row r of the result is row rows_[r] of the board
    std::array<TByte, 10> columns_{}; // column c likewise
    bool transposed_ = false;         // then rows and columns swap after the reordering
};

} // namespace sudoku
