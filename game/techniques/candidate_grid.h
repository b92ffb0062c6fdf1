// The grid the techniques read: the digits placed and the candidates of the
// empty cells, as bit masks (bit d for digit d, as the board's options).
// Built from a puzzle's givens (all candidates that the digits allow) or
// from the board as the player has it (its digits and options).
#pragma once

#include "game/board.h"
#include "game/units.h"

#include <array>

namespace sudoku {


class TCandidateGrid {
public:
    // digits only, every candidate they allow
    static TCandidateGrid fromDigits(const TBoard &board);
    // digits and the board's options as candidates (less the digits of
    // their houses)
    static TCandidateGrid fromBoard(const TBoard &board);

    int digit(int i) const { return digits_[i]; }
    TOptionSet candidates(int i) const { return candidates_[i]; }
    bool has(int i, int d) const { return candidates_[i] & optionBit(d); }
    // the positions 0..8 of house h's cells holding candidate d
    unsigned places(int h, int d) const
    {
        unsigned m = 0;
        const auto &cells = units.houses[h].cells;
        for (int p = 0; p < 9; ++p)
            m |= unsigned((candidates_[cells[p]] >> d) & 1) << p;
        return m;
    }
    // kept up to date by every change: the finders ask for every digit at
    // every step
    TCellBits cellsWith(int d) const { return cellsWith_[std::size_t(d)]; }
    // the empty cells of house h
    int openIn(int h) const { return openIn_[std::size_t(h)]; }
    int emptyCount() const { return empty_; }
    bool solved() const { return empty_ == 0; }

    // d goes into cell i; the cell and its peers lose candidate d
    void place(int i, int d);
    void remove(int i, int d)
    {
        candidates_[i] &= TOptionSet(~optionBit(d));
        cellsWith_[std::size_t(d)].reset(i);
    }
    // the board's digits, every empty cell with its candidates as options
    void writeTo(TBoard &board) const;
    // the rest follows from the digits and candidates
    bool operator==(const TCandidateGrid &o) const { return digits_ == o.digits_ && candidates_ == o.candidates_; }

private:
    // the cell sets and counts from the digits and candidates
    void recount();

    std::array<TByte, cellCount> digits_{};
    std::array<TOptionSet, cellCount> candidates_{}; // 0 for placed cells
    std::array<TCellBits, 10> cellsWith_{};          // by digit, 0 unused
    // as an empty board: every house open
    std::array<TByte, houseCount> openIn_ = [] {
        std::array<TByte, houseCount> n{};
        n.fill(9);
        return n;
    }();
    int empty_ = cellCount;
};

// Places every naked and hidden single, and the singles they leave, until
// none is left. False when the grid runs into a contradiction (a cell
// without candidates, a digit without a place in a house, a digit twice in
// a house).
bool propagateSingles(TCandidateGrid &grid);

// How many ways there are to finish the grid from its candidates, counted
// up to `limit`; the first one found goes to `first` when given.
int countSolutions(const TCandidateGrid &grid, int limit, TCandidateGrid *first = nullptr);

} // namespace sudoku
