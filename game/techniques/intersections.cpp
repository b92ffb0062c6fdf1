// Locked candidates: a digit of a box confined to one line of it leaves the
// rest of the line (pointing); a digit of a line confined to one box leaves
// the rest of the box (claiming).
#include "game/techniques/digit_memo.h"
#include "game/techniques/finders.h"

namespace sudoku {

bool findLockedCandidates(const TCandidateGrid &grid, bool pointing, TStep &step)
{
    const TTechnique kind = pointing ? tqPointing : tqClaiming;
    for (int d = 1; d <= 9; ++d) {
        const TCellBits places = grid.cellsWith(d);
        if (knownToFindNothing(kind, places))
            continue;
        for (int box = 18; box < houseCount; ++box) {
            if (grid.places(box, d) == 0)
                continue;
            for (const int line : linesThroughBox(box - 18)) {
                TCellBits inside, lineOnly, boxOnly;
                for (const TByte i : units.houses[line].cells)
                    if (grid.has(i, d))
                        (boxOf(i) == box - 18 ? inside : lineOnly).set(i);
                if (!inside.any())
                    continue;
                for (const TByte i : units.houses[box].cells)
                    if (grid.has(i, d) && !inside.test(i))
                        boxOnly.set(i);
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
