// A puzzle's canonical form: the least of all the ways of writing it down
// that the moves of game/transform.h give. Every way of writing a puzzle has
// the same canonical form, so what is worked out on it (the difficulty
// score's walk) does not depend on how the puzzle was written.
#pragma once

#include "game/board.h"
#include "game/transform.h"

namespace sudoku {

struct TCanonicalForm {
    TBoard board;         // the board moved
    TTransform transform; // the move that gives it
};

// The order: first the pattern of the filled cells, read row by row, an
// empty cell before a filled one; then, among the moves with the least
// pattern, the digits of the filled cells in the same order, relabelled
// 1, 2, 3 ... as they first appear. Found row by row, a prefix of rows that
// is already larger than the best one is dropped at once.
TCanonicalForm canonicalForm(const TBoard &board);

} // namespace sudoku
