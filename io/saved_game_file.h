// The saved game on disk (game/saved_game.h): read at start, written
// atomically after changes. A file that cannot be read is moved aside, so it
// is neither lost nor tried again.
#pragma once

#include "game/saved_game.h"

#include <QString>

namespace sudoku::io {

// where the window keeps its game: the user's data folder for the program
QString defaultSavedGamePath();

enum TResumeResult : TByte {
    rrNone = 0, // no saved game
    rrResumed,
    rrDamaged,  // unreadable: moved to damagedPath(path)
};

QString damagedPath(const QString &path);

TResumeResult readSavedGame(const QString &path, TSavedGame &game);
// creates the folder when needed; false when the game could not be written
bool writeSavedGame(const QString &path, const TSavedGame &game);

} // namespace sudoku::io
