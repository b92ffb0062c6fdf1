#include "io/game_keeper.h"

#include <QDir>
#include <QFileInfo>

namespace sudoku::io {

QString lockPath(const QString &path) { return path + QStringLiteral(".lock"); }

TGameKeeper::TGameKeeper(QString path) : path_(std::move(path)) {}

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
    lock_ = std::make_unique<QLockFile>(lockPath(path_));
    if (lock_->tryLock(0)) {
        removeCutOffWrites(path_);
        return keeping_ = kpKeeping;
    }
    if (lock_->error() == QLockFile::LockFailedError)
        return keeping_ = kpElsewhere;
    // no lock can be made where the game cannot be written either: the
    // first save then tells the player so
    lock_.reset();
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

bool TGameKeeper::lastWriteWorked() const
{
    std::lock_guard lock(mutex_);
    return lastWorked_;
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
        const bool worked = writeSavedGame(path_, *snapshot);
        lock.lock();
        if (!spare_)
            spare_.swap(snapshot);
        writing_ = false;
        lastWorked_ = worked;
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
