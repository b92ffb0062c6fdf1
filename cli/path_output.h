// The solving path and the hint as the tool prints them: one step a line
// in text, one object a puzzle in JSON.
#pragma once

#include "cli/batch_format.h"
#include "game/board.h"
#include "game/path.h"

#include <nlohmann/json.hpp>

#include <string>

namespace sudoku::cli {

// One step as JSON: technique, text, placed, removed and the pattern's
// parts, cells as {"row", "column"} from 1.
nlohmann::ordered_json stepJson(const TStep &step);
// The path of the puzzle made of the board's digits: its steps as text
// lines, the last saying how it ended, and as JSON fields ("steps").
TAnswer pathAnswer(const TBoard &board);
// The hardest technique of the puzzle's path, as its key ("x-wing"), or ""
// when the path is empty.
std::string hardestTechnique(const TBoard &board);
// The same for a puzzle known to have one solution or not.
std::string hardestTechnique(const TBoard &board, bool unique);

} // namespace sudoku::cli
