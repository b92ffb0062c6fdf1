#include "io/keeper_lock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sudoku::io {

TKeeperLock::TKeeperLock(const QString &path) : path_(QFile::encodeName(path).toStdString()) {}

TLockResult TKeeperLock::tryLock()
{
    unlock();
    // A window that lets its lock go removes the file: one opened just
    // before that is locked in vain, so the lock counts only while the name
    // still leads to the file locked. A few turns settle any race.
    for (int turn = 0; turn < 8; ++turn) {
        int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
        // a lock file left in a folder that became read-only can still be locked
        if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
            fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (fd < 0)
            return lkNoPlace;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            return error == EWOULDBLOCK ? lkHeld : lkNoPlace;
        }
        struct stat locked {}, named {};
        if (::fstat(fd, &locked) == 0 && ::stat(path_.c_str(), &named) == 0 && locked.st_dev == named.st_dev
            && locked.st_ino == named.st_ino) {
            fd_ = fd;
            // who holds it, for a person looking: the lock itself is the
            // flock, which a read-only lock file holds as well
            const std::string pid = std::to_string(::getpid()) + "\n";
            [[maybe_unused]] const bool noted =
                ::ftruncate(fd, 0) == 0 && ::write(fd, pid.data(), pid.size()) == ssize_t(pid.size());
            return lkTaken;
        }
        ::close(fd);
    }
    return lkNoPlace;
}

void TKeeperLock::unlock()
{
    if (fd_ < 0)
        return;
    // removed while still held, so no other window locks the old file;
    // a folder that became read-only keeps it, unlocked
    ::unlink(path_.c_str());
    ::close(fd_);
    fd_ = -1;
}

} // namespace sudoku::io
