#include "game/transform.h"

namespace sudoku {

namespace {

constexpr std::array<TByte, 10> identity{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// lines 1..9 in three blocks of three: the blocks reordered, then the lines
// inside each block
std::array<TByte, 10> lineOrder(TDraw &draw)
{
    std::array<int, 3> blocks{0, 1, 2};
    draw.shuffle(blocks);
    std::array<TByte, 10> order{};
    for (int b = 0; b < 3; ++b) {
        std::array<int, 3> inside{0, 1, 2};
        draw.shuffle(inside);
        for (int i = 0; i < 3; ++i)
            order[std::size_t(3 * b + i + 1)] = TByte(3 * blocks[std::size_t(b)] + inside[std::size_t(i)] + 1);
    }
    return order;
}

} // namespace

TTransform::TTransform() : digits_(identity), rows_(identity), columns_(identity) {}

TTransform TTransform::random(TDraw &draw)
{
    TTransform t;
    std::array<TByte, 9> digits{1, 2, 3, 4, 5, 6, 7, 8, 9};
    draw.shuffle(digits);
    for (int d = 1; d <= 9; ++d)
        t.digits_[std::size_t(d)] = digits[std::size_t(d - 1)];
    t.rows_ = lineOrder(draw);
    t.columns_ = lineOrder(draw);
    t.transposed_ = draw.below(2) == 1;
    return t;
}

int TTransform::cellTo(int n) const
{
    const auto [c, r] = cellColumnRow(n);
    int column = 0, row = 0;
    for (int i = 1; i <= 9; ++i) {
        if (columns_[std::size_t(i)] == c)
            column = i;
        if (rows_[std::size_t(i)] == r)
            row = i;
    }
    return transposed_ ? cellAt(row, column) : cellAt(column, row);
}

TBoard TTransform::apply(const TBoard &board) const
{
    TBoard moved;
    for (int n = 1; n <= cellCount; ++n) {
        const TCell &from = board.cell(n);
        TOptionSet options = 0;
        for (int d = 1; d <= 9; ++d)
            if (from.options & optionBit(d))
                options |= optionBit(digitTo(d));
        moved.cell(cellTo(n)) = {from.kind, TByte(digitTo(from.digit)), options};
    }
    return moved;
}

} // namespace sudoku
