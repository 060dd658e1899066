// The frame scheduler and its clocks: timer order, passes, cancelling, next-frame callbacks.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/async/clock.h"
#include "platform/engine/async/scheduler.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

class SchedulerTest : public ::testing::Test {
  protected:
    // The callback copies the entry but holds a pointer to the fixture, whose log it appends to
    // when it runs.
    std::function<void()> Record(const std::string& entry) {
        return [this, entry] { log.push_back(entry); };
    }

    ManualClock clock;
    Scheduler scheduler{clock};
    Log log;
};

TEST_F(SchedulerTest, FiresDueTimersByDueTimeThenByCreation) {
    scheduler.After(0.2, Record("late"));
    scheduler.After(0.1, Record("first of equals"));
    scheduler.After(0.1, Record("second of equals"));
    scheduler.After(0.5, Record("not yet"));

    // Exactly 0.1 s: a timer is due when its time is reached, not just when it has passed. The two
    // equal timers fire in the order they were made.
    clock.Advance(0.1);
    scheduler.FireDueTimers();
    EXPECT_EQ(log, (Log{"first of equals", "second of equals"}));

    // The clock is now at about 0.3 s, so the 0.2 s timer is overdue and fires, while the 0.5 s
    // one stays pending.
    clock.Advance(0.2);
    scheduler.FireDueTimers();
    EXPECT_EQ(log.back(), "late");
    EXPECT_EQ(scheduler.PendingTimers(), 1u);
}

TEST_F(SchedulerTest, TimersMadeDuringAPassWaitForTheNextPass) {
    scheduler.After(0, [this] {
        log.push_back("outer");
        // Due at once, yet the running pass must not pick it up.
        scheduler.After(0, Record("inner"));
    });
    scheduler.FireDueTimers();
    EXPECT_EQ(log, Log{"outer"});
    scheduler.FireDueTimers();
    EXPECT_EQ(log, (Log{"outer", "inner"}));
}

TEST_F(SchedulerTest, CancelRemovesOnlyPendingTimers) {
    const TimerId kept = scheduler.After(1, Record("kept"));
    const TimerId cancelled = scheduler.After(1, Record("cancelled"));
    TimerId cancelledDuringPass = 0;
    // Captures by reference because the id it cancels is not known until the next line. It has to
    // be made before its target: both are due at 1 s, and the earlier one fires first.
    scheduler.After(1, [&] { scheduler.Cancel(cancelledDuringPass); });
    cancelledDuringPass = scheduler.After(1, Record("cancelled during pass"));

    EXPECT_TRUE(scheduler.Cancel(cancelled));
    // A second cancel, like an unknown id, answers false and does not throw.
    EXPECT_FALSE(scheduler.Cancel(cancelled));
    EXPECT_FALSE(scheduler.Cancel(12345));

    clock.Advance(1);
    scheduler.FireDueTimers();
    // The last timer was already due when the pass began, yet a cancel from an earlier callback of
    // the same pass still stops it.
    EXPECT_EQ(log, Log{"kept"});
    EXPECT_FALSE(scheduler.Cancel(kept));
    EXPECT_EQ(scheduler.PendingTimers(), 0u);
}

TEST_F(SchedulerTest, NextFrameCallbacksRunInOrderAndThoseQueuedMeanwhileWait) {
    scheduler.OnNextFrame(Record("a"));
    scheduler.OnNextFrame([this] {
        log.push_back("b");
        // Runs in the following frame, after "c" has finished the current one.
        scheduler.OnNextFrame(Record("queued by b"));
    });
    scheduler.OnNextFrame(Record("c"));

    scheduler.BeginFrame();
    EXPECT_EQ(log, (Log{"a", "b", "c"}));
    scheduler.BeginFrame();
    EXPECT_EQ(log.back(), "queued by b");
    EXPECT_EQ(scheduler.PendingFrameCallbacks(), 0u);
}

TEST_F(SchedulerTest, AThrowingCallbackDoesNotStopTheRestAndItsErrorIsRethrownAfter) {
    scheduler.After(0, [] { throw std::runtime_error("first"); });
    // This error is lost: the pass runs to its end and rethrows the first one. The types differ,
    // so the check below can tell which error came out.
    scheduler.After(0, [] { throw std::logic_error("second"); });
    scheduler.After(0, Record("still fired"));
    EXPECT_THROW(scheduler.FireDueTimers(), std::runtime_error);
    EXPECT_EQ(log, Log{"still fired"});

    scheduler.OnNextFrame([] { throw std::runtime_error("frame"); });
    scheduler.OnNextFrame(Record("still ran"));
    EXPECT_THROW(scheduler.BeginFrame(), std::runtime_error);
    EXPECT_EQ(log.back(), "still ran");
}

// 3.0 s at 60 frames a second is 180 frames. 1/60 has no exact binary form, so adding it 180 times
// need not give exactly 3.0; the timer must still fire on frame 180 and not slip to 181.
TEST_F(SchedulerTest, SixtyFramesASecondReachADueTimeOnTheExpectedFrame) {
    scheduler.After(3.0, Record("three seconds"));
    int frames = 0;
    // The frame limit ends the loop if the timer never fires, so the test fails instead of
    // hanging.
    while (log.empty() && frames < 1000) {
        clock.Advance(1.0 / 60.0);
        ++frames;
        scheduler.FireDueTimers();
    }
    EXPECT_EQ(frames, 180);
}

TEST_F(SchedulerTest, RejectsBadArguments) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_THROW(scheduler.After(-0.001, [] {}), std::out_of_range);
    EXPECT_THROW(scheduler.After(nan, [] {}), std::invalid_argument);
    EXPECT_THROW(scheduler.After(inf, [] {}), std::invalid_argument);
    EXPECT_THROW(scheduler.After(1, nullptr), std::invalid_argument);
    EXPECT_THROW(scheduler.OnNextFrame(nullptr), std::invalid_argument);
    // Refused calls must leave nothing queued behind.
    EXPECT_EQ(scheduler.PendingTimers(), 0u);

    EXPECT_THROW(clock.Advance(-1), std::out_of_range);
    EXPECT_THROW(clock.Advance(nan), std::invalid_argument);
    EXPECT_THROW(clock.Set(inf), std::invalid_argument);
    // A refused step or time leaves the clock where it was.
    EXPECT_EQ(clock.NowSeconds(), 0);
}

TEST_F(SchedulerTest, ScopesInstallAndRestoreTheCurrentScheduler) {
    EXPECT_EQ(Scheduler::TryCurrent(), nullptr);
    EXPECT_THROW(Scheduler::Current(), std::logic_error);
    {
        ScopedScheduler outer(scheduler);
        // Starts at 5 s, so Now() also shows that the inner scheduler reads its own clock and not
        // the fixture's.
        ManualClock otherClock(5);
        Scheduler other(otherClock);
        {
            ScopedScheduler inner(other);
            EXPECT_EQ(&Scheduler::Current(), &other);
            EXPECT_EQ(Scheduler::Current().Now(), 5);
        }
        // The inner scope puts back the scheduler it found, not null, so scopes can nest as long
        // as they end in reverse order.
        EXPECT_EQ(&Scheduler::Current(), &scheduler);
    }
    EXPECT_EQ(Scheduler::TryCurrent(), nullptr);
}

}  // namespace
}  // namespace engine
