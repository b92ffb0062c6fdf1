// Two ways to a practice puzzle. For a technique that dug grids often end
// needing, a random solution grid loses givens in a random order while the
// solution stays unique and the path needs nothing harder; a grid whose
// path ends up needing the technique gives the puzzle, else the next grid
// is tried. For the others a dug grid needs the technique rarely or only
// after many tries, so a seed of the practice pool (game/data/practice_seeds.txt,
// chosen from public collections by tools/select_practice_seeds) is moved
// by a random transformation and checked again.
#include "game/practice.h"

#include "game/path.h"
#include "game/puzzle_text.h"
#include "game/random_draw.h"
#include "game/rating.h"
#include "game/search/solver.h"
#include "game/seed_pool.h"
#include "game/seed_puzzles.h"
#include "game/transform.h"

#include <algorithm>
#include <array>
#include <vector>

namespace sudoku {

namespace {

// both kinds of hidden single are one technique to practise
TTechnique practised(TTechnique t) { return t == tqHiddenSingleBox ? tqHiddenSingleLine : t; }

// The hardest technique of the path in the library's order, or tqCount
// when the path does not finish.
int pathCeiling(const TBoard &board)
{
    const TPath path = puzzlePath(board);
    if (!path.solved)
        return tqCount;
    int ceiling = 0;
    for (const TStep &s : path.steps)
        ceiling = std::max(ceiling, int(practised(s.technique)));
    return ceiling;
}

// Givens taken from random grids while the path needs nothing harder than
// `wanted`.
std::optional<TGenerated> digPractice(int wanted, TDraw &draw, const std::atomic<bool> *cancel, int tries)
{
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
        if (ceiling == wanted) {
            recalcOptions(board);
            return TGenerated{board, ratePuzzle(board)};
        }
    }
    return std::nullopt;
}

// A seed of the pool moved at random, kept when its path still needs
// `wanted` and nothing harder (a move can change which step the path finds
// first) and when it is not a line of the pool as it stands.
std::optional<TGenerated> moveSeed(int wanted, const std::vector<std::string_view> &seeds, TDraw &draw,
                                   const std::atomic<bool> *cancel, int tries)
{
    for (int attempt = 0; attempt < tries && !seeds.empty(); ++attempt) {
        if (cancel && cancel->load())
            return std::nullopt;
        const std::string_view seed = seeds[std::size_t(draw.below(int(seeds.size())))];
        TBoard board = TTransform::random(draw).apply(*parsePuzzleText(seed));
        if (pathCeiling(board) != wanted || std::ranges::find(seeds, puzzleText(board, true)) != seeds.end())
            continue;
        recalcOptions(board);
        return TGenerated{board, ratePuzzle(board)};
    }
    return std::nullopt;
}

// the techniques dug (practice_timing: every seed's puzzle made, half of
// them within half a second)
constexpr std::array dugTechniques{
    tqFullHouse,   tqHiddenSingleLine, tqNakedSingle,     tqPointing, tqClaiming,
    tqNakedPair,   tqHiddenPair,       tqXWing,           tqSkyscraper, tqTwoStringKite,
    tqFinnedXWing, tqFinnedSwordfish,  tqXYWing,          tqXYZWing,  tqWWing,
    tqUniqueRectangle1, tqBug1,        tqXYChain,         tqAic,
};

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

std::optional<TTechnique> practisedTechnique(const TBoard &board)
{
    const int ceiling = pathCeiling(board);
    return ceiling < tqCount ? std::optional(TTechnique(ceiling)) : std::nullopt;
}

bool practisedByDigging(TTechnique t) { return std::ranges::find(dugTechniques, practised(t)) != dugTechniques.end(); }

std::vector<std::string_view> practiceSeeds(TTechnique t)
{
    static const auto pool = poolLines(practiceSeedsText);
    std::vector<std::string_view> seeds;
    for (const auto &[puzzle, key] : pool)
        if (techniqueFromKey(key) == practised(t))
            seeds.push_back(puzzle);
    return seeds;
}

bool canPractise(TTechnique t) { return practisedByDigging(t) || !practiceSeeds(t).empty(); }

std::optional<TGenerated> generatePractice(TTechnique t, std::uint64_t seed, const std::atomic<bool> *cancel,
                                           int tries)
{
    TDraw draw(seed);
    const int wanted = practised(t);
    if (practisedByDigging(t))
        return digPractice(wanted, draw, cancel, tries);
    return moveSeed(wanted, practiceSeeds(t), draw, cancel, tries);
}

} // namespace sudoku
