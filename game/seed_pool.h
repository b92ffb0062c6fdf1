// The seed puzzles behind the fiendish and beyond levels. Digging a random
// grid practically never gives a puzzle that needs a deep trial, so these
// levels start from a small pool of such puzzles, selected from public
// collections by the program's own rating, and make every request a fresh
// puzzle from one of them.
#pragma once

#include "game/rating.h"

#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace sudoku {

struct TSeedPuzzle {
    std::string_view puzzle; // 81 characters, '.' for empty
    TLevel level;            // its rating when it was chosen
};

// The lines "PUZZLE WORD" of a pool's text, in order: the puzzle's 81
// characters and the word after them; '#' starts a comment line.
std::vector<std::pair<std::string_view, std::string_view>> poolLines(std::string_view text);

// the pool in file order
std::span<const TSeedPuzzle> seedPuzzles();

// whether the puzzle line is one of the seeds as they stand
bool isSeedPuzzle(std::string_view puzzle);

} // namespace sudoku
