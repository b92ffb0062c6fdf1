// Patterns of one digit built from strong links (houses where the digit has
// exactly two places). Two strong links whose ends a1 and b1 see each other:
// one of the far ends a2, b2 holds the digit, so cells seeing both lose it.
// Skyscraper: two parallel lines joined along a crossing line; two-string
// kite: a row and a column joined in a box; turbot fish: any other joint.
// Empty rectangle: a box whose places lie on one row and one column of it,
// with a strong link outside.
#include "game/techniques/digit_memo.h"
#include "game/techniques/digit_places.h"
#include "game/techniques/finders.h"

namespace sudoku {

namespace {

struct TStrongLink {
    TByte a, b, house;
};

int strongLinks(const TDigitPlaces &known, int d, std::array<TStrongLink, houseCount> &links)
{
    int n = 0;
    for (int h = 0; h < houseCount; ++h) {
        const unsigned p = known.places[d][h];
        if (placeCount(p) == 2)
            links[n++] = {units.houses[h].cells[lowestBit(p)], units.houses[h].cells[31 - std::countl_zero(p)],
                          TByte(h)};
    }
    return n;
}

TNode node(int cell, int d) { return {TByte(d), 1, {TByte(cell), 0, 0}}; }

TTechnique shapeOf(const TStrongLink &l1, int a1, const TStrongLink &l2, int b1)
{
    const int k1 = units.houses[l1.house].kind, k2 = units.houses[l2.house].kind;
    if (k1 != hkBox && k1 == k2 && (k1 == hkRow ? columnOf(a1) == columnOf(b1) : rowOf(a1) == rowOf(b1)))
        return tqSkyscraper;
    if (k1 != hkBox && k2 != hkBox && k1 != k2 && boxOf(a1) == boxOf(b1))
        return tqTwoStringKite;
    return tqTurbotFish;
}

} // namespace

bool findTurbotShape(const TCandidateGrid &grid, TTechnique which, TStep &step)
{
    constexpr std::array<TTechnique, 3> shapes{tqSkyscraper, tqTwoStringKite, tqTurbotFish};
    const TDigitPlaces &known = digitPlaces(grid);
    std::array<TStrongLink, houseCount> links{};
    for (int d = 1; d <= 9; ++d) {
        const TCellBits holders = grid.cellsWith(d);
        if (knownToFindNothing(which, holders))
            continue;
        const int n = strongLinks(known, d, links);
        // the houses of each link's ends: links whose ends share none cannot meet
        std::array<THouseSet, houseCount> reach{};
        for (int x = 0; x < n; ++x)
            reach[x] = units.houseSetOf[links[x].a] | units.houseSetOf[links[x].b];
        // the three shapes go through the same pairs of links: the shapes
        // met on the way, so that a digit that has none of them is known
        unsigned met = 0;
        for (int x = 0; x < n; ++x)
            for (int y = x + 1; y < n; ++y) {
                if (!(reach[x] & reach[y]))
                    continue;
                for (int e = 0; e < 4; ++e) {
                    const TStrongLink &l1 = links[x], &l2 = links[y];
                    const int a1 = e & 1 ? l1.b : l1.a, a2 = e & 1 ? l1.a : l1.b;
                    const int b1 = e & 2 ? l2.b : l2.a, b2 = e & 2 ? l2.a : l2.b;
                    if (a1 == b1 || a1 == b2 || a2 == b1 || a2 == b2 || !sees(a1, b1) || sees(a2, b2))
                        continue;
                    const TTechnique shape = shapeOf(l1, a1, l2, b1);
                    const unsigned shapeBit = shape == tqSkyscraper ? 1u : shape == tqTwoStringKite ? 2u : 4u;
                    if (shape != which && (met & shapeBit))
                        continue;
                    TCellBits ends;
                    ends.set(a2);
                    ends.set(b2);
                    TCellBits gone = commonPeers(ends) & holders;
                    gone.reset(a1);
                    gone.reset(b1);
                    if (!gone.any())
                        continue;
                    if (shape != which) {
                        met |= shapeBit;
                        continue;
                    }
                    step.technique = which;
                    step.digits = optionBit(d);
                    gone.forEach([&](int i) { step.removed.push_back({TByte(i), TByte(d)}); });
                    step.cells = {TByte(a2), TByte(a1), TByte(b1), TByte(b2)};
                    step.baseHouses = {l1.house, l2.house};
                    step.links = {{node(a2, d), node(a1, d), true},
                                  {node(a1, d), node(b1, d), false},
                                  {node(b1, d), node(b2, d), true}};
                    return true;
                }
            }
        for (int k = 0; k < 3; ++k)
            if (shapes[k] == which || !(met >> k & 1))
                rememberFoundNothing(shapes[k], holders);
    }
    return false;
}

bool findEmptyRectangle(const TCandidateGrid &grid, TStep &step)
{
    const TDigitPlaces &known = digitPlaces(grid);
    std::array<TStrongLink, houseCount> links{};
    for (int d = 1; d <= 9; ++d) {
        const TCellBits holders = grid.cellsWith(d);
        if (knownToFindNothing(tqEmptyRectangle, holders))
            continue;
        const int n = strongLinks(known, d, links);
        for (int box = 0; box < 9; ++box) {
            const unsigned p = known.places[d][18 + box];
            if (placeCount(p) < 2)
                continue;
            for (int lr = 0; lr < 3; ++lr)
                for (int lc = 0; lc < 3; ++lc) {
                    // the box's places on row lr and column lc of it, with some off the crossing cell
                    const unsigned rowPart = 7u << (lr * 3), colPart = (1u | 8u | 64u) << lc;
                    const unsigned centre = 1u << (lr * 3 + lc);
                    if ((p & ~(rowPart | colPart)) || !(p & rowPart & ~centre) || !(p & colPart & ~centre))
                        continue;
                    const int r = box / 3 * 3 + lr, c = box % 3 * 3 + lc;
                    for (int k = 0; k < n; ++k) {
                        const TStrongLink &l = links[k];
                        const int kind = units.houses[l.house].kind;
                        if (kind == hkBox)
                            continue;
                        for (const bool flip : {false, true}) {
                            const int near = flip ? l.b : l.a, far = flip ? l.a : l.b;
                            if (boxOf(near) == box || boxOf(far) == box)
                                continue;
                            // a column link meets the rectangle's row, a row link its column
                            const bool column = kind == hkColumn;
                            if (column ? rowOf(near) != r : columnOf(near) != c)
                                continue;
                            const int target = column ? rowOf(far) * 9 + c : r * 9 + columnOf(far);
                            if (boxOf(target) == box || !holders.test(target) || target == far)
                                continue;
                            step.technique = tqEmptyRectangle;
                            step.digits = optionBit(d);
                            step.removed = {{TByte(target), TByte(d)}};
                            step.baseHouses = {TByte(18 + box)};
                            step.coverHouses = {TByte(r), TByte(9 + c)};
                            forEachBit(p, [&](int q) { step.cells.push_back(units.houses[18 + box].cells[q]); });
                            step.cells.push_back(TByte(near));
                            step.cells.push_back(TByte(far));
                            step.links = {{node(far, d), node(near, d), true}};
                            return true;
                        }
                    }
                }
        }
        rememberFoundNothing(tqEmptyRectangle, holders);
    }
    return false;
}

} // namespace sudoku
