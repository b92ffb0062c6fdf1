// The completion check behind the fast solve: can the open cells after a
// given cell all be filled, each with a digit that none of its row, column
// and group holds, no two alike in one of them? A small propagating search
// (single options and single places, smallest choice first) answers it and
// hands back one such filling as a witness. Boards whose digits agree and
// leave no hole, the usual ones, go to the band engine (band_search.h).
#pragma once

#include "game/board.h"
#include "game/search/band_search.h"
#include "game/search/solver.h"

#include <array>
#include <atomic>
#include <optional>

namespace sudoku {

// How often each digit stands in each row, column and group. Counts, not
// sets: digits that conflict must be able to leave one at a time.
class TUnitDigits {
public:
    explicit TUnitDigits(const TBoard &board);

    void add(int n, int d);
    void remove(int n, int d);
    // the digits present in n's row, column and group
    TOptionSet taken(int n) const;
    bool allows(int n, int d) const { return !(taken(n) & optionBit(d)); }
    TOptionSet used(int unit) const { return used_[unit]; }

private:
    std::array<std::array<TByte, 10>, regionCount> count_{};
    std::array<TOptionSet, regionCount> used_{};
};


// True when cell n can take one of the digits `atN` and the open, empty
// cells after it can then all be filled; fills those cells of `found`
// (cell n included) with one way to do it, one with the smallest digit at n
// that allows a filling. `units` must not count a digit for cell n.
// Throws TSearchCancelled when `stop` ends it.
bool findCompletion(const TBoard &board, const TUnitDigits &units, int n, TOptionSet atN,
                    TCompletion &found, TSearchStop *stop = nullptr);

// How many such fillings there are, counted up to `limit`; the first one
// the search meets goes to `found`. Its order is the search's own (with
// `smallestAtN`, it starts with the digits of cell n in increasing order).
int countCompletions(const TBoard &board, const TUnitDigits &units, int n, TOptionSet atN,
                     TCompletion &found, int limit, TSearchStop *stop = nullptr,
                     bool smallestAtN = false);

// The walk's next filling (open cells in cell order, digits increasing)
// in one go, on boards where that is quick to find: the digits that are not
// in open cells agree, and every row, column and group lacks exactly the
// digits its open cells must take. With `afterPresent`, the first filling
// after the one the open cells hold; otherwise the first of all, the open
// cells being empty. nullopt when the board is not of that kind (the open
// cells then hold what they should not, or the digits conflict); false when
// there is no such filling.
std::optional<bool> nextFillingInOrder(const TBoard &board, bool afterPresent, TCompletion &filling,
                                       TSearchStop *stop = nullptr);

// How many ways there are to fill the open cells, counted up to `limit`, on
// a board whose open cells are empty and whose digits agree and leave every
// row, column and group exactly the digits its open cells must take;
// nullopt for any other board.
std::optional<int> countFillings(const TBoard &board, int limit, TSearchStop *stop = nullptr);

inline bool findCompletion(const TBoard &board, const TUnitDigits &units, int n, TOptionSet atN,
                           TCompletion &found, TSearchStop *stop)
{
    return countCompletions(board, units, n, atN, found, 1, stop, true) > 0;
}

} // namespace sudoku
