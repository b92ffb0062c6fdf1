// The game's texts in the window's language. The game writes its level
// names and the analysis's explanations in the program's own English (the
// command-line tool prints them as they are), and so do the file routines
// and the picture reader their reasons; the window shows them through
// translated patterns, and gives every text it does not know unchanged.
#pragma once

#include "game/path.h"
#include "game/rating.h"

#include <QString>

#include <array>
#include <string>

namespace sudoku::ui {

// a text of the solving path or the hint, its shapes and the technique
// names translated ("hidden single: 7 can only go in row 3, column 5 within
// column 5"); under English the game's text byte for byte
QString phraseText(const TPhrase &phrase);
// the hint's three texts (THint::texts) in the window's language
std::array<QString, 3> hintTexts(const THint &hint);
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
