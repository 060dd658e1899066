// Tasks and promises: eager start, shared awaiting, outcomes, and frame lifetime.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/async/task.h"
#include "platform/engine/log/log_capture.h"
#include "tests/platform/engine/async/alive_counter.h"

namespace engine {
namespace {

using asynctest::Alive;
using Log = std::vector<std::string>;

// The task and the name are taken by value so that the frame owns them across the suspension. The
// log is a bare pointer and must outlive the coroutine.
Task<int> AddOneAfter(Task<int> input, Log* log, std::string name) {
    log->push_back(name + " started");
    const int value = co_await input;
    log->push_back(name + " got " + std::to_string(value));
    co_return value + 1;
}

// Catches the failure of its input, so its own task still completes normally and the log tells
// what arrived.
Task<void> AwaitAndRecord(Task<void> input, Log* log, std::string name) {
    try {
        co_await input;
        log->push_back(name + " ok");
    } catch (const std::exception& e) {
        log->push_back(name + " caught " + e.what());
    }
}

Task<int> Throws(Log* log) {
    log->push_back("before throw");
    throw std::runtime_error("boom");
    // Never reached, but it makes this function a coroutine. Without it the throw would go
    // straight to the caller instead of into the task.
    co_return 0;
}

Task<int> HoldsAliveWhileWaiting(Task<int> input, int* alive) {
    Alive guard(alive);
    co_return co_await input;
}

TEST(TaskTest, RunsUpToItsFirstSuspensionBeforeTheCallReturns) {
    Log log;
    Promise<int> input;
    Task<int> task = AddOneAfter(input.GetTask(), &log, "a");

    EXPECT_EQ(log, Log{"a started"});
    EXPECT_FALSE(task.IsDone());
    // Asking for a result too early throws; it does not block until one is there.
    EXPECT_THROW(task.Result(), std::logic_error);

    // Resumes the waiter inside this call, so the log and the final value, 41 + 1, can be checked
    // right after it.
    input.SetResult(41);
    EXPECT_EQ(log, (Log{"a started", "a got 41"}));
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), 42);
}

TEST(TaskTest, AwaitersAndCallbacksResumeInTheOrderTheyBeganToWait) {
    Log log;
    Promise<int> input;
    Task<int> first = AddOneAfter(input.GetTask(), &log, "a");
    // Registered between the two awaiters to show that callbacks and coroutines share one queue.
    input.GetTask().OnComplete([&log] { log.push_back("callback"); });
    Task<int> second = AddOneAfter(input.GetTask(), &log, "b");
    // Drops the "started" entries so that what remains is the order of resumption.
    log.clear();

    input.SetResult(7);

    EXPECT_EQ(log, (Log{"a got 7", "callback", "b got 7"}));
    EXPECT_EQ(first.Result(), 8);
    EXPECT_EQ(second.Result(), 8);
}

TEST(TaskTest, AwaitingAFinishedTaskContinuesAtOnce) {
    Log log;
    // The input is already done, so the coroutine never suspends and is finished when the call
    // returns.
    Task<int> task = AddOneAfter(Task<int>::FromResult(1), &log, "a");
    EXPECT_EQ(log, (Log{"a started", "a got 1"}));
    EXPECT_EQ(task.Result(), 2);

    bool called = false;
    // On a finished task the callback runs before OnComplete returns.
    task.OnComplete([&called] { called = true; });
    EXPECT_TRUE(called);

    Task<void> done = AwaitAndRecord(Task<void>::Completed(), &log, "v");
    EXPECT_TRUE(done.IsDone());
    EXPECT_EQ(log.back(), "v ok");
}

TEST(TaskTest, AnExceptionReachesEveryAwaiter) {
    Log log;
    Promise<void> input;
    Task<void> a = AwaitAndRecord(input.GetTask(), &log, "a");
    Task<void> b = AwaitAndRecord(input.GetTask(), &log, "b");

    input.SetException(std::make_exception_ptr(std::runtime_error("lost")));

    EXPECT_EQ(log, (Log{"a caught lost", "b caught lost"}));
    EXPECT_TRUE(input.GetTask().IsFaulted());
    EXPECT_THROW(input.GetTask().Result(), std::runtime_error);
    EXPECT_TRUE(a.IsDone());
    // The coroutine caught the error, so it counts as done and not as faulted; the failure stays
    // with the input task.
    EXPECT_FALSE(a.IsFaulted());
}

TEST(TaskTest, AThrowingCoroutineStoresItsExceptionInsteadOfThrowingToTheCaller) {
    Log log;
    Task<int> task;
    ASSERT_NO_THROW(task = Throws(&log));
    EXPECT_EQ(log, Log{"before throw"});
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::runtime_error);

    // Passed on through an awaiter, and simply dropped when nobody looks at it.
    Task<int> chained = AddOneAfter(task, &log, "a");
    EXPECT_TRUE(chained.IsFaulted());
    // The returned task is discarded with its error unread, which must not end the program.
    Throws(&log);
}

