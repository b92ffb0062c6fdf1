// The game's texts in the window's language. The game writes its level
// names and the analysis's explanations in the program's own English (the
// command-line tool prints them as they are), and so do the file routines
// and the picture reader their reasons; the window shows them through
// translated patterns, and gives every text it does not know unchanged.
#pragma once

#include "game/rating.h"

#include <QString>

#include <string>

namespace sudoku::ui {

// "easy" ... "beyond", "no solution", "several solutions"
QString levelText(TLevel level);
// a status text of the analysis ("row 4:  Fields[3] (field with single
// option)    next: <spacebar>; exit:<escape>", "game solved" ...)
QString analysisText(const std::string &english);
// why a file or a picture could not be read ("no such file", "no grid found")
QString reasonText(const QString &english);
// the start-up report of a puzzle file named on the command line that
// cannot be read: "Cannot read the puzzle file "NAME": REASON."
QString startupErrorText(const std::string &english);

} // namespace sudoku::ui
