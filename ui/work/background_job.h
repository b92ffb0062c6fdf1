// Work done beside the window: on a worker thread, on data of its own, with
// a flag that asks it to stop. What it found is handed back on the window's
// thread, where the window decides whether it still applies.
#pragma once

#include "game/search/solver.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <functional>
#include <memory>

namespace sudoku::ui {

template <class Data> class TBackgroundJob {
public:
    // runs on the worker; a search stopped by the flag may throw TSearchCancelled
    using TWork = std::function<void(Data &, const std::atomic<bool> &cancel)>;
    // runs on the window's thread once the work is over, stopped or not
    using TDone = std::function<void(Data &)>;

    TBackgroundJob() = default;
    TBackgroundJob(const TBackgroundJob &) = delete;
    TBackgroundJob &operator=(const TBackgroundJob &) = delete;
    ~TBackgroundJob() { end(); }

    // A new run on `data`; a run before it is told to stop and forgotten:
    // its worker finishes on its own data, and its done is never called.
    void start(Data data, TWork work, TDone done)
    {
        drop();
        auto shared = std::make_shared<TShared>();
        shared->data = std::move(data);
        run_ = std::make_unique<TRun>();
        run_->shared = shared;
        TRun *run = run_.get();
        QObject::connect(&run->watcher, &QFutureWatcher<void>::finished, &run->watcher,
                         [run, done = std::move(done)] {
                             run->over = true;
                             done(run->shared->data);
                         });
        run->watcher.setFuture(QtConcurrent::run([shared, work = std::move(work)] {
            try {
                work(shared->data, shared->cancel);
            } catch (const TSearchCancelled &) {
            }
        }));
    }

    // asks the work to stop; its done still comes
    void stop()
    {
        if (run_)
            run_->shared->cancel = true;
    }
    // waits for the work and hands its result over now rather than through
    // the event loop
    void finish()
    {
        if (!run_)
            return;
        run_->watcher.waitForFinished();
        QCoreApplication::sendPostedEvents(&run_->watcher);
    }
    // the owner goes: the work is stopped and waited for, and nothing is
    // handed over
    void end()
    {
        if (!run_)
            return;
        run_->shared->cancel = true;
        QObject::disconnect(&run_->watcher, nullptr, nullptr, nullptr);
        run_->watcher.waitForFinished();
    }

    // the data of the last run (null before the first); its result once over()
    const Data *data() const { return run_ ? &run_->shared->data : nullptr; }
    // the last run's done was called
    bool over() const { return run_ && run_->over; }

private:
    struct TShared {
        std::atomic<bool> cancel{false};
        Data data;
    };
    // the watcher lives on the window's thread; the worker holds only the
    // shared part, so a forgotten run never ends a QObject on the worker
    struct TRun {
        std::shared_ptr<TShared> shared;
        QFutureWatcher<void> watcher;
        bool over = false;
    };

    void drop()
    {
        if (!run_)
            return;
        run_->shared->cancel = true;
        QObject::disconnect(&run_->watcher, nullptr, nullptr, nullptr);
        run_.reset();
    }

    std::unique_ptr<TRun> run_;
};

} // namespace sudoku::ui
