// Fish: a digit whose places in `size` base lines (rows or columns) lie in
// `size` cover lines of the other direction leaves the rest of the cover
// lines. Finned: some places of the base lines (the fins, all in one box)
// lie outside the cover lines; then only the cells of the cover lines that
// also see the fins lose the digit. Sashimi: a finned fish that would be
// degenerate without its fins (a base line with one place in the cover).
#include "game/techniques/digit_memo.h"
#include "game/techniques/finders.h"

namespace sudoku {

namespace {

constexpr TTechnique fishOf[3][5] = {
    {tqCount, tqCount, tqXWing, tqSwordfish, tqJellyfish},
    {tqCount, tqCount, tqFinnedXWing, tqFinnedSwordfish, tqFinnedJellyfish},
    {tqCount, tqCount, tqSashimiXWing, tqSashimiSwordfish, tqSashimiJellyfish},
};

struct TFishSearch {
    const TCandidateGrid &grid;
    int size;
    TFishShape shape;
    TStep &step;

    // cell at base line b, cross line c
    static int cellOf(bool rows, int b, int c) { return rows ? b * 9 + c : c * 9 + b; }

    bool tryCover(int d, bool rows, unsigned base, const std::array<unsigned, 9> &lines, unsigned cover)
    {
        // fins: base places outside the cover, all in one box; checked on
        // the bits first, as most covers fail here
        unsigned finCrosses = 0, finBases = 0;
        forEachBit(base, [&](int b) {
            if (lines[b] & ~cover) {
                finCrosses |= lines[b] & ~cover;
                finBases |= 1u << b;
            }
        });
        if ((finCrosses != 0) != (shape != fsBasic))
            return false;
        if (finCrosses != 0) {
            const unsigned crossThird = 7u << (lowestBit(finCrosses) / 3 * 3);
            const unsigned baseThird = 7u << (lowestBit(finBases) / 3 * 3);
            if ((finCrosses & ~crossThird) || (finBases & ~baseThird) || !(cover & crossThird))
                return false;
        }
        TCellBits fins;
        bool degenerate = false;
        forEachBit(base, [&](int b) {
            forEachBit(lines[b] & ~cover, [&](int c) { fins.set(cellOf(rows, b, c)); });
            degenerate = degenerate || placeCount(lines[b] & cover) < 2;
        });
        if (fins.any() != (shape != fsBasic) || (shape != fsBasic && degenerate != (shape == fsSashimi)))
            return false;
        int finBox = -1;
        bool oneBox = true;
        fins.forEach([&](int i) {
            oneBox = oneBox && (finBox < 0 || boxOf(i) == finBox);
            finBox = boxOf(i);
        });
        if (!oneBox)
            return false;
        std::vector<TCandidate> removed;
        forEachBit(cover, [&](int c) {
            for (int b = 0; b < 9; ++b) {
                const int i = cellOf(rows, b, c);
                if ((base >> b & 1) || !grid.has(i, d) || (finBox >= 0 && boxOf(i) != finBox))
                    continue;
                removed.push_back({TByte(i), TByte(d)});
            }
        });
        if (removed.empty())
            return false;
        step.technique = fishOf[shape][size];
        step.digits = optionBit(d);
        step.removed = std::move(removed);
        const int baseFirst = rows ? 0 : 9, coverFirst = rows ? 9 : 0;
        forEachBit(base, [&](int b) {
            step.baseHouses.push_back(TByte(baseFirst + b));
            forEachBit(lines[b] & cover, [&](int c) { step.cells.push_back(TByte(cellOf(rows, b, c))); });
        });
        forEachBit(cover, [&](int c) { step.coverHouses.push_back(TByte(coverFirst + c)); });
        fins.forEach([&](int i) { step.fins.push_back(TByte(i)); });
        return true;
    }

    bool run()
    {
        for (int d = 1; d <= 9; ++d) {
            const TCellBits places = grid.cellsWith(d);
            if (knownToFindNothing(fishOf[shape][size], places))
                continue;
            for (const bool rows : {true, false}) {
                std::array<unsigned, 9> lines{};
                std::array<int, 9> pool{};
                int n = 0;
                const int most = shape == fsBasic ? size : size + 3;
                for (int b = 0; b < 9; ++b) {
                    lines[b] = grid.places(rows ? b : 9 + b, d);
                    if (placeCount(lines[b]) >= (shape == fsBasic ? 2 : 1) && placeCount(lines[b]) <= most)
                        pool[n++] = b;
                }
                bool found = false;
                forEachCombination(n, size, [&](unsigned chosen) {
                    if (found)
                        return;
                    unsigned base = 0, all = 0;
                    forEachBit(chosen, [&](int k) {
                        base |= 1u << pool[k];
                        all |= lines[pool[k]];
                    });
                    if (shape == fsBasic) {
                        found = placeCount(all) == size && tryCover(d, rows, base, lines, all);
                        return;
                    }
                    // the fins lie in one box, so the cover holds every place
                    // outside one third of the crosses, and some inside it
                    for (int third = 0; third < 3 && !found; ++third) {
                        const unsigned inside = all & (7u << (third * 3)), required = all & ~inside;
                        const int missing = size - placeCount(required);
                        if (missing < 0 || inside == 0)
                            continue;
                        std::array<int, 3> crosses{};
                        int m = 0;
                        forEachBit(inside, [&](int c) { crosses[m++] = c; });
                        forEachCombination(m, missing, [&](unsigned pick) {
                            unsigned cover = required;
                            forEachBit(pick, [&](int k) { cover |= 1u << crosses[k]; });
                            found = found || tryCover(d, rows, base, lines, cover);
                        });
                    }
                });
                if (found)
                    return true;
            }
            rememberFoundNothing(fishOf[shape][size], places);
        }
        return false;
    }
};

} // namespace

bool findFish(const TCandidateGrid &grid, int size, TFishShape shape, TStep &step)
{
    return TFishSearch{grid, size, shape, step}.run();
}

} // namespace sudoku
