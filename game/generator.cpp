#include "game/generator.h"

#include "game/random_draw.h"
#include "game/search/solver.h"

#include <array>
#include <vector>

namespace sudoku {

namespace {

// A random complete grid: cells in order, digits in a random order each.
std::array<TByte, 82> solutionGrid(TDraw &draw)
{
    std::array<TByte, 82> grid{};
    std::array<std::array<int, 9>, 82> order{};
    std::array<int, 82> tried{};
    std::array<TOptionSet, regionCount> used{};
    auto units = [](int n) {
        const auto [c, r] = cellColumnRow(n);
        return std::array<int, 3>{r - 1, 9 + c - 1, 18 + groupOf(n) - 1};
    };
    int n = 1;
    order[1] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    draw.shuffle(order[1]);
    while (n <= cellCount) {
        const auto u = units(n);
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
bool singlesSolve(TBoard board)
{
    for (bool progress = true; progress;) {
        progress = false;
        for (int n = 1; n <= cellCount; ++n) {
            TCell &cell = board.cell(n);
            if (cell.digit == 0 && optionCount(cell.options) == 1) {
                cell.digit = TByte(std::countr_zero(unsigned(cell.options)));
                strikePeers(board, n, cell.options);
                progress = true;
            }
        }
        for (int r = 1; r <= regionCount; ++r)
            for (int d = 1; d <= 9; ++d) {
                int only = 0, places = 0;
                for (int p = 1; p <= 9 && places < 2; ++p) {
                    const TCell &cell = board.cell(regionCell(r, p));
                    if (cell.digit == d)
                        places = 2;
                    else if (cell.digit == 0 && (cell.options & optionBit(d)))
                        only = regionCell(r, p), ++places;
                }
                if (places == 1 && board.cell(only).options != optionBit(d)) {
                    board.cell(only).options = optionBit(d);
                    progress = true;
                }
            }
    }
    for (int n = 1; n <= cellCount; ++n)
        if (board.cell(n).digit == 0)
            return false;
    return true;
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

} // namespace

bool canGenerate(TLevel level) { return level == lvEasy || level == lvMedium || level == lvHard; }

std::optional<TGenerated> generate(TLevel level, std::uint64_t seed, bool symmetric,
                                   const std::atomic<bool> *cancel)
{
    if (!canGenerate(level))
        return std::nullopt;
    TDraw draw(seed);
    TDigger digger(draw, symmetric);
    for (;;) {
        if (cancel && cancel->load())
            return std::nullopt;
        digger.start();
        digger.dig(level);
        TRating rating = ratePuzzle(digger.board());
        // too hard: give back the last pairs taken until the level fits
        while (rating.level > level && rating.level <= lvBeyond && !digger.removed().empty()) {
            digger.restoreLast();
            rating = ratePuzzle(digger.board());
        }
        if (rating.level == level)
            return TGenerated{digger.board(), rating};
    }
}

} // namespace sudoku
