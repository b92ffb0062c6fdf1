#include "game/generator.h"

#include "game/puzzle_text.h"
#include "game/random_draw.h"
#include "game/search/solver.h"
#include "game/seed_pool.h"
#include "game/transform.h"
#include "game/techniques/candidate_grid.h"
#include "game/units.h"

#include <array>
#include <vector>

namespace sudoku {

std::array<TByte, 82> solutionGrid(TDraw &draw)
{
    std::array<TByte, 82> grid{};
    std::array<std::array<int, 9>, 82> order{};
    std::array<int, 82> tried{};
    std::array<TOptionSet, regionCount> used{};
    int n = 1;
    order[1] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    draw.shuffle(order[1]);
    while (n <= cellCount) {
        const auto &u = units.housesOf[std::size_t(n - 1)];
        if (grid[std::size_t(n)] != 0) { // take back the digit tried last
            for (const int unit : u)
                used[std::size_t(unit)] &= TOptionSet(~optionBit(grid[std::size_t(n)]));
            grid[std::size_t(n)] = 0;
        }
        const TOptionSet taken = used[std::size_t(u[0])] | used[std::size_t(u[1])] | used[std::size_t(u[2])];
        int &i = tried[std::size_t(n)];
        while (i < 9 && (taken & optionBit(order[std::size_t(n)][std::size_t(i)])))
            ++i;
        if (i == 9) { // back
            i = 0;
            --n;
            continue;
        }
        const int d = order[std::size_t(n)][std::size_t(i++)];
        grid[std::size_t(n)] = TByte(d);
        for (const int unit : u)
            used[std::size_t(unit)] |= optionBit(d);
        ++n;
        if (n <= cellCount) {
            order[std::size_t(n)] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
            draw.shuffle(order[std::size_t(n)]);
            tried[std::size_t(n)] = 0;
        }
    }
    return grid;
}

namespace {

TBoard givensBoard(const std::array<TByte, 82> &grid, const std::array<bool, 82> &given)
{
    TBoard board;
    clearCells(board);
    for (int n = 1; n <= cellCount; ++n)
        if (given[std::size_t(n)])
            board.cell(n) = {ckOriginal, grid[std::size_t(n)], 0};
    recalcOptions(board);
    return board;
}

// Whether naked and hidden singles alone fill the board: exactly the
// puzzles that the analysis solves with subset findings of size 1.
bool singlesSolve(const TBoard &board)
{
    TCandidateGrid grid = TCandidateGrid::fromDigits(board);
    return propagateSingles(grid) && grid.solved();
}

} // namespace

namespace {

class TDigger {
public:
    TDigger(TDraw &draw, bool symmetric) : draw_(draw), symmetric_(symmetric) {}

    void start()
    {
        grid_ = solutionGrid(draw_);
        given_.fill(true);
        removed_.clear();
    }
    int partner(int n) const { return symmetric_ ? 82 - n : n; }
    void set(int n, bool on) { given_[std::size_t(n)] = given_[std::size_t(partner(n))] = on; }
    bool given(int n) const { return given_[std::size_t(n)]; }
    TBoard board() const { return givensBoard(grid_, given_); }
    const std::vector<int> &removed() const { return removed_; }

    // takes givens away in a random order while the solution stays unique
    // (and, for easy, while singles still solve it)
    void dig(TLevel level)
    {
        std::vector<int> cells;
        for (int n = 1; n <= cellCount; ++n)
            if (given(n) && (!symmetric_ || n <= 41))
                cells.push_back(n);
        draw_.shuffle(cells);
        for (const int n : cells) {
            set(n, false);
            const TBoard b = board();
            if (countSolutionsToTwo(b) == 1 && (level != lvEasy || singlesSolve(b)))
                removed_.push_back(n);
            else
                set(n, true);
        }
    }
    // gives back the pair taken last
    void restoreLast()
    {
        set(removed_.back(), true);
        removed_.pop_back();
    }
private:
    TDraw &draw_;
    bool symmetric_;
    std::array<TByte, 82> grid_{};
    std::array<bool, 82> given_{};
    std::vector<int> removed_;
};


// Fiendish and beyond: a seed moved by a random transformation, so that it
// is a fresh puzzle with the same logic, then changed by its givens.
class TSeedMaker {
public:
    explicit TSeedMaker(TDraw &draw) : draw_(draw) {}

    // a random seed of the level, moved; false when the pool has none
    bool start(TLevel level)
    {
        std::vector<int> fitting;
        const auto pool = seedPuzzles();
        for (int i = 0; i < int(pool.size()); ++i)
            if (pool[std::size_t(i)].level == level)
                fitting.push_back(i);
        if (fitting.empty())
            return false;
        const int chosen = fitting[std::size_t(draw_.below(int(fitting.size())))];
        const TBoard seed = *parsePuzzleText(pool[std::size_t(chosen)].puzzle);
        TBoard solution = seed;
        backtrackStep(solution, ssStart);
        const TTransform move = TTransform::random(draw_);
        const TBoard moved = move.apply(seed), movedSolution = move.apply(solution);
        for (int n = 1; n <= cellCount; ++n) {
            grid_[std::size_t(n)] = movedSolution.cell(n).digit;
            given_[std::size_t(n)] = moved.cell(n).digit != 0;
        }
        return true;
    }
    TBoard board() const { return givensBoard(grid_, given_); }

