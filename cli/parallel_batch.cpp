#include "cli/parallel_batch.h"

#include "cli/interrupt.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <sched.h>
#include <system_error>
#include <thread>
#include <vector>

namespace sudoku::cli {

namespace {

// The items between the reader, the jobs and the writer. Items are numbered
// in the order read; the slots hold those from the oldest not yet written.
class TOrderedQueue {
public:
    explicit TOrderedQueue(int window) : window_(std::size_t(std::max(window, 1))) {}

    // the reader: waits for room; false once the batch is stopped or
    // interrupted
    bool push(TTask &&task)
    {
        std::unique_lock lock(mutex_);
        // an interrupt raises only a flag: look at it now and then
        if (slots_.size() >= window_ && frontDone())
            outcomeDone_.notify_one(); // a writer holding outcomes back must make room
        while (!roomFree_.wait_for(lock, std::chrono::milliseconds(100),
                                   [&] { return slots_.size() < window_ || stopped_; }))
            if (interrupted())
                return false;
        if (stopped_)
            return false;
        slots_.push_back({std::move(task), std::nullopt});
        ++pending_;
        taskWaiting_.notify_one();
        return true;
    }

    // the reader: no more items
    void close()
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
        taskWaiting_.notify_all();
        outcomeDone_.notify_all();
    }

    // the writer, on a failed output; also ends the jobs
    void stop()
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        roomFree_.notify_all();
        taskWaiting_.notify_all();
        outcomeDone_.notify_all();
    }

    bool stopped()
    {
        std::lock_guard lock(mutex_);
        return stopped_;
    }

    // a job: the oldest items nobody works on, one after another, and the
    // number of the first; false when the input has ended and every item is
    // taken, or the batch is stopped. A job takes several when many wait,
    // so that neighbouring puzzles, often alike, meet the same job's caches
    // and the queue is locked less often.
    bool take(std::vector<TTask> &tasks, std::int64_t &number, int jobs)
    {
        std::unique_lock lock(mutex_);
        taskWaiting_.wait(lock, [&] { return untaken() || closed_ || stopped_; });
        if (stopped_ || !untaken())
            return false;
        const std::int64_t waiting = first_ + std::int64_t(slots_.size()) - nextTask_;
        const std::int64_t count = std::clamp<std::int64_t>(waiting / (2 * jobs), 1, mostTaken);
        number = nextTask_;
        tasks.clear();
        for (std::int64_t i = 0; i < count; ++i)
            tasks.push_back(std::move(slots_[std::size_t(nextTask_++ - first_)].task));
        return true;
    }

    void done(std::int64_t number, TOutcome &&outcome)
    {
        std::lock_guard lock(mutex_);
        slots_[std::size_t(number - first_)].outcome = std::move(outcome);
        --pending_;
        if (writerNeeded())
            outcomeDone_.notify_one();
    }

    enum TReady { rdOutcomes, rdTimeout, rdEnd };

    // the writer: the outcomes that are ready in order, removed from the
    // queue, and whether nothing else is in flight; rdTimeout when none came
    // within `patience`, rdEnd when everything is written or the batch is
    // stopped. With patience the writer is holding outcomes back: it is
    // woken only when everything read is done or the reader needs room, not
    // for each outcome, which would cost a wake-up per puzzle.
    TReady ready(std::vector<TOutcome> &outcomes, bool &drained, std::chrono::milliseconds patience)
    {
        outcomes.clear();
        std::unique_lock lock(mutex_);
        holding_ = patience.count() > 0;
        const auto waitOver = [&] { return writerNeeded() || (closed_ && slots_.empty()) || stopped_; };
        const bool over = holding_ ? outcomeDone_.wait_for(lock, patience, waitOver)
                                   : (outcomeDone_.wait(lock, waitOver), true);
        holding_ = false;
        if (!over)
            return rdTimeout;
        if (stopped_)
            return rdEnd;
        while (frontDone()) {
            outcomes.push_back(std::move(*slots_.front().outcome));
            slots_.pop_front();
            ++first_;
        }
        if (outcomes.empty())
            return rdEnd;
        drained = slots_.empty();
        roomFree_.notify_one();
        return rdOutcomes;
    }

private:
    struct TSlot {
        TTask task;
        std::optional<TOutcome> outcome;
    };

