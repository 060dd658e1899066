/*
 * Pins down how ObserverManager hands out ids, refills positions and treats changes made while a
 * dispatch is running, and how ObserverHandle and ScopeGuard run undo steps. A dispatch passes
 * each registered record to a function given by the caller, and that function picks the callback
 * and must skip unset ones. A handle bound to a manager adds observers and records how to remove
 * them, so one Clear takes them out again. Ids and positions are separate: a freed position is
 * filled again, a used id is not.
 */
#include "framework/core/observer_manager.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/core/observer_handle.h"

namespace brenvik {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// OnName may be left empty. Calling an empty std::function throws std::bad_function_call, so a
// dispatcher has to test it first.
struct NameObserver {
    std::function<void(const std::string&)> OnName;
};

// Each observer appends its own tag, so the dispatch order is visible.
class ObserverManagerTest : public ::testing::Test {
  protected:
    NameObserver Tagged(std::string tag) {
        // The tag is copied into the callback, but calls is reached through the fixture pointer,
        // so the callback must not run after the fixture is gone.
        return NameObserver{.OnName = [this, tag](const std::string&) { calls.push_back(tag); }};
    }
    void Dispatch() {
        manager.DispatchEvent([](const NameObserver& observer) {
            if (observer.OnName) {
                observer.OnName("event");
            }
        });
    }

