// The open and save routines of the window around the puzzle file record
// (game/puzzle_format.h). No widgets: the file name comes in through
// TFileDialogs.
#pragma once

#include "game/board.h"
#include "game/puzzle_format.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <stdexcept>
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

struct TDialogSettings {
    QString title;
    QString initialFolder;
    QString filter;
    QString defaultExtension; // empty: none
};

// Asks the user for a file name; an empty result means cancelled.
class TFileDialogs {
public:
    virtual ~TFileDialogs() = default;
    virtual QString chooseSaveFile(const TDialogSettings &settings) = 0;
    virtual QString chooseOpenFile(const TDialogSettings &settings) = 0;
};

// The error that leaves loadCommandLinePuzzle when its file cannot be read.
class TPuzzleFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TPuzzleFiles {
public:
    // arguments as the program got them: argument 0 is the program file
    explicit TPuzzleFiles(QStringList arguments) : arguments_(std::move(arguments)) {}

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
    bool commandLineNamesPuzzle() const { return arguments_.size() >= 2 && !arguments_[1].isEmpty(); }
    QString commandLineFile() const { return arguments_.value(1); }

    const QString &lastFileName() const { return lastFileName_; }
    // the whole path of the file opened or saved last
    QString lastFilePath() const;
    // the name of a resumed game's file
    void setLastFileName(QString name) { lastFileName_ = std::move(name); }
    // where the open dialog starts: the folder of the file opened or saved
    // last, else the user's documents folder
    QString openFolder() const;

private:
    TDialogSettings dialogSettings(const QString &title, const QString &initialFolder,
                                   const QString &defaultExtension, bool collections = false,
                                   bool pictures = false) const;
    void rememberFile(const QString &path);

    QStringList arguments_;
    QString lastFileName_;
    QString lastFolder_; // of the puzzle file opened or saved last
    QString openFolder_; // of the file opened or saved last, a picture too
};

} // namespace sudoku::io
