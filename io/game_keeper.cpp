#include "io/game_keeper.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace sudoku::io {

QString lockPath(const QString &path) { return path + QStringLiteral(".lock"); }

TSaveProblem saveProblemOf(TFileStatus status)
{
    if (status == feNone)
        return spNone;
    if (status == fePermission || (status == feSystem && status.systemError == EROFS))
        return spReadOnly;
    if (status == feSystem && (status.systemError == ENOSPC || status.systemError == EDQUOT))
        return spNoSpace;
    return spOther;
}

TGameKeeper::TGameKeeper(QString path) : path_(std::move(path)), lock_(lockPath(path_)) {}

TGameKeeper::~TGameKeeper()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (worker_.joinable())
        worker_.join();
}

TKeeping TGameKeeper::start()
{
    if (path_.isEmpty())
        return keeping_ = kpNone;
    QDir().mkpath(QFileInfo(path_).absolutePath());
    switch (lock_.tryLock()) {
    case lkTaken:
        removeCutOffWrites(path_);
        return keeping_ = kpKeeping;
    case lkHeld:
        return keeping_ = kpElsewhere;
    case lkNoPlace:
        break;
    }
    // no lock can be made where the game cannot be written either: the
    // first save then tells the player so
    return keeping_ = kpKeeping;
}

TResumeResult TGameKeeper::resume(TSavedGame &game, QString *putAsideAs)
{
    if (!keeping())
        return rrNone;
    QString aside;
    const TResumeResult result = readSavedGame(path_, game, &aside);
    // what could not be put aside is not written over either
    if (result == rrDamaged && aside.isEmpty())
        keeping_ = kpNone;
    if (putAsideAs)
        *putAsideAs = aside;
    return result;
}

void TGameKeeper::keep(const std::function<void(TSavedGame &)> &fill)
{
    TSavedGame snapshot;
    {
        // a snapshot not yet begun is out of date: its memory serves
        std::lock_guard lock(mutex_);
        std::optional<TSavedGame> &taken = waiting_ ? waiting_ : spare_;
        if (taken) {
            snapshot = std::move(*taken);
            taken.reset();
        }
    }
    fill(snapshot);
    {
        std::lock_guard lock(mutex_);
        waiting_.emplace(std::move(snapshot));
        if (!worker_.joinable())
            worker_ = std::thread([this] { work(); });
    }
    changed_.notify_all();
}

void TGameKeeper::lend(TSavedGame &&game)
{
    std::lock_guard lock(mutex_);
    spare_.emplace(std::move(game));
}

void TGameKeeper::wait()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !waiting_ && !writing_; });
}

bool TGameKeeper::lastWriteWorked() const { return lastProblem() == spNone; }

TSaveProblem TGameKeeper::lastProblem() const
{
    std::lock_guard lock(mutex_);
    return lastProblem_;
}

void TGameKeeper::whenWritten(QObject *context, std::function<void()> written)
{
    std::lock_guard lock(mutex_);
    context_ = context;
    written_ = std::move(written);
}

void TGameKeeper::work()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return waiting_ || stopping_; });
        if (!waiting_)
            return;
        std::optional<TSavedGame> snapshot = std::move(waiting_);
        waiting_.reset();
        writing_ = true;
        std::optional<TSavedGame> copy;
        if (!spare_) {
            // the memory of the next snapshot is fetched here, beside the window
            lock.unlock();
            copy = *snapshot;
            lock.lock();
            if (!spare_)
                spare_.swap(copy);
        }
        lock.unlock();
        TFileStatus status;
        writeSavedGame(path_, *snapshot, &status);
        lock.lock();
        if (!spare_)
            spare_.swap(snapshot);
        writing_ = false;
        lastProblem_ = saveProblemOf(status);
        if (context_ && written_)
            QMetaObject::invokeMethod(context_, written_, Qt::QueuedConnection);
        changed_.notify_all();
        // what is left over goes here too, not on the window's thread
        lock.unlock();
        copy.reset();
        snapshot.reset();
        lock.lock();
    }
}

} // namespace sudoku::io
