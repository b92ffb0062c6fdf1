// The lock of the one window that keeps the game of a data folder: a file
// beside the kept one, locked with flock. The system lets the lock go when
// the process ends, however it ends, so a lock file left behind (by a kill,
// or in a folder made read-only before it could be removed) is free for the
// next window; only a live window holds it.
#pragma once

#include <QString>

#include <cstdint>
#include <string>

namespace sudoku::io {

enum TLockResult : std::uint8_t {
    lkTaken,    // this window keeps the game
    lkHeld,     // another window does
    lkNoPlace,  // no lock file can be made (nor, most likely, the game written)
};

class TKeeperLock {
public:
    explicit TKeeperLock(const QString &path);
    ~TKeeperLock() { unlock(); }
    TKeeperLock(const TKeeperLock &) = delete;
    TKeeperLock &operator=(const TKeeperLock &) = delete;

    TLockResult tryLock();
    // removes the file when it can; held or not, the lock goes with it
    void unlock();

private:
    std::string path_;
    int fd_ = -1;
};

} // namespace sudoku::io
