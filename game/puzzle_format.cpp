#include "game/puzzle_format.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <utility>

namespace sudoku {

namespace fs = std::filesystem;

TGameRecord recordFromBoard(const TBoard &board)
{
    TGameRecord record;
    for (std::size_t e = 0; e < record.size(); ++e) {
        const TCell &cell = board.at(int(e / 9) + 1, int(e % 9) + 1);
        record[e].digit = cell.digit;
        record[e].original = cell.digit != 0 && cell.kind == ckOriginal ? 1 : 0;
    }
    return record;
}

void boardFromRecord(const TGameRecord &record, TBoard &board)
{
    for (std::size_t e = 0; e < record.size(); ++e) {
        TCell &cell = board.at(int(e / 9) + 1, int(e % 9) + 1);
        cell.digit = record[e].digit;
        cell.kind = record[e].digit == 0 ? ckOpen : record[e].original != 0 ? ckOriginal : ckPlayer;
    }
}

bool recordFromBytes(std::string_view bytes, TGameRecord &record)
{
    if (bytes.size() < recordSize)
        return false;
    TGameRecord read;
    for (std::size_t e = 0; e < read.size(); ++e) {
        read[e].digit = std::uint8_t(bytes[2 * e]);
        read[e].original = std::uint8_t(bytes[2 * e + 1]);
        // a digit the board cannot hold makes the whole file unreadable
        if (read[e].digit > 9)
            return false;
    }
    record = read;
    return true;
}

std::string bytesFromRecord(const TGameRecord &record)
{
    std::string bytes(recordSize, '\0');
    for (std::size_t e = 0; e < record.size(); ++e) {
        bytes[2 * e] = char(record[e].digit);
        bytes[2 * e + 1] = char(record[e].original);
    }
    return bytes;
}

std::string systemReason(int error)
{
    std::string text = std::generic_category().message(error);
    // "No space ..." becomes "no space ...", but "I/O error" stays
    if (text.size() > 1 && std::isupper(static_cast<unsigned char>(text[0]))
        && std::islower(static_cast<unsigned char>(text[1])))
        text[0] = char(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

std::string fileErrorText(TFileStatus status)
{
    switch (status.error) {
    case feNone: return "no error";
    case feMissing: return "no such file";
    case feNotRegular: return "not a regular file";
    case fePermission: return "permission denied";
    case feTooShort: return "too short";
    case feNotPuzzle: return "not a puzzle (a digit byte above 9)";
    case feTooLarge: return "too large";
    case feReadOnly: return "read-only file";
    case feSystem: break;
    }
    return status.systemError != 0 ? systemReason(status.systemError) : "input/output error";
}

bool isPuzzleFileName(std::string_view name)
{
    constexpr std::string_view extension = ".sdk";
    if (name.size() < extension.size())
        return false;
    const std::string_view end = name.substr(name.size() - extension.size());
    return std::equal(end.begin(), end.end(), extension.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

namespace {

TFileStatus errorOf(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR: return feMissing;
    case EACCES:
    case EPERM: return fePermission;
    default: return {feSystem, error};
    }
}

mode_t currentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

class TFd {
public:
    explicit TFd(int fd) : fd_(fd) {}
    TFd(const TFd &) = delete;
    TFd &operator=(const TFd &) = delete;
    ~TFd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

} // namespace

int openRegularFile(const std::string &path, TFileStatus &error)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        error = errorOf(errno);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        error = feNotRegular;
        return -1;
    }
    // O_NONBLOCK: should a FIFO have taken the file's place since the check,
    // the open returns at once instead of waiting for a writer
    TFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0) {
        error = errorOf(errno);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        error = feNotRegular;
        return -1;
    }
    error = feNone;
    return fd.release();
}

TFileStatus readFileStart(const std::string &path, std::size_t limit, std::string &bytes,
                          std::uint64_t *fileSize)
{
    TFileStatus error;
    const TFd fd(openRegularFile(path, error));
    if (fd.get() < 0)
        return error;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        return errorOf(errno);
    if (fileSize)
        *fileSize = std::uint64_t(st.st_size);
    std::string read(limit, '\0');
    std::size_t got = 0;
    while (got < limit) {
        const ssize_t n = ::read(fd.get(), read.data() + got, limit - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errorOf(errno);
        if (n == 0)
            break;
        got += std::size_t(n);
    }
    read.resize(got);
    bytes = std::move(read);
    return feNone;
}

TFileStatus readPuzzleFile(const std::string &path, TGameRecord &record)
{
    std::string bytes;
    if (const TFileStatus status = readFileStart(path, recordSize, bytes); status != feNone)
        return status;
    if (bytes.size() < recordSize)
        return feTooShort;
    return recordFromBytes(bytes, record) ? feNone : feNotPuzzle;
}

namespace {

void puzzleFromRecord(const TGameRecord &record, TBoard &board)
{
    clearCells(board);
    boardFromRecord(record, board);
    recalcOptions(board);
}

} // namespace

bool boardFromPuzzleBytes(std::string_view bytes, TBoard &board)
{
    TGameRecord record;
    if (!recordFromBytes(bytes, record))
        return false;
    puzzleFromRecord(record, board);
    return true;
}

TFileStatus loadPuzzleFile(const std::string &path, TBoard &board)
{
    TGameRecord record;
    const TFileStatus status = readPuzzleFile(path, record);
    if (status == feNone)
        puzzleFromRecord(record, board);
    return status;
}

TFileStatus checkSaveTarget(const std::string &path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return errno == ENOENT ? feNone : errorOf(errno);
    if (!S_ISREG(st.st_mode))
        return feNotRegular;
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return feReadOnly;
    return ::access(path.c_str(), W_OK) == 0 ? feNone : errorOf(errno);
}

namespace {

// The file that `path` ends at, its symbolic links followed even when the
// last one dangles: the save is written there, so a link stays a link.
TFileStatus linkTarget(const std::string &path, std::string &target)
{
    // as many links as the system follows before it gives up with ELOOP
    constexpr int mostLinks = 40;
    fs::path at = path;
    for (int links = 0;; ++links) {
        std::error_code error;
        const fs::file_status status = fs::symlink_status(at, error);
        if (error || !fs::is_symlink(status))
            break; // a file that is not there yet is created
        if (links == mostLinks)
            return {feSystem, ELOOP};
        const fs::path next = fs::read_symlink(at, error);
        if (error)
            return errorOf(error.value());
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
    target = at.string();
    return feNone;
}

} // namespace

TFileStatus writePuzzleFile(const std::string &path, const TGameRecord &record)
{
    return writeWholeFile(path, bytesFromRecord(record));
}

TWholeFileWriter::~TWholeFileWriter()
{
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(temporary_.c_str());
    }
}

TFileStatus TWholeFileWriter::open(const std::string &path)
{
    if (const TFileStatus status = checkSaveTarget(path); status != feNone)
        return status;
    if (const TFileStatus status = linkTarget(path, target_); status != feNone)
        return status;
    temporary_ = target_ + ".XXXXXX";
    const int fd = ::mkstemp(temporary_.data());
    if (fd < 0)
        return errorOf(errno);
    struct stat st {};
    const mode_t mode = ::stat(target_.c_str(), &st) == 0 ? st.st_mode & 07777 : 0666 & ~currentUmask();
    if (::fchmod(fd, mode) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(temporary_.c_str());
        return errorOf(error);
    }
    fd_ = fd;
    return feNone;
}

namespace {

// The rename is an entry of the folder: until the folder is on the disk
// too, a power cut may bring the old file back.
void syncFolderOf(const std::string &path)
{
    const fs::path folder = fs::path(path).parent_path();
    const TFd fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0)
        ::fsync(fd.get());
}

} // namespace

TFileStatus TWholeFileWriter::commit()
{
    bool ok = ::fsync(fd_) == 0;
    ok = ::close(std::exchange(fd_, -1)) == 0 && ok;
    ok = ok && ::rename(temporary_.c_str(), target_.c_str()) == 0;
    if (ok) {
        syncFolderOf(target_);
        return feNone;
    }
    const int error = errno;
    ::unlink(temporary_.c_str());
    return errorOf(error);
}

TFileStatus writeWholeFile(const std::string &path, std::string_view bytes)
{
    TWholeFileWriter file;
    if (const TFileStatus status = file.open(path); status != feNone)
        return status;
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(file.fd(), bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n == 0 ? TFileStatus(feSystem, ENOSPC) : errorOf(errno);
        written += std::size_t(n);
    }
    return file.commit();
}

} // namespace sudoku
