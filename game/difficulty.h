// The difficulty score: one number from 1.0 to 12.0 that orders puzzles the
// way Sudoku Explainer's ratings do, players' most used scale. A walk over
// the puzzle with the technique library takes the easiest step at each
// point, in that rater's order, and the hardest step sets the score: its
// technique's rating, with the rater's steps for longer chains.
#pragma once

#include "game/board.h"
#include "game/techniques/step.h"

namespace sudoku {

inline constexpr double lowestScore = 1.0;
inline constexpr double highestScore = 12.0;

// The rating of one step on the published scale. Techniques the rater
// knows weigh its ratings; the others weigh what the rater needs for the
// same eliminations (a skyscraper is its shortest forcing X-chain). A
// pointing, claiming, hidden pair or triple that leaves a hidden single at
// once is `direct`, and rated lower.
double stepScore(const TStep &step, bool direct);

struct TScoreWalk {
    double hardest = lowestScore; // the heaviest step's score
    int heavySteps = 0;           // steps from the forcing chains up
    bool solved = false;
};

// The walk from the board's givens with every candidate they allow, on the
// puzzle's canonical form (game/canonical_form.h), so that it does not
// depend on how the puzzle is written; uniqueness techniques only for a
// puzzle with one solution.
TScoreWalk scoreWalk(const TBoard &board);
// The same for a puzzle already known to have one solution (`unique`) or
// not, without counting its solutions again.
TScoreWalk scoreWalk(const TBoard &board, bool unique);

} // namespace sudoku
