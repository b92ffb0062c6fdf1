// Keeps the window's game on disk without holding up the window. The window
// takes a snapshot of its game and hands it over; a worker beside it builds
// the text and writes it through a temporary file with its flush to disk
// (writeSavedGame), so a kill at any moment leaves a whole game. One worker
// writes one snapshot at a time, in the order given; a snapshot not yet
// begun gives way to a newer one.
//
// One window keeps the game of a data folder: a lock file beside the kept
// file (see TKeeperLock; a lock left by a process that is gone is taken
// over). A window that finds the lock held keeps nothing, and touches none
// of the files.
#pragma once

#include "io/keeper_lock.h"
#include "io/saved_game_file.h"

#include <QObject>
#include <QString>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace sudoku::io {

// the lock file beside the kept file
QString lockPath(const QString &path);

enum TKeeping : TByte {
    kpNone = 0,    // no place to keep the game
    kpKeeping,
    kpElsewhere,   // another window keeps the game of this folder
};

// why the newest write failed, in the player's terms
enum TSaveProblem : TByte {
    spNone = 0,
    spNoSpace,  // the device is full (or the user's quota)
    spReadOnly, // the folder cannot be written
    spOther,
};
TSaveProblem saveProblemOf(TFileStatus status);

class TGameKeeper {
public:
    // path: the kept file; empty: nothing is kept
    explicit TGameKeeper(QString path);
    // waits for the write in hand and the one waiting, then lets the lock go
    ~TGameKeeper();
    TGameKeeper(const TGameKeeper &) = delete;
    TGameKeeper &operator=(const TGameKeeper &) = delete;

    // Takes the lock and clears away what writes cut off by a kill left.
    TKeeping start();
    bool keeping() const { return keeping_ == kpKeeping; }

    // the kept game (see readSavedGame); rrNone unless keeping. A damaged
    // file that could not be put aside ends the keeping.
    TResumeResult resume(TSavedGame &game, QString *putAsideAs);

    // Has `fill` take a snapshot into a game kept from an earlier one (or
    // one lent), hands it to the worker and returns at once. A long history
    // is then copied over memory in use already: no allocation, no fault.
    void keep(const std::function<void(TSavedGame &)> &fill);
    // a game whose memory the next snapshot may use (the one resumed)
    void lend(TSavedGame &&game);
    // Waits until every snapshot handed over is written.
    void wait();
    // whether the newest write that ended worked (true before the first)
    bool lastWriteWorked() const;
    // why it did not
    TSaveProblem lastProblem() const;
    // `written` runs on the thread of `context` after each write; the
    // context outlives the keeper (the window that holds it)
    void whenWritten(QObject *context, std::function<void()> written);

private:
    void work();

    const QString path_;
    TKeeping keeping_ = kpNone;
    TKeeperLock lock_;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<TSavedGame> waiting_; // the newest snapshot not yet begun
    // memory for the next snapshot, of about its size: the worker makes it
    // when there is none, so the window need not
    std::optional<TSavedGame> spare_;
    bool writing_ = false;
    bool stopping_ = false;
    TSaveProblem lastProblem_ = spNone;
    QObject *context_ = nullptr;
    std::function<void()> written_;
    std::thread worker_; // started with the first snapshot
};

} // namespace sudoku::io
