// The saved game as text: the game state, how it was shown, the puzzle
// file's name and the history, in a versioned line format that a person can
// read. The parser takes any bytes and either gives back a whole, valid game
// or says why not; it never throws.
//
//   sudoku-melvane saved game
//   version 1
//   mode 2                  1 new game, 2 play
//   cursor 13               0 for none
//   show-options 1
//   file puzzles/a.sdk      the rest of the line; \\ \n \r escaped
//   time 754000             milliseconds played (from version 2)
//   hints 2                 hints taken (from version 2)
//   collection 3 a.sdm      the place (from 0) in a file of several puzzles,
//                           escaped as file; "collection" alone for none
//                           (from version 2)
//   state 2 1 <cells>       solve state, counter, 81 cells
//   undo 2                  then as many state lines, oldest first
//   redo 0
//   end
//
// A cell is five characters: its kind (0 open, 1 given, 2 the player's),
// its digit, and its options as three hexadecimal digits, bit d for option
// d (000 to 3fe).
#pragma once

#include "game/game.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace sudoku {

// Version 1 lacks the time, the hints and the collection; it is read with
// none of them.
inline constexpr int savedGameVersion = 2;
// no saved game is larger: 10,000 steps each way at about 420 bytes
inline constexpr std::size_t largestSavedGame = 16 * 1024 * 1024;

enum TSavedGameError : TByte {
    sgNone = 0,
    sgNotSavedGame, // another kind of file, or nothing at all
    sgUnknownVersion,
    sgMalformed,    // a line that does not read, or a value out of range
    sgCutShort,     // ends before "end"
};

std::string savedGameText(const TSavedGame &game);
TSavedGameError parseSavedGame(std::string_view text, TSavedGame &game);
// Whether bytes may be the beginning of a saved game's text, nothing at all
// included: what a write that was cut off leaves behind.
bool startsLikeSavedGame(std::string_view bytes);

} // namespace sudoku
