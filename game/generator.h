// Puzzles at a level: a random solution grid, givens taken away in pairs
// (180-degree symmetry, as newspapers print them) as long as the solution
// stays unique, and the result rated by the program's own analysis.
#pragma once

#include "game/board.h"
#include "game/rating.h"

#include <atomic>
#include <cstdint>
#include <optional>

namespace sudoku {

struct TGenerated {
    TBoard board; // the givens, options computed
    TRating rating;
};

// Easy, medium and hard. Fiendish puzzles (a trial at depth 2 or more) are
// so rare among the puzzles that digging gives that no seed finds one in a
// reasonable time, so they are not offered.
bool canGenerate(TLevel level);

// A puzzle with exactly one solution whose rating has `level`. The same seed
// gives the same puzzle on every machine. Empty when `cancel` becomes true
// or the level cannot be generated.
std::optional<TGenerated> generate(TLevel level, std::uint64_t seed, bool symmetric = true,
                                   const std::atomic<bool> *cancel = nullptr);

} // namespace sudoku