    // "minus one, plus one": a given goes, an open cell gets its digit, as
    // long as the solution stays unique
    void swapGivens(int swaps)
    {
        for (int done = 0, tries = 0; done < swaps && tries < 20 * swaps; ++tries) {
            const int out = randomCell(true), in = randomCell(false);
            given_[std::size_t(out)] = false;
            given_[std::size_t(in)] = true;
            if (countSolutionsToTwo(board()) == 1) {
                ++done;
            } else {
                given_[std::size_t(out)] = true;
                given_[std::size_t(in)] = false;
            }
        }
    }

    // Givens from the solution in random order until the puzzle leaves
    // beyond: doubling the number added, then halving the step between the
    // last count still beyond and the first that is not. The rating of the
    // result.
    TRating addGivensUntilSolved()
    {
        std::vector<int> open;
        for (int n = 1; n <= cellCount; ++n)
            if (!given_[std::size_t(n)])
                open.push_back(n);
        draw_.shuffle(open);
        const std::array<bool, 82> start = given_;
        auto rateWith = [&](std::size_t count) {
            given_ = start;
            for (std::size_t i = 0; i < count; ++i)
                given_[std::size_t(open[i])] = true;
            return ratePuzzleLevel(board());
        };
        std::size_t beyond = 0, solved = open.size();
        TRating rating{.level = lvEasy};
        for (std::size_t count = 1; count < solved; count *= 2) {
            const TRating r = rateWith(count);
            if (r.level != lvBeyond) {
                solved = count, rating = r;
                break;
            }
            beyond = count;
        }
        while (solved - beyond > 1) {
            const std::size_t mid = (beyond + solved) / 2;
            const TRating r = rateWith(mid);
            if (r.level == lvBeyond)
                beyond = mid;
            else
                solved = mid, rating = r;
        }
        rateWith(solved);
        return rating;
    }

private:
    int randomCell(bool given)
    {
        for (;;) {
            const int n = draw_.below(cellCount) + 1;
            if (given_[std::size_t(n)] == given)
                return n;
        }
    }

    TDraw &draw_;
    std::array<TByte, 82> grid_{};
    std::array<bool, 82> given_{};
};

// clue swaps that each fresh puzzle gets
constexpr int seedSwaps = 3;

std::optional<TGenerated> generateFromSeeds(TLevel level, TDraw &draw, const std::atomic<bool> *cancel)
{
    TSeedMaker maker(draw);
    for (;;) {
        if (cancel && cancel->load())
            return std::nullopt;
        // fiendish comes from both kinds of seed, mostly from beyond ones
        TLevel seedLevel = level == lvFiendish && draw.below(4) != 0 ? lvBeyond : level;
        if (!maker.start(seedLevel)) {
            if (seedLevel == lvBeyond || !maker.start(lvBeyond))
                return std::nullopt;
            seedLevel = lvBeyond;
        }
        TRating rating;
        if (seedLevel == lvBeyond && level == lvFiendish) {
            rating = maker.addGivensUntilSolved();
        } else {
            maker.swapGivens(seedSwaps);
            rating = ratePuzzleLevel(maker.board());
        }
        const TBoard board = maker.board();
        if (rating.level == level && !isSeedPuzzle(puzzleText(board, true))) {
            rating.score = puzzleScore(board, level);
            return TGenerated{board, rating};
        }
    }
}

} // namespace

bool canGenerate(TLevel level) { return level <= lvBeyond; }

std::optional<TGenerated> generate(TLevel level, std::uint64_t seed, bool symmetric,
                                   const std::atomic<bool> *cancel)
{
    if (!canGenerate(level))
        return std::nullopt;
    TDraw draw(seed);
    if (level >= lvFiendish)
        return generateFromSeeds(level, draw, cancel);
    TDigger digger(draw, symmetric);
    for (;;) {
        if (cancel && cancel->load())
            return std::nullopt;
        digger.start();
        digger.dig(level);
        TRating rating = ratePuzzleLevel(digger.board());
        // too hard: give back the last pairs taken until the level fits
        while (rating.level > level && rating.level <= lvBeyond && !digger.removed().empty()) {
            digger.restoreLast();
            rating = ratePuzzleLevel(digger.board());
        }
        if (rating.level == level) {
            rating.score = puzzleScore(digger.board(), level);
            return TGenerated{digger.board(), rating};
        }
    }
}

} // namespace sudoku
