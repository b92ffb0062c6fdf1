// Puzzle files: 162 bytes, 81 entries (digit, original flag) in the board's
// own column order, with no header or checksum. This is the record, its
// checks, and file access that cannot block: only regular files are read,
// so a FIFO or a device named as a puzzle is refused instead of waited on.
#pragma once

#include "game/board.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace sudoku {

struct TGameEntry {
    std::uint8_t digit = 0;
    std::uint8_t original = 0;
};
using TGameRecord = std::array<TGameEntry, cellCount>;
inline constexpr std::size_t recordSize = 162;

TGameRecord recordFromBoard(const TBoard &board);
// Digits and kinds only; the options stay until the caller recomputes them.
void boardFromRecord(const TGameRecord &record, TBoard &board);

// The record in the first 162 bytes; false when there are fewer or a digit
// byte is above 9.
bool recordFromBytes(std::string_view bytes, TGameRecord &record);
std::string bytesFromRecord(const TGameRecord &record);

enum TFileError : TByte {
    feNone = 0,
    feMissing,
    feNotRegular,
    fePermission,
    feTooShort,
    feNotPuzzle,
    feTooLarge,
    feUnreadable,
};
// the reason in a few words, for messages: "not a regular file", ...
std::string fileErrorText(TFileError error);

// The first `limit` bytes of a regular file (all of it when shorter), and
// its whole size. Anything else (a FIFO, a device, a folder) is refused
// before it is opened, and the open itself cannot wait, so a file swapped in
// between is refused too.
TFileError readFileStart(const std::string &path, std::size_t limit, std::string &bytes,
                         std::uint64_t *fileSize = nullptr);

// Opens a regular file for reading, as readFileStart does; the descriptor
// (to be closed by the caller), or -1 with `error` set.
int openRegularFile(const std::string &path, TFileError &error);

// The record of a puzzle file: its first 162 bytes.
TFileError readPuzzleFile(const std::string &path, TGameRecord &record);

// Whether a save may go to `path`: it does not exist yet, or it is a
// regular file (a symbolic link to one included). A FIFO or a device node
// must never be replaced by a puzzle.
TFileError checkSaveTarget(const std::string &path);

// Writes the record through a temporary file beside the target that then
// replaces it, so a failed write leaves an existing file as it was. A
// symbolic link keeps pointing to the (new) file. For the command-line tool;
// the window saves through Qt.
TFileError writePuzzleFile(const std::string &path, const TGameRecord &record);

} // namespace sudoku
