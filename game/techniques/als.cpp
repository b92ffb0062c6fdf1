// ALS-XZ: two almost locked sets (n cells of a house holding n + 1 digits)
// joined by a restricted common digit x (every x of one sees every x of the
// other, so x is true in at most one of them): one of the two sets is then
// locked, and a further common digit z is true in one of them; cells that
// see every z of both sets lose z.
#include "game/techniques/finders.h"

#include <vector>

namespace sudoku {

namespace {

struct TAls {
    TCellBits cells;
    TOptionSet digits = 0;
    std::array<TCellBits, 10> holding; // the set's cells holding each digit
    std::array<TCellBits, 10> seeing;  // the cells that see all of those
    TByte house = 0;
};

constexpr int largestAls = 4;

std::vector<TAls> almostLockedSets(const TCandidateGrid &grid)
{
    std::vector<TAls> sets;
    for (int h = 0; h < houseCount; ++h) {
        std::array<TByte, 9> pool{};
        int n = 0;
        for (const TByte i : units.houses[h].cells)
            if (grid.digit(i) == 0)
                pool[n++] = i;
        for (int k = 1; k <= largestAls && k < n; ++k)
            forEachCombination(n, k, [&](unsigned chosen) {
                TAls a;
                forEachBit(chosen, [&](int m) {
                    a.cells.set(pool[m]);
                    a.digits |= grid.candidates(pool[m]);
                });
                if (optionCount(a.digits) != k + 1)
                    return;
                // the same cells seen from another house
                for (const TAls &b : sets)
                    if (b.cells == a.cells)
                        return;
                a.house = TByte(h);
                forEachBit(a.digits, [&](int d) {
                    a.cells.forEach([&](int i) {
                        if (grid.has(i, d))
                            a.holding[d].set(i);
                    });
                    a.seeing[d] = commonPeers(a.holding[d]);
                });
                sets.push_back(a);
            });
    }
    return sets;
}

} // namespace

bool findAlsXZ(const TCandidateGrid &grid, TStep &step)
{
    const std::vector<TAls> sets = almostLockedSets(grid);
    std::array<TCellBits, 10> holders;
    for (int d = 1; d <= 9; ++d)
        holders[d] = grid.cellsWith(d);
    for (std::size_t x = 0; x < sets.size(); ++x)
        for (std::size_t y = x + 1; y < sets.size(); ++y) {
            const TAls &a = sets[x], &b = sets[y];
            const TOptionSet common = TOptionSet(a.digits & b.digits);
            if (optionCount(common) < 2 || (a.cells & b.cells).any())
                continue;
            TOptionSet restricted = 0;
            forEachBit(common, [&](int d) {
                if (b.holding[d].without(a.seeing[d]) == TCellBits())
                    restricted |= optionBit(d);
            });
            if (restricted == 0)
                continue;
            const int rc = lowestBit(restricted);
            std::vector<TCandidate> removed;
            forEachBit(common & ~optionBit(rc), [&](int z) {
                const TCellBits gone = (a.seeing[z] & b.seeing[z] & holders[z]).without(a.cells | b.cells);
                gone.forEach([&](int i) { removed.push_back({TByte(i), TByte(z)}); });
            });
            if (removed.empty())
                continue;
            step.technique = tqAlsXZ;
            step.removed = std::move(removed);
            step.digits = common;
            step.baseHouses = {a.house, b.house};
            a.cells.forEach([&](int i) { step.cells.push_back(TByte(i)); });
            b.cells.forEach([&](int i) { step.otherCells.push_back(TByte(i)); });
            return true;
        }
    return false;
}

} // namespace sudoku
