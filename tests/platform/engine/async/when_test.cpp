// WhenAll and WhenAny: combining tasks.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/async/when.h"

namespace engine {
namespace {

// Puts a coroutine between the promise and the combined task, so a test can see that it keeps
// running after the combination is finished.
Task<int> Echo(Task<int> input) {
    co_return co_await input;
}

TEST(WhenAnyTest, CompletesWithTheFirstWhileTheOthersRunOn) {
    Promise<int> slow;
    Promise<int> fast;
    Task<int> slowEcho = Echo(slow.GetTask());
    Task<std::size_t> any = WhenAny(std::vector<Task<int>>{slowEcho, Echo(fast.GetTask())});
    EXPECT_FALSE(any.IsDone());

    // A failure counts as finishing: the combined task yields index 1 and is not itself faulted.
    fast.SetException(std::make_exception_ptr(std::runtime_error("a failure finishes too")));
    ASSERT_TRUE(any.IsDone());
    EXPECT_EQ(any.Result(), 1u);

    // The later finisher can't change the chosen index, but its own coroutine still completes with
    // 3.
    slow.SetResult(3);
    EXPECT_EQ(any.Result(), 1u);
    EXPECT_EQ(slowEcho.Result(), 3);
}

TEST(WhenAnyTest, PicksTheLowestAlreadyFinishedIndexAndRejectsBadLists) {
    Promise<int> pending;
    Task<std::size_t> any = WhenAny(
        std::vector<Task<int>>{pending.GetTask(), Task<int>::FromResult(1), Task<int>::FromResult(2)});
    ASSERT_TRUE(any.IsDone());
    // Index 0 is pending while 1 and 2 are both finished, so the lower of those two wins.
    EXPECT_EQ(any.Result(), 1u);

    // With an empty list nothing could ever finish, so it is refused, as is a task with no
    // operation.
    EXPECT_THROW(WhenAny(std::vector<Task<int>>{}), std::invalid_argument);
    EXPECT_THROW(WhenAny(std::vector<Task<int>>{Task<int>()}), std::invalid_argument);
    EXPECT_THROW(WhenAny(pending.GetTask(), Task<int>()), std::invalid_argument);

    Promise<std::string> text;
    // Tasks of different types can be mixed because the result is just a position.
    Task<std::size_t> mixed = WhenAny(pending.GetTask(), text.GetTask());
    text.SetResult("here");
    EXPECT_EQ(mixed.Result(), 1u);
}

TEST(WhenAllTest, YieldsTheValuesInListOrder) {
    Promise<int> a;
    Promise<int> b;
    Task<std::vector<int>> all = WhenAll(std::vector<Task<int>>{a.GetTask(), b.GetTask()});
    // Finishes first but is listed second, so its 2 must land in the second slot.
    b.SetResult(2);
    EXPECT_FALSE(all.IsDone());
    a.SetResult(1);
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2}));

    // Unlike WhenAny, an empty list is valid here and is complete at once.
    EXPECT_TRUE(WhenAll(std::vector<Task<int>>{}).Result().empty());
    EXPECT_TRUE(WhenAll(std::vector<Task<void>>{}).IsDone());
}

TEST(WhenAllTest, FailsOnlyOnceAllHaveFinishedWithTheEarliestListedFailure) {
    Promise<void> first;
    Promise<void> second;
    Promise<void> third;
    Task<void> all = WhenAll({first.GetTask(), second.GetTask(), third.GetTask()});

    // Fails first in time but is listed last. The reported error must follow list order, so
    // "second" wins below.
    third.SetException(std::make_exception_ptr(std::runtime_error("third")));
    second.SetException(std::make_exception_ptr(std::runtime_error("second")));
    // Two failures are already known, yet the combined task waits for the first one to finish as
    // well.
    EXPECT_FALSE(all.IsDone());

    first.SetResult();
    ASSERT_TRUE(all.IsFaulted());
    try {
        all.Result();
        FAIL() << "expected the failure";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "second");
    }

    Promise<int> number;
    // One input has failed before the call; the combined task ends up faulted once the number
    // arrives too.
    Task<void> mixed = WhenAll(number.GetTask(), Task<void>::FromException(third.GetTask().Exception()));
    number.SetResult(1);
    EXPECT_TRUE(mixed.IsFaulted());
}

}  // namespace
}  // namespace engine
