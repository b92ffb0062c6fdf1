// Practice puzzles: puzzles whose solving path needs one technique and
// nothing harder, for a player who wants to learn it.
#pragma once

#include "game/generator.h"
#include "game/techniques/step.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string_view>

namespace sudoku {

// The technique of a key ("x-wing"; "hidden-single" names both kinds).
std::optional<TTechnique> techniqueFromKey(std::string_view key);

// A puzzle with one solution whose path's hardest technique is `t`. The
// same seed gives the same puzzle on every machine. Empty when `cancel`
// becomes true or `tries` solution grids gave none.
std::optional<TGenerated> generatePractice(TTechnique t, std::uint64_t seed, const std::atomic<bool> *cancel = nullptr,
                                           int tries = 1 << 30);

} // namespace sudoku
