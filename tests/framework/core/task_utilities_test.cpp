/*
 * Tests the helpers around engine::Task along with boolean text and the tagged Logger. NoAwait and
 * Forget start work nobody waits for and turn its failure into log entries, which LogCapture
 * collects; Then chains a function to a task. AsyncHelper lets callers share one pending
 * operation: Process starts it through the processor or joins it, and Resolve completes the shared
 * task. Resolve may be called from inside the processor and runs the task's awaiters before it
 * returns, so several tests call back into the helper at that point.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/core/async_helper.h"
#include "framework/core/logger.h"
#include "framework/core/task_extensions.h"
#include "framework/core/utils.h"
#include "platform/engine/log/log_capture.h"

namespace brenvik {
namespace {

using engine::LogKind;
using ::testing::ElementsAre;

// The co_return is not reached, but it makes this function a coroutine, so the exception ends up
// in the returned task instead of leaving the call.
engine::Task<int> Failing() {
    throw std::runtime_error("no ad");
    co_return 0;
}

TEST(UtilsTest, BooleanTextIsExactlyTrueOrFalse) {
    EXPECT_EQ(Utils::ToString(true), "true");
    EXPECT_EQ(Utils::ToString(false), "false");
    EXPECT_TRUE(Utils::ToBool("true"));
    // The match is exact: other capitals, "1" and a trailing space all count as false.
    for (const char* text : {"TRUE", "True", "1", "", "true ", "false"}) {
        EXPECT_FALSE(Utils::ToBool(text)) << '"' << text << '"';
    }
}

TEST(LoggerTest, LevelDecidesWhichEntriesAreWrittenWithTheTag) {
    struct Case {
        LogLevel level;
        std::size_t errors, warnings, infos;
    };
    // Debug entries are written with kind Info. They pass at Verbose and Debug and are dropped
    // from level Info upward; errors pass at every level listed.
    for (const Case& c :
         {Case{LogLevel::Verbose, 1, 1, 1}, Case{LogLevel::Debug, 1, 1, 1}, Case{LogLevel::Info, 1, 1, 0},
          Case{LogLevel::Warning, 1, 1, 0}, Case{LogLevel::Error, 1, 0, 0}}) {
        engine::LogCapture log;
        Logger logger("brenvik");
        logger.SetLogLevel(c.level);
        logger.Error("e");
        logger.Warn("w");
        logger.Debug("d");
        EXPECT_EQ(log.Count(LogKind::Error), c.errors);
        EXPECT_EQ(log.Count(LogKind::Warning), c.warnings);
        EXPECT_EQ(log.Count(LogKind::Info), c.infos);
    }
    engine::LogCapture log;
    Logger("brenvik").Error("AdMob: constructor");
    ASSERT_EQ(log.Entries().size(), 1U);
    EXPECT_EQ(log.Entries()[0].message, "brenvik: AdMob: constructor");
}

TEST(NoAwaitTest, FailureBecomesOneExceptionEntryWhetherLateEarlyOrThrownByTheCall) {
    engine::LogCapture log;
    engine::Promise<int> later;
    Utils::NoAwait([&] { return later.GetTask(); });
    // The task is still pending, so there is nothing to log until SetException below.
    EXPECT_EQ(log.Entries().size(), 0U);
    later.SetException(std::make_exception_ptr(std::runtime_error("late failure")));
    Utils::NoAwait(Failing);
    // This lambda is no coroutine: it throws before a task exists, and NoAwait has to catch that
    // too.
    Utils::NoAwait([]() -> engine::Task<void> { throw std::logic_error("before any task"); });
    Utils::NoAwait([] { return engine::Task<bool>::FromResult(true); });
    EXPECT_EQ(log.Count(LogKind::Exception), 3U);
    // The total equals the number of exceptions, so the successful task logged nothing.
    EXPECT_EQ(log.Entries().size(), 3U);
    EXPECT_TRUE(log.Contains(LogKind::Exception, "late failure"));
    EXPECT_TRUE(log.Contains(LogKind::Exception, "no ad"));
    EXPECT_TRUE(log.Contains(LogKind::Exception, "before any task"));
}

TEST(ForgetTest, FailureBecomesTwoErrorEntriesMessageFirst) {
    engine::LogCapture log;
    Forget(Failing());
    Forget(engine::Task<void>::Completed());
    ASSERT_EQ(log.Entries().size(), 2U);
    EXPECT_EQ(log.Entries()[0].kind, LogKind::Error);
    EXPECT_EQ(log.Entries()[0].message, "no ad");
    EXPECT_EQ(log.Entries()[1].kind, LogKind::Error);
    // The second entry carries the detail, including the exception's type name.
    EXPECT_THAT(log.Entries()[1].message, ::testing::HasSubstr("std::runtime_error"));
}

TEST(ThenTest, AllThreeFormsRunAfterSuccessAndPassFailuresOnWithoutRunning) {
    engine::Promise<void> plain;
    engine::Promise<int> valued;
    std::vector<std::string> ran;
    engine::Task<void> afterPlain = Then(plain.GetTask(), [&] { ran.push_back("plain"); });
    engine::Task<void> withValue =
        Then(valued.GetTask(), [&](int v) { ran.push_back("got " + std::to_string(v)); });
    // A second continuation on the same task; both receive 21, and this one turns it into "42".
    engine::Task<std::string> mapped = Then(valued.GetTask(), [](int v) { return std::to_string(v * 2); });
    EXPECT_TRUE(ran.empty());
    plain.SetResult();
    valued.SetResult(21);
    EXPECT_THAT(ran, ElementsAre("plain", "got 21"));
    EXPECT_TRUE(afterPlain.IsDone());
    EXPECT_TRUE(withValue.IsDone());
    EXPECT_EQ(mapped.Result(), "42");

    bool called = false;
    // The source has already failed, so the function is skipped and the original exception moves
    // on to the new task.
    engine::Task<int> failed = Then(Failing(), [&](int v) {
        called = true;
        return v;
    });
    EXPECT_FALSE(called);
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.Result(), std::runtime_error);
}

TEST(AsyncHelperTest, ConcurrentRequestsShareOneOperationAndOnlyTheFirstFinalizerRuns) {
    AsyncHelper<int> helper;
    int processed = 0;
    std::vector<std::string> finalized;
    engine::Task<int> first = helper.Process(
        [&] { ++processed; }, [&](int v) { finalized.push_back("first " + std::to_string(v)); });
    // Joins the pending operation: neither this processor nor this finalizer will run.
    engine::Task<int> second =
        helper.Process([&] { ++processed; }, [&](int) { finalized.push_back("second"); });
    EXPECT_EQ(processed, 1);
    EXPECT_TRUE(helper.IsProcessing());
    EXPECT_EQ(first, second);

    helper.Resolve(7);
    EXPECT_FALSE(helper.IsProcessing());
    EXPECT_THAT(finalized, ElementsAre("first 7"));
    EXPECT_EQ(first.Result(), 7);
    EXPECT_EQ(second.Result(), 7);

    helper.Resolve(8);  // a late answer with nothing pending changes nothing
    // The answer comes from inside the processor, so the operation must already count as pending
    // when the processor is called; otherwise 9 would be dropped like 8 above. A null finalizer is
    // allowed.
    engine::Task<int> third = helper.Process([&] { helper.Resolve(9); }, nullptr);
    EXPECT_EQ(processed, 1);
    EXPECT_EQ(third.Result(), 9);
}

TEST(AsyncHelperTest, ProcessorThatThrowsFailsTheOperationAndLeavesNothingPending) {
    AsyncHelper<int> helper;
    // The exception does not leave Process; it becomes the failure of the returned task.
    engine::Task<int> task = helper.Process([] { throw std::runtime_error("bridge down"); }, nullptr);
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_FALSE(helper.IsProcessing());
}

TEST(AsyncHelperTest, AwaiterResumedByResolveCanStartTheNextOperation) {
    AsyncHelper<int> helper;
    int runs = 0;
    engine::Task<int> again;
    engine::Task<int> first = helper.Process([&] { ++runs; }, nullptr);
    // Runs inside Resolve(1). The helper must have let go of the finished operation by then, or
    // this Process would join it and runs would stay at 1.
    first.OnComplete([&] { again = helper.Process([&] { ++runs; }, nullptr); });
    helper.Resolve(1);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(again.IsDone());
    EXPECT_TRUE(helper.IsProcessing());
}

TEST(AsyncHelperTest, ProcessorThatThrowsAfterResolvingKeepsTheAnswerAndLogsTheFailure) {
    engine::LogCapture log;
    AsyncHelper<int> helper;
    engine::Task<int> task = helper.Process(
        [&] {
            helper.Resolve(5);
            // The task already holds 5 and cannot be failed any more, so the log is the only place
            // left for this exception.
            throw std::runtime_error("after the answer");
        },
        nullptr);
    EXPECT_EQ(task.Result(), 5);
    EXPECT_FALSE(helper.IsProcessing());
    EXPECT_TRUE(log.Contains(LogKind::Error, "after the answer"));
}

TEST(AsyncHelperTest, NextOperationStartedByAnAwaiterIsNotFailedByTheOldProcessor) {
    engine::LogCapture log;
    AsyncHelper<int> helper;
    engine::Task<int> next;
    engine::Task<int> first = helper.Process(
        [&] {
            // Joining the pending operation from inside its processor gives the same task, so the
            // awaiter is in place before the answer comes.
            helper.Process(nullptr, nullptr).OnComplete([&] { next = helper.Process([] {}, nullptr); });
            // Completes first, whose awaiter at once starts next. The exception below then arrives
            // while next is pending, and it must not be taken for a failure of next.
            helper.Resolve(1);
            throw std::runtime_error("old failure");
        },
        nullptr);
    EXPECT_EQ(first.Result(), 1);
    ASSERT_TRUE(next.IsValid());
    EXPECT_FALSE(next.IsDone()) << "the new operation waits for its own answer";
    EXPECT_TRUE(helper.IsProcessing());
    // Reaches next, which shows that the old exception did not clear the pending operation.
    helper.Resolve(2);
    EXPECT_EQ(next.Result(), 2);
    EXPECT_TRUE(log.Contains(LogKind::Error, "old failure"));
}

}  // namespace
}  // namespace brenvik
