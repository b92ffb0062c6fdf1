// The backtracking search behind "solve": open cells in cell-number order,
// digits in increasing order, one solution per step. The digits it writes
// into the open cells are its whole state.
#pragma once

#include "game/board.h"

#include <atomic>

namespace sudoku {

enum TSolveState : TByte { ssStart = 0, ssExhausted = 1, ssFound = 2 };

// True when d occurs nowhere among the digits of n's column, row and group.
bool canPlace(const TBoard &board, int n, int d);

// One step of the search from the previous state: the next solution on the
// board (ssFound), or ssExhausted with the open cells emptied again.
// When `cancel` becomes true while it runs, it throws TSearchCancelled and
// leaves the board somewhere in the middle of the search.
TSolveState backtrackStep(TBoard &board, TSolveState s, const std::atomic<bool> *cancel = nullptr);

struct TSearchCancelled {};

} // namespace sudoku
