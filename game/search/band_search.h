// The fast engine of the completion check, for boards whose fixed digits
// agree and leave every row, column and group exactly the digits its open
// cells must take. Each digit's possible places are three 27-bit bands
// (rows 1-3, 4-6 and 7-9; a cell's bit in its band is its index 0..80
// modulo 27), and a placed digit keeps its bit. Within a band a digit needs
// one place in each row and each group, within a stack one in each column
// and each group; one table of those patterns does the work of single
// places and of digits locked in a row or a column and a group.
#pragma once

#include "game/board.h"
#include "game/search/solver.h"

#include <array>
#include <cstdint>

namespace sudoku {

// digits by cell number 1..81
using TCompletion = std::array<TByte, 82>;

class TBandState {
public:
    // every cell open, every digit possible everywhere
    static TBandState allOpen();
    // Cell i holds digit d for good: it is no longer open, and its row,
    // column and group lose d. False when one of them holds d already.
    bool fixDigit(int i, int d);

    bool isOpen(int i) const { return open_[std::size_t(i / 27)] >> (i % 27) & 1; }
    TOptionSet candidates(int i) const;
    // whether digit d (1..9) is still possible in cell i, or is its digit
    bool holds(int i, int d) const { return places(d, i / 27) >> (i % 27) & 1; }
    // the digits of all cells, when none is open
    void digits(TCompletion &out) const;

    // the open cell i keeps only the digits it shares with `digits`
    void restrict(int i, TOptionSet digits);
    // open cell i takes digit d, and its row, column and group lose d
    void assign(int i, int d);
    // single options, single places and locked digits, until nothing
    // changes; false when a cell or a digit has no place left
    bool propagate();
    // the open cell to try next: a cell with two digits left, or else one
    // with the fewest, the one with the most open peers among them; -1 when
    // none is open
    int branchCell() const;

private:
    std::uint32_t &places(int d, int band) { return places_[std::size_t((d - 1) * 3 + band)]; }
    std::uint32_t places(int d, int band) const { return places_[std::size_t((d - 1) * 3 + band)]; }
    // rows, groups and columns of digit d: false when one has no place for it
    bool propagateDigit(int d);
    // open cells with a single digit left; false when one has none
    bool placeSingleOptions();
    int openPeers(int i) const;

    std::array<std::uint32_t, 27> places_{}; // by (digit - 1) * 3 + band
    std::array<std::uint32_t, 3> open_{};
    std::uint32_t dirty_ = 0; // digits whose places changed since they were last looked at
};

// A depth-first search over band states: the fillings of the open cells,
// counted up to a limit, the first one found kept as a witness.
class TBandSearch {
public:
    TBandSearch(TCompletion &found, TSearchStop *stop) : found_(found), stop_(stop) {}

    // `first` (0..80, or -1) is tried first, its digits in increasing
    // order, so the first filling found has the smallest digit there that
    // allows one
    int count(const TBandState &from, int limit, int first = -1);

private:
    // searches on from s, which it may change
    void search(TBandState &s, int first);

    TCompletion &found_;
    TSearchStop *stop_;
    int count_ = 0;
    int limit_ = 1;
};

} // namespace sudoku
