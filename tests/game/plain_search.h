// The solve search written out step by step, as plainly as it can be: the
// reference that the fast search is compared with. It has a work budget so
// that boards on which it would run for minutes are skipped.
#pragma once

#include "game/search/solver.h"

#include <optional>

namespace sudoku::test {

// nullopt when the budget (a number of canPlace calls) ran out; the board
// is then left somewhere in the middle of the search.
std::optional<TSolveState> plainBacktrackStep(TBoard &board, TSolveState s, long long budget);

} // namespace sudoku::test
