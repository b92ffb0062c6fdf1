// Wings: a pivot cell and two pincers that force one digit, z, into one of
// the pincers, so cells seeing both lose z. XY-Wing: pivot xy, pincers xz
// and yz. XYZ-Wing: pivot xyz, pincers xz and yz; the cells must see the
// pivot too. W-Wing: two cells xy that do not see each other, joined by a
// strong link on x; one of them is y.
#include "game/techniques/finders.h"

namespace sudoku {

namespace {

TNode node(int cell, int d) { return {TByte(d), 1, {TByte(cell), 0, 0}}; }

bool wing(const TCandidateGrid &grid, bool xyz, TStep &step)
{
    for (int p = 0; p < cellCount; ++p) {
        const TOptionSet pivot = grid.candidates(p);
        if (optionCount(pivot) != (xyz ? 3 : 2))
            continue;
        for (const TByte a : units.peers[p]) {
            const TOptionSet ca = grid.candidates(a);
            if (optionCount(ca) != 2 || ca == pivot || optionCount(TOptionSet(ca & pivot)) != (xyz ? 2 : 1))
                continue;
            for (const TByte b : units.peers[p]) {
                const TOptionSet cb = grid.candidates(b);
                if (b <= a || optionCount(cb) != 2 || cb == ca || cb == pivot)
                    continue;
                const TOptionSet z = TOptionSet(ca & cb);
                if (!singleBit(z) || (xyz ? (ca | cb) != pivot : ((ca | cb) & ~z) != pivot || (z & pivot)))
                    continue;
                const int d = lowestBit(z);
                TCellBits pattern;
                pattern.set(a);
                pattern.set(b);
                if (xyz)
                    pattern.set(p);
                TCellBits g = commonPeers(pattern) & grid.cellsWith(d);
                g.reset(p);
                if (!g.any())
                    continue;
                step.technique = xyz ? tqXYZWing : tqXYWing;
                step.digits = z;
                g.forEach([&](int i) { step.removed.push_back({TByte(i), TByte(d)}); });
                step.cells = {TByte(p), a, b};
                return true;
            }
        }
    }
    return false;
}

} // namespace

bool findXYWing(const TCandidateGrid &grid, TStep &step) { return wing(grid, false, step); }
bool findXYZWing(const TCandidateGrid &grid, TStep &step) { return wing(grid, true, step); }

bool findWWing(const TCandidateGrid &grid, TStep &step)
{
    for (int a = 0; a < cellCount; ++a) {
        const TOptionSet pair = grid.candidates(a);
        if (optionCount(pair) != 2)
            continue;
        for (int b = a + 1; b < cellCount; ++b) {
            if (grid.candidates(b) != pair || sees(a, b))
                continue;
            for (const int x : {lowestBit(pair), 31 - std::countl_zero(unsigned(pair))}) {
                const int y = lowestBit(TOptionSet(pair & ~optionBit(x)));
                TCellBits ends;
                ends.set(a);
                ends.set(b);
                const TCellBits gone = commonPeers(ends) & grid.cellsWith(y);
                if (!gone.any())
                    continue;
                for (int h = 0; h < houseCount; ++h) {
                    const unsigned pl = grid.places(h, x);
                    if (placeCount(pl) != 2)
                        continue;
                    const int p = units.houses[h].cells[lowestBit(pl)];
                    const int q = units.houses[h].cells[31 - std::countl_zero(pl)];
                    for (const bool flip : {false, true}) {
                        const int pa = flip ? q : p, pb = flip ? p : q;
                        if (pa == a || pa == b || pb == a || pb == b || !sees(pa, a) || !sees(pb, b))
                            continue;
                        step.technique = tqWWing;
                        step.digits = pair;
                        gone.forEach([&](int i) { step.removed.push_back({TByte(i), TByte(y)}); });
                        step.cells = {TByte(a), TByte(b)};
                        step.baseHouses = {TByte(h)};
                        step.links = {{node(a, x), node(pa, x), false},
                                      {node(pa, x), node(pb, x), true},
                                      {node(pb, x), node(b, x), false}};
                        return true;
                    }
                }
            }
        }
    }
    return false;
}

} // namespace sudoku
