// Steps that hold only for a puzzle with exactly one solution: a deadly
// pattern (two digits that could swap in four cells of two rows, two
// columns and two boxes) would give it two. Unique rectangles types 1 to 4
// keep the rectangle from becoming one; BUG+1 keeps the whole board from
// becoming one (every empty cell with two candidates, every digit twice in
// each house).
#include "game/techniques/finders.h"
#include "game/techniques/kept_per_grid.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace sudoku {

namespace {

struct TRectangle {
    std::array<int, 4> cells; // r1c1, r1c2, r2c1, r2c2
    TOptionSet pair;
};

// The rectangles of empty cells in two boxes whose cells all hold two
// common digits, two of them in one row or column nothing else: a unique
// rectangle has at most two cells with more than its pair, and two that
// see each other. Gathered from those two cells, as few cells hold two
// candidates alone, and put in the order of their rows, their columns,
// then their pair's lower and higher digit.
std::vector<TRectangle> pairRectangles(const TCandidateGrid &grid)
{
    std::vector<int> keys;
    const auto consider = [&](int r1, int r2, int c1, int c2, TOptionSet pair) {
        if (r1 > r2)
            std::swap(r1, r2);
        if (c1 > c2)
            std::swap(c1, c2);
        // two boxes: the rows in one band or the columns in one stack, not both
        if ((r1 / 3 == r2 / 3) == (c1 / 3 == c2 / 3))
            return;
        for (const int i : {r1 * 9 + c1, r1 * 9 + c2, r2 * 9 + c1, r2 * 9 + c2})
            if ((grid.candidates(i) & pair) != pair)
                return;
        keys.push_back((((r1 * 9 + r2) * 9 + c1) * 9 + c2) * 100 + lowestBit(pair) * 10 + 31 - std::countl_zero(unsigned(pair)));
    };
    for (int i = 0; i < cellCount; ++i) {
        const TOptionSet pair = grid.candidates(i);
        if (optionCount(pair) != 2)
            continue;
        const int r = rowOf(i), c = columnOf(i);
        for (int c2 = c + 1; c2 < 9; ++c2)
            if (grid.candidates(r * 9 + c2) == pair)
                for (int r2 = 0; r2 < 9; ++r2)
                    if (r2 != r)
                        consider(r, r2, c, c2, pair);
        for (int r2 = r + 1; r2 < 9; ++r2)
            if (grid.candidates(r2 * 9 + c) == pair)
                for (int c2 = 0; c2 < 9; ++c2)
                    if (c2 != c)
                        consider(r, r2, c, c2, pair);
    }
    std::ranges::sort(keys);
    std::vector<TRectangle> found;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (k > 0 && keys[k] == keys[k - 1])
            continue;
        const int key = keys[k] / 100, r1 = key / 729, r2 = key / 81 % 9, c1 = key / 9 % 9, c2 = key % 9;
        const TOptionSet pair = TOptionSet(optionBit(keys[k] / 10 % 10) | optionBit(keys[k] % 10));
        found.push_back({{r1 * 9 + c1, r1 * 9 + c2, r2 * 9 + c1, r2 * 9 + c2}, pair});
    }
    return found;
}

// calls f(rectangle) for every rectangle of pairRectangles in turn, until f
// returns true; the rectangles of the latest grid are kept (per thread), as
// the four types are looked for one after the other on the same grid
template <class F> bool forEachRectangle(const TCandidateGrid &grid, F &&f)
{
    for (const TRectangle &r : keptForGrid(grid, [](const TCandidateGrid &g) { return pairRectangles(g); }))
        if (f(r))
            return true;
    return false;
}

void fillRectangle(TStep &step, TTechnique t, const TRectangle &r)
{
    step.technique = t;
    step.digits = r.pair;
    for (const int i : r.cells)
        step.cells.push_back(TByte(i));
}

// the houses two cells share
std::vector<int> sharedHouses(int a, int b)
{
    std::vector<int> shared;
    for (const TByte h : units.housesOf[a])
        if (units.houseSetOf[b] >> h & 1)
            shared.push_back(h);
    return shared;
}

