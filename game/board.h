// The one board of the game: 81 cells with kind, digit and options, the
// numbering of cells, groups, positions and regions, and the shared board
// operations. Plain C++, no Qt.
#pragma once

#include <array>
#include <bit>
#include <bitset>
#include <cstdint>

namespace sudoku {

using TByte = std::uint8_t;

// Cells are numbered 1..cellCount, regions (rows, columns, groups)
// 1..regionCount.
inline constexpr int cellCount = 81;
inline constexpr int regionCount = 27;

// A set of cells: bit n for cell n (bit 0 unused).
using TCellSet = std::bitset<cellCount + 1>;
inline const TCellSet allCells = TCellSet().set().reset(0);

// Bit d (1..9) set = digit d still possible in the cell.
using TOptionSet = std::uint16_t;
inline constexpr TOptionSet allOptions = 0x3FE;

constexpr TOptionSet optionBit(int d) { return TOptionSet(1u << d); }

enum TCellKind : TByte { ckOpen = 0, ckOriginal = 1, ckPlayer = 2 };

struct TCell {
    TByte kind = ckOpen;
    TByte digit = 0;
    TOptionSet options = 0;
    bool operator==(const TCell &) const = default;
};

// The board is indexed [column][row], the row varying fastest, the same
// order as the puzzle file. Cells are mostly reached by cell number 1..81.
class TBoard {
public:
    TCell &at(int column, int row) { return cells_[(column - 1) * 9 + (row - 1)]; }
    const TCell &at(int column, int row) const { return cells_[(column - 1) * 9 + (row - 1)]; }
    TCell &cell(int n) { return at((n - 1) % 9 + 1, (n - 1) / 9 + 1); }
    const TCell &cell(int n) const { return at((n - 1) % 9 + 1, (n - 1) / 9 + 1); }
    bool operator==(const TBoard &) const = default;

private:
    std::array<TCell, cellCount> cells_{};
};

// Index helpers. Arguments outside their ranges are never passed, except
// that cellAt takes 0 for either argument and returns 0.
inline constexpr std::array<TByte, 10> groupFirstCell{0, 1, 4, 7, 28, 31, 34, 55, 58, 61};
inline constexpr std::array<TByte, 10> groupOffset{0, 0, 1, 2, 9, 10, 11, 18, 19, 20};

constexpr int cellAt(int column, int row)
{
    return column == 0 || row == 0 ? 0 : column + (row - 1) * 9;
}
struct TColumnRow {
    int column;
    int row;
};
constexpr TColumnRow cellColumnRow(int n) { return {(n - 1) % 9 + 1, (n - 1) / 9 + 1}; }
constexpr int groupOf(int n) { return ((n - 1) / 3) % 3 + 3 * ((n - 1) / 27) + 1; }
constexpr int groupColumn(int g, int p) { return ((g - 1) % 3) * 3 + (p - 1) % 3 + 1; }
constexpr int groupRow(int g, int p) { return ((g - 1) / 3) * 3 + (p - 1) / 3 + 1; }
constexpr int rowCell(int r, int p) { return p + (r - 1) * 9; }
constexpr int columnCell(int c, int p) { return c + (p - 1) * 9; }
constexpr int groupCell(int g, int p) { return groupFirstCell[g] + groupOffset[p]; }

// Regions 1..9 are the rows, 10..18 the columns, 19..27 the groups; the
// cells of a region are taken in position order.
constexpr int regionCell(int r, int p)
{
    return r <= 9 ? rowCell(r, p) : r <= 18 ? columnCell(r - 9, p) : groupCell(r - 18, p);
}

// A table rather than std::popcount: without a popcount instruction in the
// target, the library call costs more than the lookup.
inline constexpr auto optionCountTable = [] {
    std::array<TByte, 1024> table{};
    for (unsigned s = 0; s < 1024; ++s)
        table[s] = TByte(std::popcount(s));
    return table;
}();
constexpr int optionCount(TOptionSet s) { return optionCountTable[s & allOptions]; }

void recalcOptions(TBoard &board);
void strikePeers(TBoard &board, int n, TOptionSet s);
bool isSolved(const TBoard &board);
bool boardFull(const TBoard &board);
// The cells whose kind, digit or options differ between the two boards.
TCellSet changedCells(const TBoard &a, const TBoard &b);
// The cells holding a digit that another cell of their row, column or group
// holds too.
TCellSet repeatedCells(const TBoard &board);
// Every cell holds a digit and none repeats.
bool boardSolved(const TBoard &board);
// The digits that no peer of cell n (its row, column and group) holds.
TOptionSet possibleDigits(const TBoard &board, int n);
// The cells holding a digit of the player's that the solution does not have
// there.
TCellSet wrongDigits(const TBoard &board, const TBoard &solution);
// The digit of cell n is gone: n gets the options its peers allow, and the
// digit comes back as an option to every empty peer that may hold it again;
// every other option stays as it is.
void giveBackDigit(TBoard &board, int n, int d);
// The board with its givens alone, every other cell open and empty, and
// the options worked out.
TBoard givensOf(const TBoard &board);
// Empties every cell (kind open, digit 0, all options). The window resets
// its cursor, hover and solve state around this.
void clearCells(TBoard &board);

} // namespace sudoku
