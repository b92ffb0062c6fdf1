// A random solution grid loses givens in a random order while the solution
// stays unique and the path needs nothing harder than the technique; a grid
// whose path ends up needing the technique gives the puzzle, else the next
// grid is tried.
#include "game/practice.h"

#include "game/path.h"
#include "game/random_draw.h"
#include "game/rating.h"
#include "game/search/solver.h"

#include <algorithm>
#include <vector>

namespace sudoku {

namespace {

// The hardest technique of the path in the library's order, or tqCount
// when the path does not finish.
int pathCeiling(const TBoard &board)
{
    const TPath path = puzzlePath(board);
    if (!path.solved)
        return tqCount;
    int ceiling = 0;
    for (const TStep &s : path.steps)
        ceiling = std::max(ceiling, int(s.technique));
    return ceiling;
}

} // namespace

std::optional<TTechnique> techniqueFromKey(std::string_view key)
{
    // the hidden singles of lines come after those of boxes: the later one
    // stands for both
    std::optional<TTechnique> found;
    for (int t = 0; t < tqCount; ++t)
        if (techniqueKey(TTechnique(t)) == key)
            found = TTechnique(t);
    return found;
}

std::optional<TGenerated> generatePractice(TTechnique t, std::uint64_t seed, const std::atomic<bool> *cancel,
                                           int tries)
{
    TDraw draw(seed);
    // both kinds of hidden single are one technique to practise
    const int wanted = t == tqHiddenSingleBox ? tqHiddenSingleLine : int(t);
    const auto counts = [&](int ceiling) {
        return ceiling == wanted || (wanted == tqHiddenSingleLine && ceiling == tqHiddenSingleBox);
    };
    for (int attempt = 0; attempt < tries; ++attempt) {
        if (cancel && cancel->load())
            return std::nullopt;
        const std::array<TByte, 82> grid = solutionGrid(draw);
        TBoard board;
        clearCells(board);
        for (int n = 1; n <= cellCount; ++n)
            board.cell(n) = {ckOriginal, grid[std::size_t(n)], 0};
        std::vector<int> cells(cellCount);
        for (int n = 1; n <= cellCount; ++n)
            cells[std::size_t(n - 1)] = n;
        draw.shuffle(cells);
        int ceiling = 0;
        for (const int n : cells) {
            if (cancel && cancel->load())
                return std::nullopt;
            const TCell kept = board.cell(n);
            board.cell(n) = {ckOpen, 0, allOptions};
            int now = 0;
            if (countSolutionsToTwo(board) == 1 && (now = pathCeiling(board)) <= wanted)
                ceiling = std::max(ceiling, now);
            else
                board.cell(n) = kept;
        }
        if (counts(ceiling)) {
            recalcOptions(board);
            TGenerated puzzle{board, ratePuzzle(board)};
            return puzzle;
        }
    }
    return std::nullopt;
}

} // namespace sudoku