bool type3(const TCandidateGrid &grid, const TRectangle &r, int roofA, int roofB, TStep &step)
{
    const TOptionSet extra = TOptionSet((grid.candidates(roofA) | grid.candidates(roofB)) & ~r.pair);
    for (const int h : sharedHouses(roofA, roofB)) {
        std::array<TByte, 9> pool{};
        int n = 0;
        for (const TByte i : units.houses[h].cells)
            if (grid.digit(i) == 0 && i != roofA && i != roofB)
                pool[n++] = i;
        for (int k = 1; k <= 3; ++k) {
            bool found = false;
            forEachCombination(n, k, [&](unsigned chosen) {
                if (found)
                    return;
                TOptionSet digits = extra;
                TCellBits members;
                forEachBit(chosen, [&](int m) {
                    digits |= grid.candidates(pool[m]);
                    members.set(pool[m]);
                });
                if (optionCount(digits) != k + 1)
                    return;
                std::vector<TCandidate> removed;
                for (int m = 0; m < n; ++m)
                    if (!members.test(pool[m]))
                        forEachBit(grid.candidates(pool[m]) & digits,
                                   [&](int d) { removed.push_back({pool[m], TByte(d)}); });
                if (removed.empty())
                    return;
                found = true;
                fillRectangle(step, tqUniqueRectangle3, r);
                step.removed = std::move(removed);
                step.baseHouses = {TByte(h)};
                members.forEach([&](int i) { step.fins.push_back(TByte(i)); });
            });
            if (found)
                return true;
        }
    }
    return false;
}

} // namespace

bool findUniqueRectangle(const TCandidateGrid &grid, int type, TStep &step)
{
    return forEachRectangle(grid, [&](const TRectangle &r) {
        std::array<int, 4> roofs{};
        int n = 0;
        for (const int i : r.cells)
            if (grid.candidates(i) != r.pair)
                roofs[n++] = i;
        if (type == 1) {
            if (n != 1)
                return false;
            fillRectangle(step, tqUniqueRectangle1, r);
            forEachBit(r.pair, [&](int d) { step.removed.push_back({TByte(roofs[0]), TByte(d)}); });
            return true;
        }
        if (n != 2 || !sees(roofs[0], roofs[1]))
            return false;
        const TOptionSet ea = TOptionSet(grid.candidates(roofs[0]) & ~r.pair);
        const TOptionSet eb = TOptionSet(grid.candidates(roofs[1]) & ~r.pair);
        if (type == 2) {
            if (ea != eb || !singleBit(ea))
                return false;
            TCellBits both;
            both.set(roofs[0]);
            both.set(roofs[1]);
            const TCellBits gone = commonPeers(both) & grid.cellsWith(lowestBit(ea));
            if (!gone.any())
                return false;
            fillRectangle(step, tqUniqueRectangle2, r);
            gone.forEach([&](int i) { step.removed.push_back({TByte(i), TByte(lowestBit(ea))}); });
            return true;
        }
        if (type == 3)
            return type3(grid, r, roofs[0], roofs[1], step);
        for (const int h : sharedHouses(roofs[0], roofs[1]))
            forEachBit(r.pair, [&](int u) {
                const unsigned pl = grid.places(h, u);
                if (placeCount(pl) != 2 || !step.removed.empty())
                    return;
                const int v = lowestBit(TOptionSet(r.pair & ~optionBit(u)));
                fillRectangle(step, tqUniqueRectangle4, r);
                step.baseHouses = {TByte(h)};
                step.removed = {{TByte(roofs[0]), TByte(v)}, {TByte(roofs[1]), TByte(v)}};
            });
        return !step.removed.empty();
    });
}

bool findBug1(const TCandidateGrid &grid, TStep &step)
{
    int tri = -1;
    for (int i = 0; i < cellCount; ++i) {
        if (grid.digit(i) != 0)
            continue;
        const int n = optionCount(grid.candidates(i));
        if (n == 3 && tri < 0)
            tri = i;
        else if (n != 2)
            return false;
    }
    if (tri < 0)
        return false;
    // every digit twice in every house, but one digit of the odd cell three times in its houses
    int extra = 0;
    for (int h = 0; h < houseCount; ++h)
        for (int d = 1; d <= 9; ++d) {
            const int k = placeCount(grid.places(h, d));
            const bool home = units.houseSetOf[tri] >> h & 1;
            if (k == 3 && home && grid.has(tri, d) && (extra == 0 || extra == d))
                extra = d;
            else if (k != 0 && k != 2)
                return false;
        }
    if (extra == 0)
        return false;
    step.technique = tqBug1;
    step.placed = {{TByte(tri), TByte(extra)}};
    step.cells = {TByte(tri)};
    return true;
}

} // namespace sudoku
