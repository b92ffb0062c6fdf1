// Locked candidates: a digit of a box confined to one line of it leaves the
// rest of the line (pointing); a digit of a line confined to one box leaves
// the rest of the box (claiming).
#include "game/techniques/digit_memo.h"
#include "game/techniques/finders.h"

namespace sudoku {

namespace {

// each house's cells as a set
const auto houseCells = [] {
    std::array<TCellBits, houseCount> sets{};
    for (int h = 0; h < houseCount; ++h)
        for (const TByte i : units.houses[h].cells)
            sets[std::size_t(h)].set(i);
    return sets;
}();

} // namespace

bool findLockedCandidates(const TCandidateGrid &grid, bool pointing, TStep &step)
{
    const TTechnique kind = pointing ? tqPointing : tqClaiming;
    for (int d = 1; d <= 9; ++d) {
        const TCellBits places = grid.cellsWith(d);
        if (knownToFindNothing(kind, places))
            continue;
        for (int box = 18; box < houseCount; ++box) {
            const TCellBits inBox = places & houseCells[std::size_t(box)];
            if (!inBox.any())
                continue;
            for (const int line : linesThroughBox(box - 18)) {
                const TCellBits inLine = places & houseCells[std::size_t(line)];
                const TCellBits inside = inBox & inLine;
                if (!inside.any())
                    continue;
                const TCellBits lineOnly = inLine.without(inBox), boxOnly = inBox.without(inLine);
                // pointing: the box's places all in the line; claiming: the line's all in the box
                const TCellBits gone = pointing ? (boxOnly.any() ? TCellBits() : lineOnly)
                                                : (lineOnly.any() ? TCellBits() : boxOnly);
                if (!gone.any())
                    continue;
                step.technique = pointing ? tqPointing : tqClaiming;
                step.digits = optionBit(d);
                step.baseHouses = {TByte(pointing ? box : line)};
                step.coverHouses = {TByte(pointing ? line : box)};
                inside.forEach([&](int i) { step.cells.push_back(TByte(i)); });
                gone.forEach([&](int i) { step.removed.push_back({TByte(i), TByte(d)}); });
                return true;
            }
        }
        rememberFoundNothing(kind, places);
    }
    return false;
}

} // namespace sudoku
