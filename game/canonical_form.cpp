#include "game/canonical_form.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace sudoku {

namespace {

using TLines = std::array<int, 9>; // line k of the result is line lines[k], from 0

// the six orders of three things
constexpr std::array<std::array<int, 3>, 6> orders3{
    {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};

constexpr std::uint16_t aboveAnyRow = 1 << 9;

// A way of writing the puzzle's rows: transposed or not, then the rows in
// this order.
struct TRowWay {
    int grid;
    TLines rows;
};

// The columns ordered for a set of rows already chosen: inside each stack by
// their filled cells read down those rows, the stacks by their cells read
// row by row. Column keys hold one bit a row, the first row highest.
struct TColumnOrder {
    std::array<std::uint32_t, 3> stackKeys{}; // in the stacks' order
    std::array<int, 3> stacks{};              // stack k of the result
    std::array<std::array<int, 3>, 3> inside{}; // by stack as written: its columns in order

    TColumnOrder(const std::array<std::uint16_t, 9> &keys, int rowCount)
    {
        std::array<std::uint32_t, 3> byStack{};
        for (int s = 0; s < 3; ++s) {
            auto &cols = inside[std::size_t(s)];
            cols = {3 * s, 3 * s + 1, 3 * s + 2};
            std::ranges::sort(cols, [&](int a, int b) { return keys[std::size_t(a)] < keys[std::size_t(b)]; });
            // three bits a row, the first row highest: read row by row
            std::uint32_t key = 0;
            for (int r = rowCount - 1; r >= 0; --r)
                for (const int c : cols)
                    key = (key << 1) | ((keys[std::size_t(c)] >> r) & 1u);
            byStack[std::size_t(s)] = key;
        }
        stacks = {0, 1, 2};
        std::ranges::sort(stacks, [&](int a, int b) { return byStack[std::size_t(a)] < byStack[std::size_t(b)]; });
        for (int k = 0; k < 3; ++k)
            stackKeys[std::size_t(k)] = byStack[std::size_t(stacks[std::size_t(k)])];
    }

    // the last row chosen, nine bits, the first column highest
    std::uint16_t lastRow() const
    {
        return std::uint16_t(((stackKeys[0] & 7u) << 6) | ((stackKeys[1] & 7u) << 3) | (stackKeys[2] & 7u));
    }
};

class TCanonicalSearch {
public:
    explicit TCanonicalSearch(const TBoard &board)
    {
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c) {
                const TByte d = board.cell(r * 9 + c + 1).digit;
                grids_[0][std::size_t(r)][std::size_t(c)] = d;
                grids_[1][std::size_t(c)][std::size_t(r)] = d;
            }
        for (int g = 0; g < 2; ++g)
            for (int r = 0; r < 9; ++r)
                for (int c = 0; c < 9; ++c)
                    if (grids_[std::size_t(g)][std::size_t(r)][std::size_t(c)] != 0)
                        filled_[std::size_t(g)][std::size_t(r)] |= std::uint16_t(1u << c);
        bestPattern_.fill(aboveAnyRow);
    }

    TTransform run()
    {
        for (int g = 0; g < 2; ++g) {
            TLines rows{};
            chooseRow(g, rows, 0, {});
        }
        for (const TRowWay &way : ties_)
            tryColumns(way);
        return bestMove();
    }

private:
    // the rows from `depth` on: the next row is any row of a band not yet
    // used when a band starts, else a row of the current band
    void chooseRow(int grid, TLines &rows, int depth, const std::array<std::uint16_t, 9> &keys)
    {
        if (depth == 9) {
            ties_.push_back({grid, rows});
            return;
        }
        // the rows that can come next, each with the columns ordered for it;
        // only the least of them can lead to the least pattern
        std::array<std::array<std::uint16_t, 9>, 9> next{};
        std::array<std::uint16_t, 9> row{};
        std::uint16_t least = aboveAnyRow;
        for (int r = 0; r < 9; ++r) {
            row[std::size_t(r)] = aboveAnyRow;
            if (!fitsNext(rows, depth, r))
                continue;
            for (int c = 0; c < 9; ++c)
                next[std::size_t(r)][std::size_t(c)] = std::uint16_t(
                    keys[std::size_t(c)] << 1 | ((filled_[std::size_t(grid)][std::size_t(r)] >> c) & 1u));
            row[std::size_t(r)] = TColumnOrder(next[std::size_t(r)], depth + 1).lastRow();
            least = std::min(least, row[std::size_t(r)]);
        }
        std::uint16_t &best = bestPattern_[std::size_t(depth)];
        if (least > best)
            return;
        if (least < best) {
            // every way found so far is larger from this row on
            best = least;
            std::fill(bestPattern_.begin() + depth + 1, bestPattern_.end(), aboveAnyRow);
            ties_.clear();
        }
        for (int r = 0; r < 9; ++r)
            if (row[std::size_t(r)] == least) {
                rows[std::size_t(depth)] = r;
                chooseRow(grid, rows, depth + 1, next[std::size_t(r)]);
            }
    }

    static bool fitsNext(const TLines &rows, int depth, int r)
    {
        for (int k = 0; k < depth; ++k)
            if (rows[std::size_t(k)] / 3 == r / 3 && (depth % 3 == 0 || rows[std::size_t(k)] == r))
                return false;
        return depth % 3 == 0 || rows[std::size_t(depth - 1)] / 3 == r / 3;
    }

    // every column order that gives the least pattern for these rows: the
    // sorted one with equal columns, and equal stacks, swapped
    void tryColumns(const TRowWay &way)
    {
        std::array<std::uint16_t, 9> keys{};
        for (const int r : way.rows)
            for (int c = 0; c < 9; ++c)
                keys[std::size_t(c)] = std::uint16_t(keys[std::size_t(c)] << 1
                                                      | ((filled_[std::size_t(way.grid)][std::size_t(r)] >> c) & 1u));
        const TColumnOrder sorted(keys, 9);
        const auto equalKeys = [&](const std::array<int, 3> &cols, const std::array<int, 3> &order) {
            for (int k = 0; k < 3; ++k)
                if (keys[std::size_t(cols[std::size_t(order[std::size_t(k)])])] != keys[std::size_t(cols[std::size_t(k)])])
                    return false;
            return true;
        };
        std::array<std::vector<std::array<int, 3>>, 3> insides; // by stack as written
        for (int s = 0; s < 3; ++s)
            for (const auto &order : orders3)
                if (equalKeys(sorted.inside[std::size_t(s)], order)) {
                    std::array<int, 3> cols{};
                    for (int k = 0; k < 3; ++k)
                        cols[std::size_t(k)] = sorted.inside[std::size_t(s)][std::size_t(order[std::size_t(k)])];
                    insides[std::size_t(s)].push_back(cols);
                }
        for (const auto &stackOrder : orders3) {
            std::array<int, 3> stacks{};
            bool same = true;
            for (int k = 0; k < 3; ++k) {
                stacks[std::size_t(k)] = sorted.stacks[std::size_t(stackOrder[std::size_t(k)])];
                same = same && sorted.stackKeys[std::size_t(stackOrder[std::size_t(k)])] == sorted.stackKeys[std::size_t(k)];
            }
            if (!same)
                continue;
            const auto &in0 = insides[std::size_t(stacks[0])];
            const auto &in1 = insides[std::size_t(stacks[1])];
            const auto &in2 = insides[std::size_t(stacks[2])];
            for (const auto &a : in0)
                for (const auto &b : in1)
                    for (const auto &c : in2)
                        tryDigits(way, {a[0], a[1], a[2], b[0], b[1], b[2], c[0], c[1], c[2]});
        }
    }

    // the filled cells' digits relabelled as they first appear; kept when
    // they read less than the best so far
    void tryDigits(const TRowWay &way, const TLines &columns)
    {
        std::array<TByte, 10> labels{};
        TByte next = 1;
        bool less = !found_;
        std::size_t k = 0;
        for (const int r : way.rows)
            for (const int c : columns) {
                const TByte d = grids_[std::size_t(way.grid)][std::size_t(r)][std::size_t(c)];
                if (d == 0)
                    continue;
                if (labels[d] == 0)
                    labels[d] = next++;
                if (!less) {
                    if (labels[d] > bestDigits_[k])
                        return;
                    less = labels[d] < bestDigits_[k];
                }
                digits_[k++] = labels[d];
            }
        if (!less)
            return;
        found_ = true;
        bestDigits_ = digits_;
        best_ = way;
        bestColumns_ = columns;
        bestLabels_ = labels;
    }

    TTransform bestMove() const
    {
        // digits that the puzzle lacks take the labels left, in order
        std::array<TByte, 10> labels = bestLabels_;
        TByte next = TByte(1 + std::ranges::count_if(labels, [](TByte l) { return l != 0; }));
        for (int d = 1; d <= 9; ++d)
            if (labels[std::size_t(d)] == 0)
                labels[std::size_t(d)] = next++;
        std::array<TByte, 10> rows{}, columns{};
        for (int k = 0; k < 9; ++k) {
            rows[std::size_t(k + 1)] = TByte(best_.rows[std::size_t(k)] + 1);
            columns[std::size_t(k + 1)] = TByte(bestColumns_[std::size_t(k)] + 1);
        }
        // transposed first and then reordered is reordered the other way
        // round and then transposed
        return best_.grid == 0 ? TTransform(labels, rows, columns, false) : TTransform(labels, columns, rows, true);
    }

    std::array<std::array<std::array<TByte, 9>, 9>, 2> grids_{}; // as written and transposed
    std::array<std::array<std::uint16_t, 9>, 2> filled_{};      // each row's filled cells
    std::array<std::uint16_t, 9> bestPattern_{};                // the least pattern so far
    std::vector<TRowWay> ties_;                                  // the row ways that give it

    bool found_ = false;
    std::array<TByte, cellCount> digits_{}, bestDigits_{};
    TRowWay best_{};
    TLines bestColumns_{};
    std::array<TByte, 10> bestLabels_{};
};

} // namespace

TCanonicalForm canonicalForm(const TBoard &board)
{
    const TTransform move = TCanonicalSearch(board).run();
    return {move.apply(board), move};
}

} // namespace sudoku