TEST(TaskTest, InvalidTaskAndBadArgumentsAreRejected) {
    Task<int> none;
    EXPECT_FALSE(none.IsValid());
    EXPECT_FALSE(none.IsDone());
    // A default-constructed task has no operation behind it: the queries answer false, while
    // Result and OnComplete throw.
    EXPECT_THROW(none.Result(), std::logic_error);
    EXPECT_THROW(none.OnComplete([] {}), std::logic_error);

    Log log;
    // Here the await throws inside the coroutine, so the error ends up in the returned task
    // instead of leaving the call.
    EXPECT_TRUE(AddOneAfter(none, &log, "a").IsFaulted());

    EXPECT_THROW(Task<int>::FromResult(1).OnComplete(nullptr), std::invalid_argument);
    EXPECT_THROW(Task<void>::FromException(nullptr), std::invalid_argument);
    EXPECT_THROW(Promise<int>().SetException(nullptr), std::invalid_argument);
}

TEST(TaskTest, APromiseCompletesOnlyOnce) {
    const auto failure = std::make_exception_ptr(std::runtime_error("x"));
    {
        Promise<int> promise;
        promise.SetResult(1);
        EXPECT_TRUE(promise.IsDone());
        // Once completed, the Set calls throw and the Try calls return false; either way the first
        // value, 1, stays.
        EXPECT_THROW(promise.SetResult(2), std::logic_error);
        EXPECT_THROW(promise.SetException(failure), std::logic_error);
        EXPECT_FALSE(promise.TrySetResult(3));
        EXPECT_FALSE(promise.TrySetException(failure));
        EXPECT_EQ(promise.GetTask().Result(), 1);
        EXPECT_TRUE(promise.GetTask() == promise.GetTask());
        // Equality means the same operation, not the same outcome: both tasks hold 1 and still
        // differ.
        EXPECT_FALSE(promise.GetTask() == Task<int>::FromResult(1));
    }
    {
        Promise<void> promise;
        EXPECT_TRUE(promise.TrySetException(failure));
        EXPECT_THROW(promise.SetResult(), std::logic_error);
        EXPECT_FALSE(promise.TrySetResult());
        EXPECT_TRUE(promise.GetTask().IsFaulted());
    }
}

TEST(TaskTest, ACallbackThatThrowsDoesNotStopTheOtherWaitersAndIsLoggedOnce) {
    LogCapture capture;
    Log log;
    Promise<int> input;
    // Registered first, so its exception is thrown before the awaiter has been resumed.
    input.GetTask().OnComplete([] { throw std::runtime_error("bad callback"); });
    Task<int> task = AddOneAfter(input.GetTask(), &log, "a");

    // The exception goes to the log, not to whoever completes the promise.
    EXPECT_NO_THROW(input.SetResult(1));
    EXPECT_EQ(task.Result(), 2);
    EXPECT_EQ(capture.Count(LogKind::Exception), 1U);
    EXPECT_TRUE(capture.Contains(LogKind::Exception, "bad callback"));
}

TEST(TaskTest, FramesAreFreedOnceFinished) {
    int alive = 0;
    Promise<int> input;
    Task<int> inner = HoldsAliveWhileWaiting(input.GetTask(), &alive);
    // The outer frame waits on the inner one, so the count is two while both are suspended.
    Task<int> outer = HoldsAliveWhileWaiting(inner, &alive);
    EXPECT_EQ(alive, 2);

    input.SetResult(5);
    // Both frames are gone although the test still holds both tasks: a result outlives the frame
    // that made it.
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(outer.Result(), 5);
}

TEST(TaskTest, WhenThePromiseIsDroppedItsWaitersAreReleasedNotLeaked) {
    int alive = 0;
    // Declared outside the block so that it outlives the promise and can be asked about its state
    // afterwards.
    Task<int> outer;
    bool called = false;
    {
        Promise<int> input;
        Task<int> inner = HoldsAliveWhileWaiting(input.GetTask(), &alive);
        outer = HoldsAliveWhileWaiting(inner, &alive);
        input.GetTask().OnComplete([&called] { called = true; });
        EXPECT_EQ(alive, 2);
    }
    // Release passes along the chain: dropping the promise frees the inner frame, which leaves the
    // outer one with nothing to wait for, so it is freed too.
    EXPECT_EQ(alive, 0);
    // Abandoned is not the same as completed: callbacks don't run and IsDone stays false.
    EXPECT_FALSE(called);
    EXPECT_FALSE(outer.IsDone());
    EXPECT_TRUE(outer.IsAbandoned());

    // Waiting on an operation that can never finish releases the waiter at once.
    Task<int> late = HoldsAliveWhileWaiting(outer, &alive);
    EXPECT_EQ(alive, 0);
    EXPECT_TRUE(late.IsAbandoned());
}

TEST(TaskTest, AWaiterMayDropTheLastPromiseWhileItIsBeingCompleted) {
    auto promise = std::make_unique<Promise<int>>();
    Log log;
    Task<int> task = AddOneAfter(promise->GetTask(), &log, "a");
    // Destroys the promise while its own SetResult is still running. Completion therefore can't
    // rely on the promise object once waiters start to run, and must still reach "b", which is
    // queued behind this callback.
    promise->GetTask().OnComplete([&promise] { promise.reset(); });
    Task<int> after = AddOneAfter(promise->GetTask(), &log, "b");

    promise->SetResult(1);

    EXPECT_EQ(promise, nullptr);
    EXPECT_EQ(task.Result(), 2);
    EXPECT_EQ(after.Result(), 2);
}

}  // namespace
}  // namespace engine
