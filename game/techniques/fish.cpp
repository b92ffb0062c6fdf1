// Fish: a digit whose places in `size` base lines (rows or columns) lie in
// `size` cover lines of the other direction leaves the rest of the cover
// lines. Finned: some places of the base lines (the fins, all in one box)
// lie outside the cover lines; then only the cells of the cover lines that
// also see the fins lose the digit. Sashimi: a finned fish that would be
// degenerate without its fins (a base line with one place in the cover).
//
// The search works on bit sets of lines: the places of the digit on each
// base line, as 9 bits over the cross lines. Most grids hold no fish, so
// the tests that reject a choice come first and cost a few bit operations.
#include "game/techniques/digit_memo.h"
#include "game/techniques/digit_places.h"
#include "game/techniques/finders.h"

#include <algorithm>

namespace sudoku {

namespace {

constexpr TTechnique fishOf[3][5] = {
    {tqCount, tqCount, tqXWing, tqSwordfish, tqJellyfish},
    {tqCount, tqCount, tqFinnedXWing, tqFinnedSwordfish, tqFinnedJellyfish},
    {tqCount, tqCount, tqSashimiXWing, tqSashimiSwordfish, tqSashimiJellyfish},
};

constexpr unsigned thirdOf(int line) { return 7u << (line / 3 * 3); }

// for a set of cross lines: the fewest of them outside one third
constexpr auto fewestOutsideAThird = [] {
    std::array<TByte, 512> table{};
    for (unsigned all = 0; all < 512; ++all)
        table[all] = TByte(placeCount(all) - std::max({placeCount(all & 7u), placeCount(all & 56u), placeCount(all & 448u)}));
    return table;
}();

struct TFishSearch {
    const TCandidateGrid &grid;
    int size;
    TFishShape shape;
    TStep &step;

    int d = 0;
    bool rows = true;
    std::array<unsigned, 9> lines{}; // base line -> the cross lines holding d
    std::array<int, 9> pool{};       // the base lines that may take part
    int n = 0;
    // a finned search met a fish of the other finned shape (sashimi for a
    // finned search, finned for a sashimi one) on this digit
    bool otherShapeSeen = false;

    // cell at base line b, cross line c
    static int cellOf(bool rows, int b, int c) { return rows ? b * 9 + c : c * 9 + b; }

    // Fills the step of the fish on these base and cover lines, known to be one.
    void fill(unsigned base, unsigned cover)
    {
        TCellBits fins;
        forEachBit(base, [&](int b) { forEachBit(lines[b] & ~cover, [&](int c) { fins.set(cellOf(rows, b, c)); }); });
        const int finBox = fins.any() ? boxOf(fins.first()) : -1;
        forEachBit(cover, [&](int c) {
            for (int b = 0; b < 9; ++b) {
                const int i = cellOf(rows, b, c);
                if ((base >> b & 1) || !(lines[b] >> c & 1) || (finBox >= 0 && boxOf(i) != finBox))
                    continue;
                step.removed.push_back({TByte(i), TByte(d)});
            }
        });
        step.technique = fishOf[shape][size];
        step.digits = optionBit(d);
        const int baseFirst = rows ? 0 : 9, coverFirst = rows ? 9 : 0;
        forEachBit(base, [&](int b) {
            step.baseHouses.push_back(TByte(baseFirst + b));
            forEachBit(lines[b] & cover, [&](int c) { step.cells.push_back(TByte(cellOf(rows, b, c))); });
        });
        forEachBit(cover, [&](int c) { step.coverHouses.push_back(TByte(coverFirst + c)); });
        fins.forEach([&](int i) { step.fins.push_back(TByte(i)); });
    }

    // A basic fish: the base lines' places lie in exactly `size` cross
    // lines, and some other base line has a place in them to lose.
    bool tryBasic(unsigned base, unsigned all)
    {
        if (placeCount(all) != size)
            return false;
        for (int b = 0; b < 9; ++b)
            if (!(base >> b & 1) && (lines[b] & all)) {
                fill(base, all);
                return true;
            }
        return false;
    }

