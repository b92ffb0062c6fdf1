// Puzzles at a level, each rated by the program's own analysis. Easy,
// medium and hard: a random solution grid, givens taken away in pairs
// (180-degree symmetry, as newspapers print them) as long as the solution
// stays unique. Fiendish and beyond: a seed puzzle of the built-in pool
// (game/seed_pool.h), moved by a random transformation and changed in its
// givens; their givens are not symmetric.
#pragma once

#include "game/board.h"
#include "game/rating.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>

namespace sudoku {

class TDraw;

struct TGenerated {
    TBoard board; // the givens, options computed
    TRating rating;
};

// A random complete grid, by cell number 1..81: cells in order, digits in a
// random order each.
std::array<TByte, 82> solutionGrid(TDraw &draw);

// Every level of a puzzle with one solution, easy to beyond.
bool canGenerate(TLevel level);

// A puzzle with exactly one solution whose rating has `level`. The same seed
// gives the same puzzle on every machine. Empty when `cancel` becomes true
// or the level cannot be generated. `symmetric` is for the dug levels only.
std::optional<TGenerated> generate(TLevel level, std::uint64_t seed, bool symmetric = true,
                                   const std::atomic<bool> *cancel = nullptr);

} // namespace sudoku
