// The finders, one family a file. Each looks for the first instance of its
// technique on the grid and fills `step` with it; false when there is none.
// An instance that removes and places nothing is not one.
#pragma once

#include "game/techniques/candidate_grid.h"
#include "game/techniques/step.h"

#include <optional>

namespace sudoku {

// singles.cpp
bool findFullHouse(const TCandidateGrid &grid, TStep &step);
bool findHiddenSingle(const TCandidateGrid &grid, bool boxes, TStep &step);
bool findNakedSingle(const TCandidateGrid &grid, TStep &step);
// intersections.cpp
bool findLockedCandidates(const TCandidateGrid &grid, bool pointing, TStep &step);
// subsets.cpp
bool findNakedSubset(const TCandidateGrid &grid, int size, TStep &step);
bool findHiddenSubset(const TCandidateGrid &grid, int size, TStep &step);
// fish.cpp: basic (no fins), finned or sashimi
enum TFishShape : TByte { fsBasic, fsFinned, fsSashimi };
bool findFish(const TCandidateGrid &grid, int size, TFishShape shape, TStep &step);
// single_digit.cpp
bool findTurbotShape(const TCandidateGrid &grid, TTechnique which, TStep &step);
bool findEmptyRectangle(const TCandidateGrid &grid, TStep &step);
// wings.cpp
bool findXYWing(const TCandidateGrid &grid, TStep &step);
bool findXYZWing(const TCandidateGrid &grid, TStep &step);
bool findWWing(const TCandidateGrid &grid, TStep &step);
// uniqueness.cpp
bool findUniqueRectangle(const TCandidateGrid &grid, int type, TStep &step);
bool findBug1(const TCandidateGrid &grid, TStep &step);
// chains.cpp
bool findChain(const TCandidateGrid &grid, TTechnique which, TStep &step);
// cycles.cpp
bool findXCycle(const TCandidateGrid &grid, TStep &step);
// als.cpp
bool findAlsXZ(const TCandidateGrid &grid, TStep &step);
// forcing.cpp
bool findForcingChain(const TCandidateGrid &grid, bool houses, TStep &step);
bool findTrial(const TCandidateGrid &grid, TStep &step);

// The next step of the path: the first technique, in order of difficulty,
// that finds one. Uniqueness techniques only when `unique` (the puzzle is
// known to have one solution). Nothing on a solved grid, or one without
// any step (a grid with no solution may have none).
std::optional<TStep> nextStep(const TCandidateGrid &grid, bool unique);
// The first step of one technique, whatever easier ones there are.
std::optional<TStep> findTechnique(const TCandidateGrid &grid, TTechnique t);

} // namespace sudoku
