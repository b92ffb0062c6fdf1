// Small sets as bits (the cells of a region, the lines of a board, the
// digits of a cell): how many, which, and every choice of k of them.
#pragma once

#include "game/board.h"

#include <bit>
#include <cstdint>

namespace sudoku {

// The number of places in a 9-bit set of places (cells of a region, lines).
constexpr int placeCount(unsigned places) { return optionCountTable[places & 511]; }

// The number of members of a set of up to 32 bits (cells of a band, houses).
// Counted without std::popcount: without a popcount instruction in the
// target, that is a library call.
constexpr int bitCount(std::uint32_t x)
{
    x -= x >> 1 & 0x55555555;
    x = (x & 0x33333333) + (x >> 2 & 0x33333333);
    x = (x + (x >> 4)) & 0x0F0F0F0F;
    return int((x * 0x01010101) >> 24);
}

// The lowest member of a non-empty set.
constexpr int lowestBit(unsigned set) { return std::countr_zero(set); }

// A set with exactly one member.
constexpr bool singleBit(unsigned set) { return set != 0 && (set & (set - 1)) == 0; }

// The positions of a 9-bit set, lowest first.
template <class F> void forEachBit(unsigned set, F f)
{
    while (set != 0) {
        f(std::countr_zero(set));
        set &= set - 1;
    }
}

// The combinations of k items out of n, as bit sets, in increasing order.
template <class F> void forEachCombination(int n, int k, F f)
{
    if (k > n)
        return;
    // the one empty combination; the step below needs a bit in c
    if (k <= 0) {
        f(0u);
        return;
    }
    unsigned c = (1u << k) - 1;
    while (c < (1u << n)) {
        f(c);
        const unsigned t = c | (c - 1);
        c = (t + 1) | (((~t & -~t) - 1) >> (std::countr_zero(c) + 1));
    }
}

} // namespace sudoku
