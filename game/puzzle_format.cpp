#include "game/puzzle_format.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace sudoku {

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

std::string fileErrorText(TFileError error)
{
    switch (error) {
    case feNone: return "no error";
    case feMissing: return "no such file";
    case feNotRegular: return "not a regular file";
    case fePermission: return "permission denied";
    case feTooShort: return "too short";
    case feNotPuzzle: return "not a puzzle (a digit byte above 9)";
    case feTooLarge: return "too large";
    case feUnreadable: break;
    }
    return "cannot be read";
}

namespace {

TFileError errorOf(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR: return feMissing;
    case EACCES:
    case EPERM: return fePermission;
    default: return feUnreadable;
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

int openRegularFile(const std::string &path, TFileError &error)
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

TFileError readFileStart(const std::string &path, std::size_t limit, std::string &bytes,
                         std::uint64_t *fileSize)
{
    TFileError error = feNone;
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

TFileError readPuzzleFile(const std::string &path, TGameRecord &record)
{
    std::string bytes;
    if (const TFileError error = readFileStart(path, recordSize, bytes); error != feNone)
        return error;
    if (bytes.size() < recordSize)
        return feTooShort;
    return recordFromBytes(bytes, record) ? feNone : feNotPuzzle;
}

TFileError checkSaveTarget(const std::string &path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return errno == ENOENT ? feNone : errorOf(errno);
    return S_ISREG(st.st_mode) ? feNone : feNotRegular;
}

TFileError writePuzzleFile(const std::string &path, const TGameRecord &record)
{
    if (const TFileError error = checkSaveTarget(path); error != feNone)
        return error;
    // write beside the file the link points to, so the link stays a link
    std::string target = path;
    if (char *resolved = ::realpath(path.c_str(), nullptr)) {
        target = resolved;
        std::free(resolved);
    }
    std::string temporary = target + ".XXXXXX";
    TFd fd(::mkstemp(temporary.data()));
    if (fd.get() < 0)
        return errorOf(errno);
    struct stat st {};
    const mode_t mode = ::stat(target.c_str(), &st) == 0 ? st.st_mode & 07777 : 0666 & ~currentUmask();
    const std::string bytes = bytesFromRecord(record);
    std::size_t written = 0;
    bool ok = ::fchmod(fd.get(), mode) == 0;
    while (ok && written < bytes.size()) {
        const ssize_t n = ::write(fd.get(), bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = ENOSPC;
        ok = n > 0;
        if (ok)
            written += std::size_t(n);
    }
    ok = ok && ::fsync(fd.get()) == 0;
    ok = ::close(fd.release()) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (ok)
        return feNone;
    const int error = errno;
    ::unlink(temporary.c_str());
    return errorOf(error);
}

} // namespace sudoku
