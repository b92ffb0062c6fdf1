// Forcing chains and the trial. A cell forcing chain follows each candidate
// of a cell (a house forcing chain: each place of a digit in a house) with
// the singles it leaves; what every branch places or removes holds. The
// trial follows one candidate: when its singles run into a contradiction,
// the candidate goes. When no candidate does that, the trial asks the
// search whether a candidate leaves the grid any solution, so that every
// puzzle with a solution gets a path.
#include "game/techniques/finders.h"

#include <vector>

namespace sudoku {

namespace {

struct TBranch {
    TCandidateGrid grid;
    bool holds = true; // no contradiction
    int length = 0;    // the singles it placed
};

TBranch follow(const TCandidateGrid &grid, int cell, int d)
{
    TBranch b{grid};
    b.grid.place(cell, d);
    const int before = b.grid.emptyCount();
    b.holds = propagateSingles(b.grid);
    b.length = before - b.grid.emptyCount() + 1;
    return b;
}

// What all branches that hold agree on; false when they agree on nothing.
bool agreement(const TCandidateGrid &grid, const std::vector<TBranch> &branches, TStep &step)
{
    int open = 0, longest = 0;
    for (const TBranch &b : branches)
        if (b.holds) {
            ++open;
            longest = std::max(longest, b.length);
        }
    if (open == 0)
        return false;
    for (int i = 0; i < cellCount; ++i) {
        if (grid.digit(i) != 0)
            continue;
        int placed = -1;
        TOptionSet kept = 0;
        for (const TBranch &b : branches) {
            if (!b.holds)
                continue;
            const int d = b.grid.digit(i);
            placed = placed == -1 ? d : (placed == d ? d : 0);
            kept |= d != 0 ? optionBit(d) : b.grid.candidates(i);
        }
        if (placed > 0) {
            step.placed = {{TByte(i), TByte(placed)}};
            step.removed.clear();
            break;
        }
        forEachBit(grid.candidates(i) & ~kept, [&](int d) { step.removed.push_back({TByte(i), TByte(d)}); });
    }
    step.difficulty = chainLengthBonus(longest); // added to the base below
    return !step.placed.empty() || !step.removed.empty();
}

} // namespace

bool findForcingChain(const TCandidateGrid &grid, bool houses, TStep &step)
{
    std::vector<TBranch> branches;
    for (int fewest = 2; fewest <= 3; ++fewest) {
        if (!houses) {
            for (int i = 0; i < cellCount; ++i) {
                if (grid.digit(i) != 0 || optionCount(grid.candidates(i)) != fewest)
                    continue;
                branches.clear();
                forEachBit(grid.candidates(i), [&](int d) { branches.push_back(follow(grid, i, d)); });
                step = TStep{};
                if (agreement(grid, branches, step)) {
                    step.technique = tqCellForcingChain;
                    step.cells = {TByte(i)};
                    return true;
                }
            }
            continue;
        }
        for (int h = 0; h < houseCount; ++h)
            for (int d = 1; d <= 9; ++d) {
                const unsigned p = grid.places(h, d);
                if (placeCount(p) != fewest)
                    continue;
                branches.clear();
                forEachBit(p, [&](int k) { branches.push_back(follow(grid, units.houses[h].cells[k], d)); });
                step = TStep{};
                if (agreement(grid, branches, step)) {
                    step.technique = tqHouseForcingChain;
                    step.digits = optionBit(d);
                    step.baseHouses = {TByte(h)};
                    return true;
                }
            }
    }
    step = TStep{};
    return false;
}

bool findTrial(const TCandidateGrid &grid, TStep &step)
{
    for (int fewest = 2; fewest <= 9; ++fewest)
        for (int i = 0; i < cellCount; ++i) {
            if (grid.digit(i) != 0 || optionCount(grid.candidates(i)) != fewest)
                continue;
            bool found = false;
            forEachBit(grid.candidates(i), [&](int d) {
                if (!found && !follow(grid, i, d).holds) {
                    found = true;
                    step.technique = tqTrial;
                    step.removed = {{TByte(i), TByte(d)}};
                    step.cells = {TByte(i)};
                }
            });
            if (found)
                return true;
        }
    // no contradiction from singles: ask the search
    TCandidateGrid solution;
    if (countSolutions(grid, 1, &solution) == 0)
        return false;
    for (int i = 0; i < cellCount; ++i) {
        if (grid.digit(i) != 0 || optionCount(grid.candidates(i)) < 2)
            continue;
        bool found = false;
        forEachBit(grid.candidates(i), [&](int d) {
            if (found || d == solution.digit(i))
                return;
            TCandidateGrid tried = grid;
            tried.place(i, d);
            if (countSolutions(tried, 1) == 0) {
                found = true;
                step.technique = tqTrial;
                step.removed = {{TByte(i), TByte(d)}};
                step.cells = {TByte(i)};
                step.difficulty = 1.0; // deeper than singles
            }
        });
        if (found)
            return true;
    }
    // several solutions, every candidate in one of them: take the first solution's digit
    for (int i = 0; i < cellCount; ++i)
        if (grid.digit(i) == 0) {
            step.technique = tqTrial;
            step.placed = {{TByte(i), TByte(solution.digit(i))}};
            step.cells = {TByte(i)};
            step.difficulty = 1.0;
            return true;
        }
    return false;
}

} // namespace sudoku
