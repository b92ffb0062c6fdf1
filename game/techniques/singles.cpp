// Full house, hidden single, naked single: the steps that place a digit
// with nothing more than one house or one cell to look at.
#include "game/techniques/finders.h"

namespace sudoku {

// Scans houses or cells in index order and stops at the first digit that can be placed. The
// finders share no state: each reads the grid and either fills the step and returns true, or
// returns false with the step untouched.
bool findFullHouse(const TCandidateGrid &grid, TStep &step)
{
    for (int h = 0; h < houseCount; ++h) {
        if (grid.openIn(h) != 1)
            continue;
        int open = -1;
        TOptionSet present = 0;
        for (const TByte i : units.houses[h].cells) {
            if (grid.digit(i) != 0)
                present |= optionBit(grid.digit(i));
            else
                open = i;
        }
        const TOptionSet missing = TOptionSet(allOptions & ~present);
        // A house that repeats a digit has more than one missing, and the open cell may have lost
        // the missing digit as a candidate; either way nothing is placed.
        if (singleBit(missing) && (grid.candidates(open) & missing)) {
            step.technique = tqFullHouse;
            step.placed = {{TByte(open), TByte(lowestBit(missing))}};
            step.baseHouses = {TByte(h)};
            return true;
        }
    }
    return false;
}

bool findHiddenSingle(const TCandidateGrid &grid, bool boxes, TStep &step)
{
    // boxes first, as players look; then rows and columns
    for (int h = boxes ? 18 : 0; h < (boxes ? houseCount : 18); ++h) {
        if (grid.openIn(h) == 0)
            continue; // filled: no candidates
        TOptionSet once = 0, twice = 0;
        for (const TByte i : units.houses[h].cells) {
            // twice must be updated before once takes in the cell, or each candidate would count
            // as its own repeat. Cells {1,2}, {2,3} and {2} give once {1,2,3} and twice {2},
            // leaving 1 and 3 lone.
            twice |= TOptionSet(once & grid.candidates(i));
            once |= grid.candidates(i);
        }
        const TOptionSet lone = TOptionSet(once & ~twice);
        if (lone == 0)
            continue;
        const int d = lowestBit(lone);
        for (const TByte i : units.houses[h].cells)
            if (grid.has(i, d)) {
                step.technique = boxes ? tqHiddenSingleBox : tqHiddenSingleLine;
                step.placed = {{i, TByte(d)}};
                step.baseHouses = {TByte(h)};
                return true;
            }
    }
    return false;
}

bool findNakedSingle(const TCandidateGrid &grid, TStep &step)
{
    // When several cells qualify, the lowest-numbered one wins.
    for (int i = 0; i < cellCount; ++i)
        if (grid.digit(i) == 0 && singleBit(grid.candidates(i))) {
            step.technique = tqNakedSingle;
            step.placed = {{TByte(i), TByte(lowestBit(grid.candidates(i)))}};
            step.cells = {TByte(i)};
            return true;
        }
    return false;
}

} // namespace sudoku
