// The solving path: the steps a player can take from a puzzle to its
// solution, easiest technique first at every step, each with a plain text;
// and the hint, the path's first step from the board as the player has it.
#pragma once

#include "game/board.h"
#include "game/phrase.h"
#include "game/techniques/candidate_grid.h"
#include "game/techniques/step.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace sudoku {

struct TPath {
    std::vector<TStep> steps;
    bool solved = false; // the path ends with every cell filled
    bool unique = false; // the puzzle has exactly one solution
};

// Applies a step: its placements and its removals.
void applyStep(TCandidateGrid &grid, const TStep &step);

// The path from the grid as it stands; uniqueness techniques only when
// `unique`. Stops when the grid is solved or no step is found.
TPath solvingPath(TCandidateGrid grid, bool unique);
// The path from the board's digits, with every candidate they allow.
TPath puzzlePath(const TBoard &board);
// The same for a puzzle already known to have one solution (`unique`) or
// not, without counting its solutions again.
TPath puzzlePath(const TBoard &board, bool unique);
// The hardest step of a path (the first of the hardest), or nothing for
// an empty path.
const TStep *hardestStep(const TPath &path);

// "row 3, column 5"; "row 3", "column 5", "box 4"
std::string cellName(int cell);
std::string houseName(int house);
// The step for the player: "hidden single: 7 can only go in row 3, column 5
// within column 5".
std::string stepText(const TStep &step);
// What the step does: "put 7 in row 3, column 5", "remove 4 from ...".
std::string appliedText(const TStep &step);
// The same as phrases, for a window to say in its language; their English
// is the texts above.
TPhrase techniquePhrase(TTechnique t);
TPhrase stepPhrase(const TStep &step);
TPhrase appliedPhrase(const TStep &step);
// The hint's first text: "hint: a hidden single in row 3".
TPhrase hintPhrase(const TStep &step);

// The hint on the board as the player has it: three texts, one for each
// press (the technique and where to look, the whole step, what is applied),
// and the step. A wrong digit of the player's comes first: then the step
// removes that digit and marks its cell.
struct THint {
    std::array<std::string, 3> texts;
    std::array<TPhrase, 3> phrases; // the texts as phrases
    std::optional<TStep> step;
    int wrongCell = -1; // 0..80, or -1
};
THint hintFor(const TBoard &board);

} // namespace sudoku
