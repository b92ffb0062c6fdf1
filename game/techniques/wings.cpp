// Wings: a pivot cell and two pincers that force one digit, z, into one of
// the pincers, so cells seeing both lose z. XY-Wing: pivot xy, pincers xz
// and yz. XYZ-Wing: pivot xyz, pincers xz and yz; the cells must see the
// pivot too. W-Wing: two cells xy that do not see each other, joined by a
// strong link on x; one of them is y.
#include "game/techniques/digit_places.h"
#include "game/techniques/finders.h"

namespace sudoku {

namespace {

TNode node(int cell, int d) { return {TByte(d), 1, {TByte(cell), 0, 0}}; }

// the cells with exactly two candidates
TCellBits cellsWithTwo(const TCandidateGrid &grid)
{
    std::array<std::uint64_t, 2> w{};
    for (int i = 0; i < cellCount; ++i)
        w[std::size_t(i >> 6)] |= std::uint64_t(optionCount(grid.candidates(i)) == 2) << (i & 63);
    return {w[0], w[1]};
}

bool wing(const TCandidateGrid &grid, bool xyz, TStep &step)
{
    const TCellBits twoCandidates = cellsWithTwo(grid);
    for (int p = 0; p < cellCount; ++p) {
        const TOptionSet pivot = grid.candidates(p);
        if (optionCount(pivot) != (xyz ? 3 : 2))
            continue;
        // the peers that may be pincers, in the peers' order: two
        // candidates, one of them the pivot's (two for the XYZ-Wing), as
        // both pincers of a wing have
        std::array<TByte, peerCount> pincers{};
        int m = 0;
        (twoCandidates & TCellBits::peersOf(p)).forEach([&](int a) {
            const TOptionSet ca = grid.candidates(a);
            if (ca != pivot && optionCount(TOptionSet(ca & pivot)) == (xyz ? 2 : 1))
                pincers[std::size_t(m++)] = TByte(a);
        });
        for (int j = 0; j < m; ++j) {
            const TByte a = pincers[std::size_t(j)];
            const TOptionSet ca = grid.candidates(a);
            for (int k = j + 1; k < m; ++k) {
                const TByte b = pincers[std::size_t(k)];
                const TOptionSet cb = grid.candidates(b);
                if (cb == ca)
                    continue;
                const TOptionSet z = TOptionSet(ca & cb);
                if (!singleBit(z) || (xyz ? (ca | cb) != pivot : ((ca | cb) & ~z) != pivot || (z & pivot)))
                    continue;
                const int d = lowestBit(z);
                // the cells that see the pincers (and the pivot), none of them one
                TCellBits g = TCellBits::peersOf(a) & TCellBits::peersOf(b) & grid.cellsWith(d);
                if (xyz)
                    g = g & TCellBits::peersOf(p);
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
    const TDigitPlaces &known = digitPlaces(grid);
    // the cells with two candidates, lowest first
    std::array<TByte, cellCount> pairCells{};
    int m = 0;
    cellsWithTwo(grid).forEach([&](int i) { pairCells[std::size_t(m++)] = TByte(i); });
    for (int j = 0; j < m; ++j) {
        const int a = pairCells[std::size_t(j)];
        const TOptionSet pair = grid.candidates(a);
        for (int k = j + 1; k < m; ++k) {
            const int b = pairCells[std::size_t(k)];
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
                    const unsigned pl = known.places[x][h];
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
