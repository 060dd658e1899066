/*
 * Checks how actions move between the library thread and the host's main thread. Work for the
 * library thread runs at once when posted from it; from elsewhere it waits in a dispatcher that is
 * drained when the frame loop updates the persistent objects. Work for the main thread goes
 * through a replaceable implementation, which is given two callbacks at creation and calls them
 * when its turn comes. Thread keeps static state, so a test initialises it before use and resets
 * it afterwards.
 */
#include "framework/native/thread.h"

#include <gtest/gtest.h>

#include <array>
#include <latch>
#include <stdexcept>
#include <thread>
#include <vector>

#include "framework/native/thread_impl_editor.h"
#include "platform/engine/log/log_capture.h"
#include "tests/framework/native/native_test_support.h"

namespace {

using brenvik::Thread;
using native_test::FrameLoop;

/// A host thread class that records requests and gives main-thread turns when the test says.
class ScriptedThreadImpl final : public brenvik::IThreadImpl {
  public:
    // The callbacks are only stored: nothing runs until a test calls runInstant or runDelayed,
    // which stands for the host giving a turn.
    ScriptedThreadImpl(std::function<void()> runInstant, std::function<void(int32_t)> runDelayed)
        : runInstant(std::move(runInstant)), runDelayed(std::move(runDelayed)) {}
    bool IsMainThread() override { return false; }
    bool RunOnMainThread() override { return accepts; }
    void RunOnMainThreadDelayed(int32_t key, float delay) override { delayed.emplace_back(key, delay); }

    std::function<void()> runInstant;
    std::function<void(int32_t)> runDelayed;
    bool accepts = true;
    std::vector<std::pair<int32_t, float>> delayed;
};

class ThreadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The factory passes ownership on and keeps a plain pointer, through which the tests reach
        // the callbacks and the recorded requests.
        Thread::Initialize(loop.Scenes(), [this](std::function<void()> runInstant,
                                                 std::function<void(int32_t)> runDelayed) {
            auto made = std::make_unique<ScriptedThreadImpl>(std::move(runInstant), std::move(runDelayed));
            impl = made.get();
            return made;
        });
    }
    // Runs before the fixture's loop is destroyed, so Thread lets go while the scenes it was
    // initialised with still exist.
    void TearDown() override { Thread::Reset(); }

    FrameLoop loop;
    ScriptedThreadImpl* impl = nullptr;
};

TEST_F(ThreadTest, OnTheLibraryThreadAnActionRunsAtOnceAndFromAnotherInTheNextFrame) {
    EXPECT_TRUE(Thread::IsLibraryThread());
    bool ranHere = false;
    // The return value says whether the action already ran: true here, false when it was queued
    // from another thread.
    EXPECT_TRUE(Thread::RunOnLibraryThread([&] { ranHere = true; }));
    EXPECT_TRUE(ranHere);

    bool answered = true;
    bool wasLibraryThread = false;
    bool ranThere = false;
    std::thread other([&] {
        EXPECT_FALSE(Thread::IsLibraryThread());
        answered = Thread::RunOnLibraryThread([&] {
            ranThere = true;
            wasLibraryThread = Thread::IsLibraryThread();
        });
    });
    // Joining first makes the plain flags readable without a race, and shows that the action was
    // still waiting after its poster had ended.
    other.join();
    EXPECT_FALSE(answered);
    EXPECT_FALSE(ranThere);
    loop.RunFrame();
    EXPECT_TRUE(ranThere);
    EXPECT_TRUE(wasLibraryThread);
}

TEST_F(ThreadTest, FourThreadsOfTenThousandEachAllRunOnTheLibraryThreadInTheFrameAfterInTheirOwnOrder) {
    constexpr int threads = 4;
    constexpr int perThread = 10000;
    std::array<std::vector<int>, threads> received;
    // The counter and the vectors have no lock. That holds only because the posted actions all run
    // on one thread, which is what the test checks.
    int offLibraryThread = 0;
    // Holds the posters back until all four are running, so that they really compete for the
    // queue.
    std::latch start(threads);
    std::vector<std::thread> posters;
    for (int t = 0; t < threads; ++t) {
        posters.emplace_back([&, t] {
            start.arrive_and_wait();
            for (int i = 0; i < perThread; ++i) {
                // `t` and `i` are captured by value because the action runs after the loop has
                // moved on.
                Thread::RunOnLibraryThread([&, t, i] {
                    offLibraryThread += Thread::IsLibraryThread() ? 0 : 1;
                    received[t].push_back(i);
                });
            }
        });
    }
    for (std::thread& poster : posters) {
        poster.join();
    }
    // A single frame has to drain all 40,000 actions.
    loop.RunFrame();
    EXPECT_EQ(offLibraryThread, 0);
    for (int t = 0; t < threads; ++t) {
        ASSERT_EQ(received[t].size(), static_cast<size_t>(perThread)) << "thread " << t;
        // Order is promised per posting thread only; how the four sequences interleave is left
        // open.
        for (int i = 0; i < perThread; ++i) {
            ASSERT_EQ(received[t][i], i) << "thread " << t;
        }
    }
}