    // The shape of the fish whose cover is every place of the base outside
    // one third of the cross lines (`inside` holds the places in it) and the
    // cross lines `pick` of that third; fsBasic when it is none. The fins,
    // the places in `inside` off the pick, must lie in one third of the
    // base lines too, and a line of that third off the base must have a
    // place in a picked cross line: the cells that see the fins.
    TFishShape shapeOf(unsigned base, unsigned required, unsigned inside, unsigned pick) const
    {
        const unsigned finCrosses = inside & ~pick, cover = required | pick;
        unsigned finBases = 0;
        bool degenerate = false;
        forEachBit(base, [&](int b) {
            finBases |= (lines[b] & finCrosses) ? 1u << b : 0;
            degenerate = degenerate || placeCount(lines[b] & cover) < 2;
        });
        const unsigned baseThird = thirdOf(lowestBit(finBases));
        if (finBases & ~baseThird)
            return fsBasic;
        bool removes = false;
        forEachBit(baseThird & ~base, [&](int b) { removes = removes || (lines[b] & pick); });
        if (!removes)
            return fsBasic;
        return degenerate ? fsSashimi : fsFinned;
    }

    bool tryFinned(unsigned base, unsigned all)
    {
        // the fins lie in one box, so the cover holds every place outside
        // one third of the crosses, and some but not all inside it: there
        // are more places than covers
        if (placeCount(all) <= size)
            return false;
        for (int third = 0; third < 3; ++third) {
            const unsigned inside = all & (7u << (third * 3)), required = all & ~inside;
            const int missing = size - placeCount(required);
            if (missing < 1 || placeCount(inside) <= missing)
                continue;
            // the picks of `missing` crosses of the third, in increasing order
            for (unsigned pick = (0u - inside) & inside; pick != 0; pick = (pick - inside) & inside) {
                if (placeCount(pick) != missing)
                    continue;
                const TFishShape s = shapeOf(base, required, inside, pick);
                if (s == shape) {
                    fill(base, required | pick);
                    return true;
                }
                otherShapeSeen = otherShapeSeen || s != fsBasic;
            }
        }
        return false;
    }

    // Can lines whose places fill the cross lines `all` take part in a fish?
    // More lines only add places.
    bool mayHold(unsigned all) const
    {
        if (shape == fsBasic)
            return placeCount(all) <= size;
        // the places outside the fins' third need fewer than `size` covers
        return fewestOutsideAThird[all] < size;
    }

    // The choices of k more base lines among pool[0..below), in the order
    // of their bit sets (the last line chosen first), pruned where the
    // lines chosen cannot be part of a fish.
    bool choose(int k, int below, unsigned base, unsigned all)
    {
        if (k == 0)
            return shape == fsBasic ? tryBasic(base, all) : tryFinned(base, all);
        for (int e = k - 1; e < below; ++e) {
            const unsigned more = all | lines[pool[e]];
            if (mayHold(more) && choose(k - 1, e, base | 1u << pool[e], more))
                return true;
        }
        return false;
    }

    bool run()
    {
        const TTechnique own = fishOf[shape][size];
        const TTechnique other = shape == fsBasic ? tqCount : fishOf[shape == fsFinned ? fsSashimi : fsFinned][size];
        const TDigitPlaces &known = digitPlaces(grid);
        for (d = 1; d <= 9; ++d) {
            const TCellBits places = grid.cellsWith(d);
            if (knownToFindNothing(own, places))
                continue;
            otherShapeSeen = false;
            for (const bool r : {true, false}) {
                rows = r;
                std::copy_n(known.places[d].begin() + (rows ? 0 : 9), 9, lines.begin());
                n = 0;
                const int fewest = shape == fsBasic ? 2 : 1, most = shape == fsBasic ? size : size + 3;
                for (int b = 0; b < 9; ++b)
                    if (placeCount(lines[b]) >= fewest && placeCount(lines[b]) <= most)
                        pool[n++] = b;
                if (choose(size, n, 0, 0))
                    return true;
            }
            rememberFoundNothing(own, places);
            // both finned shapes go through the same covers: this digit's
            // places hold neither
            if (other != tqCount && !otherShapeSeen)
                rememberFoundNothing(other, places);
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
