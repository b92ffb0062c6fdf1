// libFuzzer target: every technique's finder on arbitrary candidate grids
// (digits placed anywhere, any candidates). No finder may crash or loop;
// when the grid has a solution, no step may remove that solution's digit
// or place another, and steps relying on uniqueness are checked only when
// the solution is the only one.
#include "fuzz/checking_view.h"
#include "fuzz/fuzz_board.h"
#include "game/techniques/finders.h"

#include <cstdint>

using namespace sudoku;

using fuzz::boardOf;
using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const TCandidateGrid grid = TCandidateGrid::fromBoard(boardOf(data, size));
    TCandidateGrid solution;
    const int solutions = countSolutions(grid, 2, &solution);
    for (int t = 0; t < tqCount; ++t) {
        const auto step = findTechnique(grid, TTechnique(t));
        if (!step || solutions == 0)
            continue;
        if ((reliesOnUniqueness(step->technique) || step->technique == tqTrial) && solutions != 1)
            continue;
        require(!step->placed.empty() || !step->removed.empty());
        for (const TCandidate &c : step->placed)
            require(solution.digit(c.cell) == c.digit);
        for (const TCandidate &c : step->removed)
            require(solution.digit(c.cell) != c.digit);
    }
    return 0;
}
