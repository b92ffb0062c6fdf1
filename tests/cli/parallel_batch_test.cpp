// The ordered loop under the batches: outcomes in the order of the items
// whatever the number of jobs and however long each item takes, a bounded
// number of items in flight, and a failed output or a failed read ending
// every job.
#include "cli/parallel_batch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <random>
#include <sched.h>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace sudoku::cli;

namespace {

// items 0..count-1: every seventh a message, each taking a few random
// microseconds so that later items often finish first
TTaskSource numberedItems(int count, int &supplied)
{
    return [count, &supplied, draw = std::mt19937(7)](TTask &task) mutable {
        if (supplied == count)
            return false;
        const int i = supplied++;
        const auto pause = std::chrono::microseconds(draw() % 200);
        task = [i, pause] {
            std::this_thread::sleep_for(pause);
            return TOutcome{i % 7 == 3 ? TOutcome::okMessage : TOutcome::okLine, std::to_string(i)};
        };
        return true;
    };
}

// items 0..count-1 that run `work(i)` and come to an empty line
TTaskSource itemsRunning(int count, std::atomic<int> &supplied, std::function<void(int)> work)
{
    return [count, &supplied, work = std::move(work)](TTask &task) {
        if (supplied == count)
            return false;
        task = [&work, i = supplied++] {
            work(i);
            return TOutcome{TOutcome::okLine, {}};
        };
        return true;
    };
}

// What the loop writes, through `accept`, and whether it was flushed after
// the last outcome.
class TRecorder : public TOutcomeWriter {
public:
    explicit TRecorder(std::function<bool(TOutcome &&)> accept, std::function<void()> onFlush = [] {})
        : accept_(std::move(accept)), onFlush_(std::move(onFlush))
    {
    }
    bool write(TOutcome &&outcome) override
    {
        flushed = false;
        return accept_(std::move(outcome));
    }
    bool flush() override
    {
        flushed = true;
        onFlush_();
        return true;
    }

    bool flushed = true;

private:
    std::function<bool(TOutcome &&)> accept_;
    std::function<void()> onFlush_;
};

class OrderedJobsTest : public ::testing::TestWithParam<int> {};

TEST_P(OrderedJobsTest, OutcomesComeInTheOrderOfTheItems)
{
    const int count = 600;
    int supplied = 0;
    std::vector<TOutcome> written;
    TRecorder out([&](TOutcome &&outcome) {
        written.push_back(std::move(outcome));
        return true;
    });
    const bool ok = runOrdered(GetParam(), numberedItems(count, supplied), out, 32);
    EXPECT_TRUE(ok);
    ASSERT_EQ(written.size(), std::size_t(count));
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(written[std::size_t(i)].text, std::to_string(i));
        EXPECT_EQ(written[std::size_t(i)].kind, i % 7 == 3 ? TOutcome::okMessage : TOutcome::okLine);
    }
    EXPECT_TRUE(out.flushed) << "the last outcome must be flushed";
}

INSTANTIATE_TEST_SUITE_P(Jobs, OrderedJobsTest, ::testing::Values(1, 2, 3, 8));

// An outcome goes out while a slow one after it is still being worked on.
TEST(OrderedJobs, ADoneOutcomeIsNotHeldBehindASlowOne)
{
    std::mutex mutex;
    std::condition_variable flushed;
    int written = 0;
    bool firstOut = false, slowSawFirst = false;
    TRecorder out(
        [&](TOutcome &&) {
            std::lock_guard lock(mutex);
            return ++written > 0;
        },
        [&] {
            std::lock_guard lock(mutex);
            firstOut = written > 0;
            flushed.notify_all();
        });
    std::atomic<int> supplied = 0;
    runOrdered(2, itemsRunning(2, supplied, [&](int i) {
                   // the slow one waits to see the first one flushed
                   std::unique_lock lock(mutex);
                   if (i == 1)
                       slowSawFirst = flushed.wait_for(lock, std::chrono::seconds(5), [&] { return firstOut; });
               }),
               out, 8);
    EXPECT_TRUE(slowSawFirst);
}

