// Naked subsets (k cells of a house holding k digits between them) and
// hidden subsets (k digits of a house confined to k cells), k = 2 to 4.
#include "game/techniques/digit_memo.h"
#include "game/techniques/finders.h"

namespace sudoku {

namespace {

constexpr TTechnique nakedOf[5] = {tqCount, tqCount, tqNakedPair, tqNakedTriple, tqNakedQuad};
constexpr TTechnique hiddenOf[5] = {tqCount, tqCount, tqHiddenPair, tqHiddenTriple, tqHiddenQuad};

// A subset of a house depends on the candidates of its cells alone (a
// placed cell has none): a house that gave nothing gives nothing again
// while they stay as they were.
THouseCandidates candidatesOf(const TCandidateGrid &grid, int h)
{
    THouseCandidates c;
    for (int p = 0; p < 9; ++p)
        c[std::size_t(p)] = grid.candidates(units.houses[h].cells[std::size_t(p)]);
    return c;
}

} // namespace

bool findNakedSubset(const TCandidateGrid &grid, int size, TStep &step)
{
    for (int h = 0; h < houseCount; ++h) {
        // the subset's cells are open: with no open cell beside them there
        // is nothing to remove
        if (grid.openIn(h) <= size)
            continue;
        const THouseCandidates house = candidatesOf(grid, h);
        if (knownToFindNothing(nakedOf[size], house))
            continue;
        const auto &cells = units.houses[h].cells;
        std::array<TByte, 9> pool{};
        int n = 0;
        for (const TByte i : cells)
            if (grid.digit(i) == 0 && optionCount(grid.candidates(i)) >= 2
                && optionCount(grid.candidates(i)) <= size)
                pool[n++] = i;
        bool found = false;
        forEachCombination(n, size, [&](unsigned chosen) {
            if (found)
                return;
            TOptionSet digits = 0;
            TCellBits members;
            forEachBit(chosen, [&](int k) {
                digits |= grid.candidates(pool[k]);
                members.set(pool[k]);
            });
            if (optionCount(digits) != size)
                return;
            std::vector<TCandidate> removed;
            for (const TByte i : cells)
                if (!members.test(i))
                    forEachBit(grid.candidates(i) & digits, [&](int d) { removed.push_back({i, TByte(d)}); });
            if (removed.empty())
                return;
            found = true;
            step.technique = nakedOf[size];
            step.removed = std::move(removed);
            step.digits = digits;
            step.baseHouses = {TByte(h)};
            members.forEach([&](int i) { step.cells.push_back(TByte(i)); });
        });
        if (found)
            return true;
        rememberFoundNothing(nakedOf[size], house);
    }
    return false;
}

bool findHiddenSubset(const TCandidateGrid &grid, int size, TStep &step)
{
    for (int h = 0; h < houseCount; ++h) {
        // the subset's places are open cells, `size` of them
        if (grid.openIn(h) < size)
            continue;
        const THouseCandidates house = candidatesOf(grid, h);
        if (knownToFindNothing(hiddenOf[size], house))
            continue;
        const auto &cells = units.houses[h].cells;
        std::array<TByte, 9> pool{};
        // every digit's places in one pass over the house
        std::array<unsigned, 10> places{};
        for (int p = 0; p < 9; ++p)
            forEachBit(house[std::size_t(p)], [&](int d) { places[std::size_t(d)] |= 1u << p; });
        int n = 0;
        for (int d = 1; d <= 9; ++d) {
            if (placeCount(places[d]) >= 2 && placeCount(places[d]) <= size)
                pool[n++] = TByte(d);
        }
        bool found = false;
        forEachCombination(n, size, [&](unsigned chosen) {
            if (found)
                return;
            unsigned where = 0;
            TOptionSet digits = 0;
            forEachBit(chosen, [&](int k) {
                where |= places[pool[k]];
                digits |= optionBit(pool[k]);
            });
            if (placeCount(where) != size)
                return;
            std::vector<TCandidate> removed;
            forEachBit(where, [&](int p) {
                const int i = cells[p];
                forEachBit(grid.candidates(i) & ~digits, [&](int d) { removed.push_back({TByte(i), TByte(d)}); });
            });
            if (removed.empty())
                return;
            found = true;
            step.technique = hiddenOf[size];
            step.removed = std::move(removed);
            step.digits = digits;
            step.baseHouses = {TByte(h)};
            forEachBit(where, [&](int p) { step.cells.push_back(cells[p]); });
        });
        if (found)
            return true;
        rememberFoundNothing(hiddenOf[size], house);
    }
    return false;
}

} // namespace sudoku
