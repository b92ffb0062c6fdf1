// The puzzle files of the window: reading and writing them under names as
// Qt gives them, and open and save through the dialogs. The dialogs' words
// (dialog_settings.h), the last file and folder (recent_files.h) and the
// command line (command_line_puzzle.h) are each a piece of their own. No
// widgets: the file name comes in through TFileDialogs.
#pragma once

#include "game/board.h"
#include "game/puzzle_format.h"
#include "io/command_line_puzzle.h"
#include "io/dialog_settings.h"
#include "io/recent_files.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace sudoku::io {

// frPicture: a picture was chosen, for the caller to read
enum TFileResult : std::uint8_t { frCancelled = 0, frDone = 1, frFailed = 2, frPicture = 3 };

// The puzzle files of the game library (game/puzzle_format.h) under names
// as Qt gives them: reading refuses anything but a regular file without
// waiting on it; writing goes through a temporary file beside the target and
// refuses a target that is no regular file or that nobody may write.
TFileStatus readPuzzleFile(const QString &path, TGameRecord &record);
bool writePuzzleFile(const QString &path, const TGameRecord &record);

// The puzzles of a text collection (game/puzzle_collection.h), in order,
// its refused places left out; a puzzle file gives none. None: `reason`
// says why, for messages (the file's status, or the first refusal with its
// line).
std::vector<TBoard> readPuzzleCollection(const QString &path, QString *reason = nullptr);
// A file that could be read but holds no puzzle record may be a text
// collection; one that could not be read is not tried again.
inline bool mayBeCollection(TFileStatus status) { return status == feTooShort || status == feNotPuzzle; }

class TPuzzleFiles {
public:
    // arguments as the program got them: argument 0 is the program file
    explicit TPuzzleFiles(QStringList arguments) : commandLine_(std::move(arguments)) {}

    TFileResult savePuzzle(const TBoard &board, TFileDialogs &dialogs);
    // A puzzle file is read as ever; any other file as a text collection,
    // whose first puzzle goes to `board` and all of whose puzzles go to
    // `collection` when given (a puzzle file's one puzzle too). With
    // `picture` given, pictures are offered too, and a picture chosen comes
    // back there (frPicture), unread.
    TFileResult openPuzzle(TBoard &board, TFileDialogs &dialogs, std::vector<TBoard> *collection = nullptr,
                           QString *picture = nullptr);
    // False when the command line names no file; throws TPuzzleFileError
    // when the named file cannot be read (board and name then unchanged).
    // A collection is read as with openPuzzle.
    bool loadCommandLinePuzzle(TBoard &board, std::vector<TBoard> *collection = nullptr);
    bool commandLineNamesPuzzle() const { return commandLine_.namesPuzzle(); }
    QString commandLineFile() const { return commandLine_.file(); }

    const QString &lastFileName() const { return recent_.lastFileName(); }
    // the whole path of the file opened or saved last
    QString lastFilePath() const { return recent_.lastFilePath(); }
    // the name of a resumed game's file
    void setLastFileName(QString name) { recent_.setLastFileName(std::move(name)); }
    // where the open dialog starts: the folder of the file opened or saved
    // last, else the user's documents folder
    QString openFolder() const { return recent_.openFolder(); }

private:
    TCommandLinePuzzle commandLine_;
    TRecentFiles recent_;
};

} // namespace sudoku::io
