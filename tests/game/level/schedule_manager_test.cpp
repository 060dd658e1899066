#include "game/level/schedule_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/log/log_capture.h"

namespace game {
namespace {

using ::testing::ElementsAre;

TEST(DefaultScheduleManagerTest, ALoopBehindByIntervalsFiresThatOftenAndKeepsTheRest) {
    DefaultScheduleManager schedule;
    int fired = 0;
    schedule.Schedule(0.5f, [&](int32_t) { ++fired; });
    schedule.ProcessUpdate(1.1f);
    EXPECT_EQ(fired, 2);
    schedule.ProcessUpdate(0.39f);  // 0.1 kept + 0.39 is still short of 0.5
    EXPECT_EQ(fired, 2);
    schedule.ProcessUpdate(0.02f);
    EXPECT_EQ(fired, 3);
}

TEST(DefaultScheduleManagerTest, AOnceEntryFiresOnceAndGoes) {
    DefaultScheduleManager schedule;
    std::vector<int32_t> keys;
    const int32_t zero = schedule.ScheduleOnce(0.0f, [&](int32_t key) { keys.push_back(key); });
    const int32_t later = schedule.ScheduleOnce(1.0f, [&](int32_t key) { keys.push_back(key); });
    schedule.ProcessUpdate(0.0f);
    EXPECT_THAT(keys, ElementsAre(zero));
    schedule.ProcessUpdate(5.0f);
    schedule.ProcessUpdate(5.0f);
    EXPECT_THAT(keys, ElementsAre(zero, later));
    EXPECT_EQ(schedule.Count(), 0u);
}

TEST(DefaultScheduleManagerTest, ACallbackClearingItsOwnLoopStopsItAtOnce) {
    DefaultScheduleManager schedule;
    int fired = 0;
    schedule.Schedule(0.1f, [&](int32_t key) {
        ++fired;
        schedule.Clear(key);
    });
    schedule.ProcessUpdate(1.0f);
    schedule.ProcessUpdate(1.0f);
    EXPECT_EQ(fired, 1);
}

TEST(DefaultScheduleManagerTest, EntriesMadeDuringAPassStartCountingInTheNext) {
    DefaultScheduleManager schedule;
    std::vector<std::string> log;
    int32_t waiting = -1;
    schedule.ScheduleOnce(0.0f, [&](int32_t) {
        waiting = schedule.ScheduleOnce(0.0f, [&](int32_t) { log.push_back("made in pass"); });
        schedule.ScheduleOnce(0.0f, [&](int32_t) { log.push_back("kept"); });
    });
    schedule.ProcessUpdate(10.0f);
    EXPECT_TRUE(log.empty());
    // Cleared outside a pass while still waiting to join the table: it never runs.
    schedule.Clear(waiting);
    schedule.ProcessUpdate(0.0f);
    EXPECT_THAT(log, ElementsAre("kept"));
}

TEST(DefaultScheduleManagerTest, AnEntryMadeAndClearedInTheSamePassNeverRuns) {
    DefaultScheduleManager schedule;
    bool ran = false;
    schedule.ScheduleOnce(0.0f, [&](int32_t) {
        const int32_t key = schedule.ScheduleOnce(0.0f, [&](int32_t) { ran = true; });
        schedule.Clear(key);
    });
    schedule.ProcessUpdate(0.0f);
    schedule.ProcessUpdate(0.0f);
    EXPECT_FALSE(ran);
    EXPECT_EQ(schedule.Count(), 0u);
}

TEST(DefaultScheduleManagerTest, AnEntryClearedEarlierInThePassStillGetsItsTurn) {
    DefaultScheduleManager schedule;
    std::vector<std::string> log;
    int32_t second = -1;
    schedule.ScheduleOnce(0.0f, [&](int32_t) {
        log.push_back("first");
        schedule.Clear(second);
    });
    second = schedule.Schedule(0.5f, [&](int32_t) { log.push_back("second"); });
    schedule.ProcessUpdate(2.0f);
    // Reached after the clear: advanced and fired once more, but not again and again.
    EXPECT_THAT(log, ElementsAre("first", "second"));
    schedule.ProcessUpdate(2.0f);
    EXPECT_THAT(log, ElementsAre("first", "second"));
}

TEST(DefaultScheduleManagerTest, ANewEntryTakesTheMostRecentlyFreedPlace) {
    DefaultScheduleManager schedule;
    std::vector<std::string> order;
    auto note = [&order](std::string name) { return [&order, name](int32_t) { order.push_back(name); }; };
    const int32_t a = schedule.Schedule(1.0f, note("a"));
    const int32_t b = schedule.Schedule(1.0f, note("b"));
    schedule.Schedule(1.0f, note("c"));
    schedule.Clear(a);
    schedule.Clear(b);
    schedule.Schedule(1.0f, note("d"));  // b's place
    schedule.Schedule(1.0f, note("e"));  // a's place
    schedule.ProcessUpdate(1.0f);
    EXPECT_THAT(order, ElementsAre("e", "d", "c"));
}

TEST(DefaultScheduleManagerTest, ClearAllDuringAPassStopsEveryEntryWithoutBreakingThePass) {
    DefaultScheduleManager schedule;
    std::vector<std::string> order;
    schedule.Schedule(0.1f, [&](int32_t) {
        order.push_back("clearer");
        schedule.ClearAll();
    });
    schedule.Schedule(0.1f, [&](int32_t) { order.push_back("other"); });
    schedule.ProcessUpdate(0.35f);
    // Both stop after their current firing; the other one is reached after the clear and fires once.
    EXPECT_THAT(order, ElementsAre("clearer", "other"));
    EXPECT_EQ(schedule.Count(), 0u);
}

TEST(DefaultScheduleManagerTest, KeysAreNeverReusedAndBadPeriodsAreRefused) {
    DefaultScheduleManager schedule;
    const int32_t first = schedule.ScheduleOnce(0.0f, [](int32_t) {});
    schedule.ClearAll();
    EXPECT_EQ(schedule.Schedule(1.0f, [](int32_t) {}), first + 1);
    // A zero interval would fire forever within one pass.
    EXPECT_THROW(schedule.Schedule(0.0f, [](int32_t) {}), std::invalid_argument);
    EXPECT_THROW(schedule.ScheduleOnce(std::numeric_limits<float>::quiet_NaN(), [](int32_t) {}),
                 std::invalid_argument);
}

// At the game's frame rate: a fuse that throws as it goes off must not go off again every frame,
// nor hold up the timers after it.
TEST(DefaultScheduleManagerTest, AOnceEntryWhoseCallbackThrowsIsDroppedLoggedAndTheOthersRunOn) {
    engine::LogCapture log;
    DefaultScheduleManager schedule;
    int onceFired = 0;
    int loopFired = 0;
    schedule.ScheduleOnce(0.5f, [&](int32_t) {
        ++onceFired;
        throw std::runtime_error("fuse broke");
    });
    schedule.Schedule(0.25f, [&](int32_t) { ++loopFired; });
    int escaped = 0;
    for (int frame = 0; frame < 125; ++frame) {
        // The frame guards each step of the game the same way: what escapes is logged, and the next
        // frame runs.
        try {
            schedule.ProcessUpdate(1.0f / 60.0f);
        } catch (const std::runtime_error&) {
            ++escaped;
        }
    }
    EXPECT_EQ(escaped, 0);
    EXPECT_EQ(onceFired, 1);
    EXPECT_EQ(loopFired, 8);
    EXPECT_EQ(schedule.Count(), 1u);
    EXPECT_EQ(log.Count(engine::LogKind::Exception), 1u);
    EXPECT_TRUE(log.Contains(engine::LogKind::Exception, "fuse broke"));
}

}  // namespace
}  // namespace game