    ObserverManager<NameObserver> manager;
    std::vector<std::string> calls;
};

TEST_F(ObserverManagerTest, DispatchWithNoObserversCallsNothing) {
    int dispatched = 0;
    manager.DispatchEvent([&](const NameObserver&) { ++dispatched; });
    EXPECT_EQ(dispatched, 0);
}

TEST_F(ObserverManagerTest, IdsCountUpAndAreNeverReused) {
    EXPECT_EQ(manager.AddObserver(Tagged("a")), 0);
    EXPECT_EQ(manager.AddObserver(Tagged("b")), 1);
    EXPECT_TRUE(manager.RemoveObserver(0));
    EXPECT_TRUE(manager.RemoveObserver(1));
    // The manager is empty again here, yet the next id is 2: a stale id can therefore not remove a
    // later observer.
    EXPECT_EQ(manager.AddObserver(Tagged("c")), 2);
}

TEST_F(ObserverManagerTest, RemovingUnknownOrRemovedIdReturnsFalse) {
    const int32_t id = manager.AddObserver(Tagged("a"));
    EXPECT_FALSE(manager.RemoveObserver(id + 1));
    EXPECT_FALSE(manager.RemoveObserver(-1));
    EXPECT_TRUE(manager.RemoveObserver(id));
    EXPECT_FALSE(manager.RemoveObserver(id));
    Dispatch();
    EXPECT_THAT(calls, IsEmpty());
}

// Freed positions are refilled last in, first out. With a, b, c, d at 0 to 3, removing b and then
// c frees 1 and then 2; x goes to 2, y to 1, and z is appended after d.
TEST_F(ObserverManagerTest, ObserverAddedAfterRemovalsTakesTheMostRecentlyFreedPosition) {
    manager.AddObserver(Tagged("a"));
    const int32_t b = manager.AddObserver(Tagged("b"));
    const int32_t c = manager.AddObserver(Tagged("c"));
    manager.AddObserver(Tagged("d"));
    manager.RemoveObserver(b);
    manager.RemoveObserver(c);
    manager.AddObserver(Tagged("x"));  // takes c's place, freed last
    manager.AddObserver(Tagged("y"));  // then b's
    manager.AddObserver(Tagged("z"));  // then the end
    Dispatch();
    EXPECT_THAT(calls, ElementsAre("a", "y", "x", "d", "z"));
}

TEST_F(ObserverManagerTest, ObserverRemovingItselfIsStillCalledInTheRunningDispatchOnly) {
    int32_t self = -1;
    int selfCalls = 0;
    // self is captured by reference because the id is known only once AddObserver has returned;
    // the callback reads it later, during the dispatch.
    self = manager.AddObserver(NameObserver{.OnName = [&](const std::string&) {
        ++selfCalls;
        manager.RemoveObserver(self);
    }});
    manager.AddObserver(Tagged("other"));
    Dispatch();
    Dispatch();
    EXPECT_EQ(selfCalls, 1);
    EXPECT_THAT(calls, ElementsAre("other", "other"));
}

TEST_F(ObserverManagerTest, ObserverRemovedByAnEarlierOneIsStillCalledInThatDispatch) {
    int32_t later = -1;
    // later still holds -1 when this callback is made and gets its real id on the next line. In
    // the second dispatch the id is already gone, and the removal just returns false.
    manager.AddObserver(NameObserver{.OnName = [&](const std::string&) { manager.RemoveObserver(later); }});
    later = manager.AddObserver(Tagged("later"));
    Dispatch();
    EXPECT_THAT(calls, ElementsAre("later"));
    Dispatch();
    EXPECT_THAT(calls, ElementsAre("later"));
}

TEST_F(ObserverManagerTest, ObserverAddedDuringDispatchIsFirstCalledByTheNextOne) {
    bool added = false;
    manager.AddObserver(NameObserver{.OnName = [&](const std::string&) {
        // Without this flag the second dispatch would register another observer as well. The
        // addition happens in the middle of a dispatch, which must neither be upset by it nor
        // reach the new entry.
        if (!added) {
            added = true;
            manager.AddObserver(Tagged("new"));
        }
    }});
    Dispatch();
    EXPECT_THAT(calls, IsEmpty());
    Dispatch();
    EXPECT_THAT(calls, ElementsAre("new"));
}

TEST_F(ObserverManagerTest, FailingDispatcherEndsTheDispatchAndReachesTheCaller) {
    manager.AddObserver(Tagged("first"));
    manager.AddObserver(NameObserver{.OnName = [](const std::string&) { throw std::runtime_error("boom"); }});
    manager.AddObserver(Tagged("never"));
    EXPECT_THROW(Dispatch(), std::runtime_error);
    // What ran before the exception stays done, and the observers after the failing one are not
    // called.
    EXPECT_THAT(calls, ElementsAre("first"));
}

TEST_F(ObserverManagerTest, UnsetCallbacksAreSkippedByTheDispatcher) {
    manager.AddObserver(NameObserver{});
    manager.AddObserver(Tagged("set"));
    Dispatch();
    EXPECT_THAT(calls, ElementsAre("set"));
}

TEST_F(ObserverManagerTest, SameRecordBoundTwiceGetsEveryEventTwiceAndClearRemovesBoth) {
    ObserverHandle handle;
    const NameObserver record = Tagged("twice");
    // Adding the same record twice makes two independent registrations; nothing is merged by
    // value.
    handle.Bind(manager).AddObserver(record).AddObserver(record);
    Dispatch();
    EXPECT_THAT(calls, ElementsAre("twice", "twice"));
    handle.Clear();
    Dispatch();
    EXPECT_EQ(calls.size(), 2U);
    EXPECT_EQ(manager.ObserverCount(), 0U);
}

TEST(ObserverHandleTest, ClearRunsUndoStepsInOrderOnceAndEmptyClearsDoNothing) {
    ObserverHandle handle;
    handle.Clear();  // nothing recorded yet
    std::vector<int> ran;
    handle.Add([&] { ran.push_back(1); });
    handle.Add([&] { ran.push_back(2); });
    handle.Clear();
    handle.Clear();
    EXPECT_THAT(ran, ElementsAre(1, 2));
    EXPECT_EQ(handle.Count(), 0U);
}

TEST(ObserverHandleTest, FailingUndoStopsClearingAndTheNextClearRunsOnlyWhatIsLeft) {
    ObserverHandle handle;
    std::vector<std::string> ran;
    bool fail = true;
    handle.Add([&] { ran.push_back("first"); });
    handle.Add([&] {
        if (fail) {
            throw std::runtime_error("undo failed");
        }
        ran.push_back("second");
    });
    handle.Add([&] { ran.push_back("third"); });

    EXPECT_THROW(handle.Clear(), std::runtime_error);
    EXPECT_THAT(ran, ElementsAre("first"));
    // The count stays at 3 although the first step has run, so Count does not tell how many steps
    // are still to run after a failed Clear. The next Clear leaves out "first" and starts with the
    // step that threw.
    EXPECT_EQ(handle.Count(), 3U);

    fail = false;
    handle.Clear();
    EXPECT_THAT(ran, ElementsAre("first", "second", "third"));
    EXPECT_EQ(handle.Count(), 0U);
}

TEST(ObserverHandleTest, UndoStepsThatAddStepsOfTheirOwnHaveThemRunInTheSameClear) {
    ObserverHandle handle;
    std::vector<std::string> ran;
    // Enough additions to make the handle's list grow while the first step is still running.
    handle.Add([&] {
        for (int i = 0; i < 16; ++i) {
            // i is copied because the loop is over when the step runs; ran outlives the Clear and
            // can be held by reference.
            handle.Add([&ran, i] { ran.push_back("added " + std::to_string(i)); });
        }
        ran.push_back("first");
    });
    handle.Add([&] { ran.push_back("second"); });

    handle.Clear();
    // Added steps go behind those already recorded: first, second, then the sixteen additions, 18
    // in all.
    ASSERT_EQ(ran.size(), 18U);
    EXPECT_EQ(ran[0], "first");
    EXPECT_EQ(ran[1], "second");
    EXPECT_EQ(ran[2], "added 0");
    EXPECT_EQ(ran[17], "added 15");
    EXPECT_EQ(handle.Count(), 0U);
}

TEST(ScopeGuardTest, UndoRunsAtMostOnce) {
    int runs = 0;
    ScopeGuard guard([&] { ++runs; });
    EXPECT_FALSE(guard.IsDisposed());
    guard.Dispose();
    guard.Dispose();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(guard.IsDisposed());
}

}  // namespace
}  // namespace brenvik
