// The backtracking search behind "solve": open cells in cell-number order,
// digits in increasing order, one solution per step. The digits it writes
// into the open cells are its whole state.
#pragma once

#include "game/board.h"

#include <atomic>
#include <cstdint>
#include <limits>
#include <optional>

namespace sudoku {

enum TSolveState : TByte { ssStart = 0, ssExhausted = 1, ssFound = 2 };

// True when d occurs nowhere among the digits of n's column, row and group.
bool canPlace(const TBoard &board, int n, int d);

struct TSearchCancelled {};

class TSearchStop;

// How many solutions the board has, counted up to two (0, 1 or 2) with the
// search below.
int countSolutionsToTwo(TBoard board, TSearchStop *stop = nullptr);

// Whether two of the board's givens alike share a house: the search checks
// only the digits it places, so it would fill the board around them.
bool givensClash(const TBoard &board);

// The one solution of the board's givens, or nothing when they have none or
// several.
std::optional<TBoard> onlySolution(const TBoard &board, TSearchStop *stop = nullptr);

// What ends a search early: a flag that another thread sets, or a budget of
// search nodes, whichever comes first.
class TSearchStop {
public:
    explicit TSearchStop(const std::atomic<bool> *flag = nullptr,
                         std::uint64_t budget = std::numeric_limits<std::uint64_t>::max())
        : flag_(flag), budget_(budget)
    {
    }
    // counts one node; throws TSearchCancelled when the search must end
    void check()
    {
        if (budget_-- == 0 || (flag_ && (++nodes_ & 1023) == 0 && flag_->load(std::memory_order_relaxed)))
            throw TSearchCancelled{};
    }

private:
    const std::atomic<bool> *flag_;
    std::uint64_t budget_;
    unsigned nodes_ = 0;
};

// One step of the search from the previous state: the next solution on the
// board (ssFound), or ssExhausted with the open cells emptied again.
// When `stop` ends it, it throws TSearchCancelled and leaves the board
// somewhere in the middle of the search.
TSolveState backtrackStep(TBoard &board, TSolveState s, TSearchStop *stop = nullptr);

} // namespace sudoku
