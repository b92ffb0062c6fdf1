// The busy rule's tickets and the background job, on their own: a ticket
// of a state that was left never holds again, and a job's result reaches
// only the run that is current.
#include "game/game.h"
#include "ui/session/busy_state.h"
#include "ui/work/background_job.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <thread>

namespace sudoku::ui::test {
namespace {

TEST(BusyRuleTest, ATicketHoldsOnlyUntilItsStateIsLeft)
{
    TBusyRule rule;
    const TBusyRule::TTicket first = rule.enter(TBusy::makingPuzzle);
    EXPECT_TRUE(rule.holds(first));
    EXPECT_TRUE(rule.leave(first)); // escape
    EXPECT_EQ(rule.state(), TBusy::idle);
    // the same state entered again: the first work's ticket stays void
    const TBusyRule::TTicket second = rule.enter(TBusy::makingPuzzle);
    EXPECT_FALSE(rule.holds(first));
    EXPECT_FALSE(rule.leave(first));
    EXPECT_EQ(rule.state(), TBusy::makingPuzzle);
    EXPECT_TRUE(rule.leave(second));
}

TEST(BusyRuleTest, ClosingIsForGood)
{
    TBusyRule rule;
    const TBusyRule::TTicket search = rule.enter(TBusy::searching);
    rule.close();
    EXPECT_FALSE(rule.leave(search));
    const TBusyRule::TTicket late = rule.enter(TBusy::readingPicture);
    EXPECT_FALSE(rule.holds(late));
    EXPECT_EQ(rule.state(), TBusy::closing);
    EXPECT_EQ(rule.verdict(mdPlay, TInput::optionDisplay), TVerdict::ignore);
}

struct TCount {
    int from = 0;
    int result = 0;
};

// counts up from `from` until told to stop
void countUntilStopped(TCount &count, const std::atomic<bool> &cancel)
{
    while (!cancel)
        std::this_thread::yield();
    count.result = count.from + 1;
}

TEST(BackgroundJobTest, OnlyTheCurrentRunIsHandedBack)
{
    TBackgroundJob<TCount> job;
    std::vector<int> done;
    job.start({1, 0}, countUntilStopped, [&](TCount &c) { done.push_back(c.result); });
    // a second run replaces the first: the first stops, its result is lost
    job.start({10, 0}, countUntilStopped, [&](TCount &c) { done.push_back(c.result); });
    EXPECT_EQ(job.data()->from, 10);
    EXPECT_FALSE(job.over());
    job.stop();
    job.finish();
    EXPECT_EQ(done, std::vector<int>{11});
    EXPECT_TRUE(job.over());
    EXPECT_EQ(job.data()->result, 11);
}

TEST(BackgroundJobTest, EndWaitsAndHandsNothingBack)
{
    bool called = false;
    {
        TBackgroundJob<TCount> job;
        job.start({1, 0}, countUntilStopped, [&](TCount &) { called = true; });
        job.end();
        QCoreApplication::processEvents();
        EXPECT_FALSE(called);
    }
    // a job that goes with its owner ends the same way
    {
        TBackgroundJob<TCount> job;
        job.start({1, 0}, countUntilStopped, [&](TCount &) { called = true; });
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(called);
}

TEST(BackgroundJobTest, AStoppedSearchStillSaysItIsOver)
{
    TBackgroundJob<TCount> job;
    bool called = false;
    job.start(
        {1, 0},
        [](TCount &, const std::atomic<bool> &cancel) {
            while (!cancel)
                std::this_thread::yield();
            throw TSearchCancelled();
        },
        [&](TCount &c) { called = c.result == 0; });
    job.stop();
    job.finish();
    EXPECT_TRUE(called);
}

} // namespace
} // namespace sudoku::ui::test
