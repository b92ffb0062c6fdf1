// What a finder works out from a whole grid, kept (per thread, one value for
// each place that asks) until another grid comes: the path and the score's
// walk ask several finders in a row about the same grid. The whole grid is
// compared, so a kept value is never a stale one.
#pragma once

#include "game/techniques/candidate_grid.h"

#include <type_traits>

namespace sudoku {

// work(grid), worked out once a grid. `work` must be a lambda of the asking
// place's own: each lambda type keeps its own value.
template <class Work> const auto &keptForGrid(const TCandidateGrid &grid, Work &&work)
{
    using TValue = std::invoke_result_t<Work, const TCandidateGrid &>;
    struct TKept {
        bool valid = false;
        TCandidateGrid grid;
        TValue value;
    };
    thread_local TKept kept;
    if (!kept.valid || !(kept.grid == grid)) {
        kept.value = work(grid);
        kept.grid = grid;
        kept.valid = true;
    }
    return kept.value;
}

} // namespace sudoku
