// Practice puzzles: puzzles whose solving path needs one technique and
// nothing harder, for a player who wants to learn it.
#pragma once

#include "game/generator.h"
#include "game/techniques/step.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace sudoku {

// The technique of a key ("x-wing"; "hidden-single" names both kinds).
std::optional<TTechnique> techniqueFromKey(std::string_view key);

// The technique a puzzle practises: the hardest of its path in the
// library's order, a hidden single of a box counted as one of a line.
// Nothing when the path does not end solved.
std::optional<TTechnique> practisedTechnique(const TBoard &board);

// Whether practice puzzles of `t` can be made: dug from random grids for
// the techniques a dug grid often ends needing, made from the seed puzzles
// of the practice pool for the others (none for the trial).
bool canPractise(TTechnique t);
bool practisedByDigging(TTechnique t);
// the pool's seed puzzles of `t` (81 characters, '.' empty), in file order
std::vector<std::string_view> practiceSeeds(TTechnique t);

// A puzzle with one solution whose path's hardest technique is `t`. The
// same seed gives the same puzzle on every machine. Empty when `cancel`
// becomes true or `tries` solution grids or moved seeds gave none.
std::optional<TGenerated> generatePractice(TTechnique t, std::uint64_t seed, const std::atomic<bool> *cancel = nullptr,
                                           int tries = 1 << 30);

} // namespace sudoku
