// The saved game on disk (game/saved_game.h): read at start, written
// atomically after changes. A file that cannot be read is moved aside, so it
// is neither lost nor tried again.
#pragma once

#include "game/puzzle_format.h"
#include "game/saved_game.h"

#include <QString>

namespace sudoku::io {

// where the window keeps its game: the user's data folder for the program
QString defaultSavedGamePath();

enum TResumeResult : TByte {
    rrNone = 0, // no saved game
    rrResumed,
    rrDamaged,  // unreadable: moved aside (see damagedPath)
};

// The names a damaged game is put aside under, the first one free in
// turn: saved-game.damaged, saved-game.damaged.1, saved-game.damaged.2 ...
// so that an older one is never replaced.
QString damagedPath(const QString &path, int number = 0);

// On rrDamaged, `putAsideAs` (when given) is the path the file was moved to,
// or empty when it could not be moved.
TResumeResult readSavedGame(const QString &path, TSavedGame &game, QString *putAsideAs = nullptr);
// creates the folder when needed; false when the game could not be
// written, with the reason in `failure` when given
bool writeSavedGame(const QString &path, const TSavedGame &game, TFileStatus *failure = nullptr);

// Removes what writes of the saved game that were cut off by a kill left
// beside it: temporary files of its own names (saved-game.XXXXXX) that hold
// the start of a saved game or nothing. Only while no write can run.
void removeCutOffWrites(const QString &path);

} // namespace sudoku::io
