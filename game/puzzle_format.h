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
    feReadOnly,
    feSystem,
};

// What a file routine came to: the kind of failure and, for a failure the
// system reports (a full disk, a read-only file system, a loop of links),
// its error number, so that the message gives the system's reason.
struct TFileStatus {
    TFileStatus(TFileError error = feNone, int systemError = 0) : error(error), systemError(systemError) {}
    bool operator==(TFileError other) const { return error == other; }

    TFileError error;
    int systemError;
};
// the reason in a few words, for messages: "not a regular file",
// "no space left on device", ...
std::string fileErrorText(TFileStatus status);
// the system's reason for an error number (errno), as a message part:
// "no space left on device", "broken pipe"
std::string systemReason(int error);

// Whether a file name is a puzzle file's: it ends in ".sdk", in any case.
bool isPuzzleFileName(std::string_view name);

// The first `limit` bytes of a regular file (all of it when shorter), and
// its whole size. Anything else (a FIFO, a device, a folder) is refused
// before it is opened, and the open itself cannot wait, so a file swapped in
// between is refused too.
TFileStatus readFileStart(const std::string &path, std::size_t limit, std::string &bytes,
                          std::uint64_t *fileSize = nullptr);

// Opens a regular file for reading, as readFileStart does; the descriptor
// (to be closed by the caller), or -1 with `status` set.
int openRegularFile(const std::string &path, TFileStatus &status);

// The record of a puzzle file: its first 162 bytes.
TFileStatus readPuzzleFile(const std::string &path, TGameRecord &record);

// The puzzle of a file's bytes (the first 162): digits and kinds, every
// other cell empty and all options worked out. False, and the board left
// alone, when the bytes are no puzzle file.
bool boardFromPuzzleBytes(std::string_view bytes, TBoard &board);
// The puzzle of a puzzle file, as boardFromPuzzleBytes gives it; the board is
// left alone when the file cannot be read.
TFileStatus loadPuzzleFile(const std::string &path, TBoard &board);

// Whether a save may go to `path`: it does not exist yet, or it is a
// regular file (a symbolic link to one included) that may be written. A FIFO
// or a device node must never be replaced by a puzzle, and a file that nobody
// may write (mode 0444) is refused even to its owner and to root.
TFileStatus checkSaveTarget(const std::string &path);

// Writes the record through a temporary file beside the target that then
// replaces it, so a failed write leaves an existing file as it was. A
// symbolic link stays a link: the file it points to is written (created,
// when the link dangles). The one writer of puzzle files, for the window as
// for the command-line tool.
TFileStatus writePuzzleFile(const std::string &path, const TGameRecord &record);
// The same for any bytes: a kill or a crash at any moment leaves the old
// file or the new one, flushed to the disk before it replaces the old.
TFileStatus writeWholeFile(const std::string &path, std::string_view bytes);

// The same written piece by piece: the temporary file is open for writing
// until `commit` puts it in the target's place; a writer that is not
// committed removes it.
class TWholeFileWriter {
public:
    TWholeFileWriter() = default;
    ~TWholeFileWriter();
    TWholeFileWriter(const TWholeFileWriter &) = delete;
    TWholeFileWriter &operator=(const TWholeFileWriter &) = delete;

    // checks the target as writeWholeFile does and makes the temporary file
    TFileStatus open(const std::string &path);
    int fd() const { return fd_; }
    // flushed to the disk, then in place of the target
    TFileStatus commit();

private:
    int fd_ = -1;
    std::string target_, temporary_;
};

} // namespace sudoku
