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

namespace sudoku::io {

enum TFileResult : std::uint8_t { frCancelled = 0, frDone = 1, frFailed = 2 };

// Reads the first 162 bytes of a regular file; anything else is refused
// without waiting on it.
TFileError readPuzzleFile(const QString &path, TGameRecord &record);
// Writes through a temporary file beside the target, so a failed write
// leaves an existing file as it was. A target that exists and is not a
// regular file (a FIFO, a device) is refused and left alone.
bool writePuzzleFile(const QString &path, const TGameRecord &record);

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
    TFileResult openPuzzle(TBoard &board, TFileDialogs &dialogs);
    // False when the command line names no file; throws TPuzzleFileError
    // when the named file cannot be read (board and name then unchanged).
    bool loadCommandLinePuzzle(TBoard &board);

    const QString &lastFileName() const { return lastFileName_; }

private:
    TDialogSettings dialogSettings(const QString &title, const QString &defaultExtension) const;

    QStringList arguments_;
    QString lastFileName_;
};

} // namespace sudoku::io