TEST(OrderedJobs, ReadingWaitsWhileTheWindowIsFull)
{
    // the first item holds every outcome back until it is let go
    const int window = 16;
    std::mutex mutex;
    std::condition_variable released;
    bool letGo = false;
    std::atomic<int> supplied = 0;
    int suppliedWhileHeld = -1;
    std::jthread watcher([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        suppliedWhileHeld = supplied;
        std::lock_guard lock(mutex);
        letGo = true;
        released.notify_all();
    });
    int written = 0;
    TRecorder out([&](TOutcome &&) { return ++written > 0; });
    runOrdered(3, itemsRunning(200, supplied, [&](int i) {
                   if (i == 0) {
                       std::unique_lock lock(mutex);
                       released.wait(lock, [&] { return letGo; });
                   }
               }),
               out, window);
    watcher.join();
    // the items in the window and the one waiting for room
    EXPECT_LE(suppliedWhileHeld, window + 1);
    EXPECT_EQ(written, 200);
}

TEST(OrderedJobs, AFailedOutputEndsEveryJobOnEndlessInput)
{
    const int window = 16;
    int supplied = 0, written = 0;
    TRecorder out([&](TOutcome &&) { return ++written < 5; });
    const bool ok = runOrdered(
        3,
        [&](TTask &task) {
            ++supplied; // never ends by itself
            task = [] { return TOutcome{TOutcome::okLine, "x"}; };
            return true;
        },
        out, window);
    EXPECT_FALSE(ok);
    EXPECT_EQ(written, 5) << "nothing is written after the failure";
    EXPECT_LE(supplied, written + 2 * window + 1) << "reading stops soon after the failure";
}

TEST(OrderedJobs, AFailedReadEndsEveryJob)
{
    int supplied = 0;
    TRecorder out([](TOutcome &&) { return true; });
    EXPECT_THROW(runOrdered(
                     2,
                     [&](TTask &task) {
                         if (++supplied == 50)
                             throw std::runtime_error("read error");
                         task = [] { return TOutcome{TOutcome::okLine, "x"}; };
                         return true;
                     },
                     out, 8),
                 std::runtime_error);
}

TEST(OrderedJobs, JobsArgument)
{
    const struct {
        const char *text;
        int jobs; // 0: refused
    } cases[] = {{"1", 1}, {"3", 3}, {"1024", 1024}, {"0", 0},  {"-2", 0},
                 {"x", 0}, {"", 0},  {"2x", 0},      {"1025", 0}, {"99999999999", 0}};
    for (const auto &c : cases) {
        const TArguments args = parseArguments({"-", "--jobs", c.text}, {"--jobs"});
        if (c.jobs == 0)
            EXPECT_THROW(jobsArgument(args), TUsageError) << c.text;
        else
            EXPECT_EQ(jobsArgument(args), c.jobs) << c.text;
    }
    const int available = availableProcessors();
    EXPECT_GE(available, 1);
    EXPECT_EQ(jobsArgument(parseArguments({"-"}, {"--jobs"})), available);
}

// The default number of jobs follows the processors the tool may use, as
// taskset or a container's CPU set limit them, not those of the machine.
TEST(OrderedJobs, AvailableProcessorsFollowTheAffinityMask)
{
    int onOne = 0;
    std::thread([&] {
        cpu_set_t set;
        CPU_ZERO(&set);
        ASSERT_EQ(sched_getaffinity(0, sizeof set, &set), 0);
        int first = 0;
        while (!CPU_ISSET(first, &set))
            ++first;
        CPU_ZERO(&set);
        CPU_SET(first, &set);
        ASSERT_EQ(sched_setaffinity(0, sizeof set, &set), 0);
        onOne = availableProcessors();
    }).join();
    EXPECT_EQ(onOne, 1);
}

} // namespace
