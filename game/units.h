// The houses of the board as data: a table of houses (rows, columns,
// boxes), the houses of each cell and the peers of each cell. Cells are
// numbered 0..80 here, row by row (cell number - 1). Everything that walks
// houses or peers takes them from this table, so a board with further or
// other houses (diagonals, irregular shapes) needs a new table, not new code.
#pragma once

#include "game/bit_sets.h"
#include "game/board.h"

#include <array>
#include <bit>
#include <cstdint>

namespace sudoku {

enum THouseKind : TByte { hkRow = 0, hkColumn = 1, hkBox = 2 };

struct THouse {
    THouseKind kind = hkRow;
    TByte index = 0; // 0..8 within its kind
    std::array<TByte, 9> cells{};
};

inline constexpr int houseCount = regionCount;
inline constexpr int peerCount = 20;

// A set of houses: bit h for house h.
using THouseSet = std::uint32_t;

struct TUnits {
    std::array<THouse, houseCount> houses{};
    // a cell's row, column and box, in that order
    std::array<std::array<TByte, 3>, cellCount> housesOf{};
    std::array<THouseSet, cellCount> houseSetOf{};
    // the cells sharing a house with a cell, lowest first
    std::array<std::array<TByte, peerCount>, cellCount> peers{};
    // the same as 81-bit sets, bit i for cell i
    std::array<std::array<std::uint64_t, 2>, cellCount> peerBits{};

    // Houses 0..8 are the rows, 9..17 the columns, 18..26 the boxes, as
    // the regions 1..27 of the board are.
    constexpr TUnits()
    {
        for (int h = 0; h < houseCount; ++h) {
            houses[h].kind = THouseKind(h / 9);
            houses[h].index = TByte(h % 9);
            for (int p = 1; p <= 9; ++p)
                houses[h].cells[p - 1] = TByte(regionCell(h + 1, p) - 1);
        }
        std::array<int, cellCount> seen{};
        for (int h = 0; h < houseCount; ++h)
            for (const TByte i : houses[h].cells) {
                housesOf[i][seen[i]++] = TByte(h);
                houseSetOf[i] |= THouseSet(1) << h;
            }
        for (int i = 0; i < cellCount; ++i) {
            int k = 0;
            for (int j = 0; j < cellCount; ++j)
                if (j != i && (houseSetOf[i] & houseSetOf[j]) != 0) {
                    peers[i][k++] = TByte(j);
                    peerBits[i][j >> 6] |= std::uint64_t(1) << (j & 63);
                }
        }
    }
};

// The standard board's houses, built by the compiler: read-only, shared by
// every thread.
inline constexpr TUnits units;

// A set of cells 0..80 as bits.
class TCellBits {
public:
    constexpr TCellBits() = default;
    constexpr TCellBits(std::uint64_t low, std::uint64_t high) : w_{low, high} {}
    static constexpr TCellBits peersOf(int i) { return {units.peerBits[i][0], units.peerBits[i][1]}; }
    constexpr void set(int i) { w_[i >> 6] |= std::uint64_t(1) << (i & 63); }
    constexpr void reset(int i) { w_[i >> 6] &= ~(std::uint64_t(1) << (i & 63)); }
    constexpr bool test(int i) const { return (w_[i >> 6] >> (i & 63)) & 1; }
    constexpr bool any() const { return (w_[0] | w_[1]) != 0; }
    constexpr int count() const { return std::popcount(w_[0]) + std::popcount(w_[1]); }
    constexpr int first() const { return w_[0] ? std::countr_zero(w_[0]) : 64 + std::countr_zero(w_[1]); }
    constexpr TCellBits operator&(TCellBits o) const { return {w_[0] & o.w_[0], w_[1] & o.w_[1]}; }
    constexpr TCellBits operator|(TCellBits o) const { return {w_[0] | o.w_[0], w_[1] | o.w_[1]}; }
    constexpr TCellBits without(TCellBits o) const { return {w_[0] & ~o.w_[0], w_[1] & ~o.w_[1]}; }
    constexpr bool operator==(const TCellBits &) const = default;
    // cells 0..63, 64..80
    constexpr std::uint64_t word(int k) const { return w_[std::size_t(k)]; }
    template <class F> void forEach(F &&f) const
    {
        for (int k = 0; k < 2; ++k)
            for (std::uint64_t b = w_[k]; b != 0; b &= b - 1)
                f(k * 64 + std::countr_zero(b));
    }

private:
    std::array<std::uint64_t, 2> w_{};
};

// The cells that see every cell of `cells` (none of them included).
inline TCellBits commonPeers(TCellBits cells)
{
    TCellBits all(~std::uint64_t(0), (std::uint64_t(1) << (cellCount - 64)) - 1);
    cells.forEach([&](int i) { all = all & TCellBits::peersOf(i); });
    return all.without(cells);
}

constexpr int rowOf(int i) { return units.housesOf[i][0]; }
constexpr int columnOf(int i) { return units.housesOf[i][1] - 9; }
constexpr int boxOf(int i) { return units.housesOf[i][2] - 18; }
constexpr bool sees(int i, int j) { return i != j && (units.houseSetOf[i] & units.houseSetOf[j]) != 0; }
// The houses of the three rows, then of the three columns, through box b
// (0..8): the only lines that meet it.
constexpr std::array<int, 6> linesThroughBox(int b)
{
    const int row = 3 * (b / 3), column = 9 + 3 * (b % 3);
    return {row, row + 1, row + 2, column, column + 1, column + 2};
}

} // namespace sudoku
