// Delay and NextFrame: awaiting time and frames on the current scheduler.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/async/clock.h"
#include "platform/engine/async/delay.h"
#include "platform/engine/async/scheduler.h"
#include "tests/platform/engine/async/alive_counter.h"

namespace engine {
namespace {

using asynctest::Alive;
using Log = std::vector<std::string>;

// The call runs as far as the Delay and then returns. The entry is taken by value so that it lives
// in the coroutine frame, while the log is a bare pointer and must outlive the task.
Task<void> WaitThenRecord(int milliseconds, Log* log, std::string entry) {
    co_await Delay(milliseconds);
    log->push_back(entry);
}

Task<void> WaitForFramesThenRecord(int frames, Log* log) {
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame();
    }
    log->push_back("frames");
}

// The guard lives in the coroutine frame, so the count drops when the frame is destroyed, whether
// it finished or was released while waiting.
Task<void> WaitHoldingAlive(int milliseconds, int* alive) {
    Alive guard(alive);
    co_await Delay(milliseconds);
}

// The scheduler and its scope are optionals so that a test can destroy them midway; the scope has
// to go first.
class DelayTest : public ::testing::Test {
  protected:
    ManualClock clock;
    std::optional<Scheduler> scheduler{std::in_place, clock};
    std::optional<ScopedScheduler> scope{std::in_place, *scheduler};
    Log log;
};

TEST_F(DelayTest, CompletesOnThePassWhereItsTimeHasCome) {
    Task<void> task = WaitThenRecord(1000, &log, "done");
    // 1000 ms is 1.0 s on the clock: at 0.999 s the timer must hold, and the next 0.001 s makes it
    // due.
    clock.Advance(0.999);
    scheduler->FireDueTimers();
    EXPECT_FALSE(task.IsDone());

    clock.Advance(0.001);
    scheduler->FireDueTimers();
    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(log, Log{"done"});
}

TEST_F(DelayTest, ZeroDelayWaitsForTheNextPassNotTheCurrentOne) {
    Task<void> fromOutside = WaitThenRecord(0, &log, "outside");
    EXPECT_FALSE(fromOutside.IsDone());

    Task<void> fromInsideAPass;
    // This callback runs inside a pass, so the delay it starts is already due but must wait for
    // the next pass. Otherwise zero delays that start each other could keep one pass going
    // forever.
    scheduler->After(0, [&] { fromInsideAPass = WaitThenRecord(0, &log, "inside"); });
    scheduler->FireDueTimers();
    EXPECT_EQ(log, Log{"outside"});
    EXPECT_FALSE(fromInsideAPass.IsDone());

    scheduler->FireDueTimers();
    EXPECT_EQ(log, (Log{"outside", "inside"}));
}

TEST_F(DelayTest, NextFrameCompletesAtEachBeginFrame) {
    Task<void> task = WaitForFramesThenRecord(2, &log);
    // A timer pass is not a frame, so two BeginFrame calls are still needed after it.
    scheduler->FireDueTimers();
    scheduler->BeginFrame();
    EXPECT_FALSE(task.IsDone());
    scheduler->BeginFrame();
    EXPECT_TRUE(task.IsDone());
}

TEST_F(DelayTest, CancelledOrDroppedTimersReleaseTheirWaiters) {
    int alive = 0;
    Task<void> cancelled = WaitHoldingAlive(500, &alive);
    Task<void> dropped = WaitHoldingAlive(500, &alive);
    EXPECT_EQ(alive, 2);

    // The first timer made is the first delay's.
    EXPECT_TRUE(scheduler->Cancel(1));
    // Cancelling destroyed the waiting frame and its guard, so the count fell from 2 to 1 without
    // the coroutine resuming.
    EXPECT_EQ(alive, 1);
    EXPECT_TRUE(cancelled.IsAbandoned());

    scope.reset();
    scheduler.reset();
    EXPECT_EQ(alive, 0);
    EXPECT_TRUE(dropped.IsAbandoned());
}

TEST_F(DelayTest, RejectsNegativeTimesAndAMissingScheduler) {
    // The error comes from the call itself, with nothing awaited.
    EXPECT_THROW(Delay(-1), std::out_of_range);
    scope.reset();
    EXPECT_THROW(Delay(10), std::logic_error);
    EXPECT_THROW(NextFrame(), std::logic_error);
    // Inside a coroutine the same error fails its task instead.
    EXPECT_TRUE(WaitThenRecord(10, &log, "never").IsFaulted());
}

}  // namespace
}  // namespace engine