    static constexpr std::int64_t mostTaken = 16;

    bool untaken() const { return nextTask_ < first_ + std::int64_t(slots_.size()); }
    // whether the writer has something to do now
    bool writerNeeded() const { return frontDone() && (!holding_ || pending_ == 0 || slots_.size() >= window_); }
    bool frontDone() const { return !slots_.empty() && slots_.front().outcome; }

    std::mutex mutex_;
    std::condition_variable roomFree_, taskWaiting_, outcomeDone_;
    std::deque<TSlot> slots_; // items first_, first_ + 1, ...
    std::int64_t first_ = 0, nextTask_ = 0;
    std::size_t pending_ = 0; // items without their outcome
    bool holding_ = false;    // the writer waits with outcomes held back
    bool closed_ = false, stopped_ = false;
    const std::size_t window_;
};

} // namespace

int availableProcessors()
{
    int count = 0;
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        count = CPU_COUNT(&set);
    else // a mask wider than cpu_set_t
        count = int(std::thread::hardware_concurrency());
    return std::clamp(count, 1, mostJobs);
}

int jobThreads(int jobs)
{
    return std::clamp(jobs, 1, availableProcessors());
}

int jobsArgument(const TArguments &args)
{
    const auto text = args.value("--jobs");
    if (!text)
        return availableProcessors();
    const auto jobs = wholeNumber<int>(*text);
    if (!jobs || *jobs < 1 || *jobs > mostJobs)
        throw TUsageError("--jobs needs a whole number from 1 to " + std::to_string(mostJobs));
    return *jobs;
}

bool runOrdered(int jobs, const TTaskSource &source, TOutcomeWriter &out, int window)
{
    TOrderedQueue queue(window);
    bool failed = false; // written by the writer, read after it has ended
    // the jobs leave the interrupts to the thread that reads
    std::optional<TInterruptsBlocked> blocked(std::in_place);
    std::jthread writer([&] {
        std::vector<TOutcome> outcomes;
        bool held = false, drained = false;
        // the first answer goes out at once, as with one job; later ones at
        // least every holdBack, so that a reader who left is noticed soon
        auto flushed = std::chrono::steady_clock::now() - holdBack;
        const auto fail = [&] {
            failed = true;
            queue.stop();
        };
        for (;;) {
            // while outcomes are held back, wait only until they are due
            const auto due = std::chrono::ceil<std::chrono::milliseconds>(flushed + holdBack
                                                                         - std::chrono::steady_clock::now());
            const auto state = queue.ready(outcomes, drained,
                                           held ? std::max(due, std::chrono::milliseconds(1)) : std::chrono::milliseconds(0));
            if (state == TOrderedQueue::rdEnd)
                break;
            if (state == TOrderedQueue::rdOutcomes)
                for (TOutcome &outcome : outcomes)
                    if (!out.write(std::move(outcome)))
                        return fail();
            const auto now = std::chrono::steady_clock::now();
            held = state == TOrderedQueue::rdOutcomes && !drained && now - flushed < holdBack;
            if (!held) {
                if (!out.flush())
                    return fail();
                flushed = now;
            }
        }
        if (!out.flush())
            fail();
    });
    {
        std::vector<std::jthread> workers;
        try {
            for (int j = 0; j < std::max(jobs, 1); ++j) {
                try {
                    workers.emplace_back([&] {
                        std::vector<TTask> tasks;
                        std::int64_t number = 0;
                        while (queue.take(tasks, number, jobs))
                            for (TTask &task : tasks)
                                queue.done(number++, task()); // each outcome ready at once
                    });
                } catch (const std::system_error &) {
                    if (workers.empty())
                        throw;
                    break; // the system gives no more threads: fewer jobs
                }
            }
            blocked.reset();
            TTask task;
            while (!queue.stopped() && !interrupted() && source(task))
                if (!queue.push(std::move(task)))
                    break;
            if (interrupted())
                queue.stop(); // what is written stays; nothing more starts
        } catch (...) {
            queue.stop(); // lets the jobs and the writer end before the threads are joined
            throw;
        }
        queue.close();
    }
    writer.join();
    return !failed;
}

} // namespace sudoku::cli
