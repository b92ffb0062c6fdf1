// Puzzle files: 162 bytes, 81 entries (digit, original flag) in the board's
// own column order, and the open and save routines around them. No widgets:
// the file name comes in through TFileDialogs.
#pragma once

#include "game/board.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <stdexcept>

namespace sudoku::io {

struct TGameEntry {
    std::uint8_t digit = 0;
    std::uint8_t original = 0;
};
using TGameRecord = std::array<TGameEntry, 81>;
inline constexpr int recordSize = 162;

enum TFileResult : std::uint8_t { frCancelled = 0, frDone = 1, frFailed = 2 };

TGameRecord recordFromBoard(const TBoard &board);
// Digits and kinds only; the options stay until the caller recomputes them.
void boardFromRecord(const TGameRecord &record, TBoard &board);

// The record in the first 162 bytes; false when there are fewer or a digit
// byte is above 9.
bool recordFromBytes(const QByteArray &bytes, TGameRecord &record);

// Reads the first 162 bytes. False when the file cannot be read, is shorter,
// or holds a digit byte above 9.
bool readPuzzleFile(const QString &path, TGameRecord &record);
// Writes through a temporary file beside the target, so a failed write
// leaves an existing file as it was.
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