TEST_F(ThreadTest, TheDrainRunsLaterDispatchesInTheSameUpdateAndGoesOnPastAFailure) {
    engine::LogCapture log;
    std::vector<int> order;
    brenvik::MainThreadDispatcher& dispatcher = *Thread::Dispatcher();
    dispatcher.Dispatch([&] { order.push_back(1); });
    // The exception must be logged and not leave the frame, or the actions behind it would be
    // lost.
    dispatcher.Dispatch([&] { throw std::runtime_error("broken action"); });
    dispatcher.Dispatch([&] {
        // Posted during the drain, so 3 lands behind everything already queued and still runs in
        // this frame.
        order.push_back(2);
        dispatcher.Dispatch([&] { order.push_back(3); });
    });
    loop.RunFrame();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(log.Count(engine::LogKind::Exception), 1U);
    EXPECT_NE(log.Entries()[0].message.find("broken action"), std::string::npos);
}

TEST_F(ThreadTest, AnActionThatWaitsForAnotherThreadToDispatchDoesNotDeadlock) {
    // The queue's lock is not held while actions run, so a host thread may dispatch meanwhile.
    bool later = false;
    Thread::Dispatcher()->Dispatch([&] {
        std::thread host([&] { Thread::RunOnLibraryThread([&] { later = true; }); });
        host.join();
    });
    // One frame is enough: the action posted by the inner thread arrives during the drain and is
    // picked up by it.
    loop.RunFrame();
    EXPECT_TRUE(later);
}

TEST_F(ThreadTest, DelayedKeysCountFromOneAndAnUnknownKeyRunsNothing) {
    int runs = 0;
    Thread::RunOnMainThreadDelayed([&] { runs += 1; }, 0.5F);
    Thread::RunOnMainThreadDelayed([&] { runs += 10; }, 1.0F);
    ASSERT_EQ(impl->delayed.size(), 2U);
    EXPECT_EQ(impl->delayed[0], (std::pair<int32_t, float>{1, 0.5F}));
    EXPECT_EQ(impl->delayed[1], (std::pair<int32_t, float>{2, 1.0F}));
    // The first call runs the second action and uses up its key, so the repeat finds nothing, and
    // 7 was never handed out. The sum is therefore 10, not 20; key 1 never fires.
    impl->runDelayed(2);
    impl->runDelayed(2);
    impl->runDelayed(7);
    EXPECT_EQ(runs, 10);
}

TEST_F(ThreadTest, ARefusedMainThreadRequestLeavesNoActionBehind) {
    std::vector<std::string> ran;
    impl->accepts = false;
    EXPECT_FALSE(Thread::RunOnMainThread([&] { ran.emplace_back("refused"); }));
    impl->accepts = true;
    EXPECT_TRUE(Thread::RunOnMainThread([&] { ran.emplace_back("accepted"); }));
    // Had the refused action stayed queued, this turn would run it first. The second turn finds
    // the queue empty and does nothing.
    impl->runInstant();
    impl->runInstant();
    EXPECT_EQ(ran, (std::vector<std::string>{"accepted"}));
}

TEST(ThreadWithoutHost, TheInertTransportIsAlwaysTheMainThreadAndWaitsDelaysOnTheFrameClock) {
    FrameLoop loop;
    Thread::Initialize(
        loop.Scenes(), [](std::function<void()> runInstant, std::function<void(int32_t)> runDelayed) {
            return std::make_unique<brenvik::ThreadImplEditor>(std::move(runInstant), std::move(runDelayed));
        });
    EXPECT_TRUE(Thread::IsMainThread());
    bool now = false;
    EXPECT_TRUE(Thread::RunOnMainThread([&] { now = true; }));
    EXPECT_TRUE(now);

    double ranAt = -1.0;
    Thread::RunOnMainThreadDelayed([&] { ranAt = loop.Now(); }, 0.1F);
    loop.RunUntil([&] { return ranAt >= 0.0; });
    // 0.1 s is 100 ms: the first 1/60 s frame at or past it (rounding may make that the seventh).
    EXPECT_GE(ranAt, 0.1 - 1e-9);
    EXPECT_LT(ranAt, 0.1 + FrameLoop::FrameSeconds + 1e-9);
    // Resets while `loop` and its scenes are still alive, as the fixture does in TearDown.
    Thread::Reset();
}

TEST(ThreadBeforeInitialize, EveryOperationRefusesToRun) {
    // Puts Thread in its uninitialised state whichever test ran before.
    Thread::Reset();
    EXPECT_THROW(Thread::IsLibraryThread(), std::logic_error);
    EXPECT_THROW(Thread::RunOnLibraryThread([] {}), std::logic_error);
    EXPECT_THROW(Thread::RunOnMainThread([] {}), std::logic_error);
}

}  // namespace
