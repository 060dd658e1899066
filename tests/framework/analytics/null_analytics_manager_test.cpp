/*
 * Drives the analytics service that turns screens and events into log lines, mostly over a log
 * whose readiness the test controls. Initialize waits for that log under simulated frames, and
 * calls made before the log is ready leave neither a line nor a screen behind. The last test puts
 * the real null log underneath and reads the finished line from the engine's log.
 */
#include "framework/analytics/null_analytics_manager.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/analytics/analytics_event_impl.h"
#include "framework/analytics/null_log_manager.h"
#include "platform/engine/log/log_capture.h"
#include "tests/support/simulated_frames.h"

namespace brenvik {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A log service that keeps its lines and is ready when the test says so.
class PendingLog : public ILogManager {
  public:
    // Stays pending until a test sets `ready`, which is how the tests choose between a start at
    // once, a late one and one that times out.
    engine::Task<bool> Initialize() override { return ready.GetTask(); }
    void Destroy() override {}

    engine::Promise<bool> ready;
    std::vector<std::string> lines;

  protected:
    // The path and line number are dropped, so the expected texts do not depend on where the
    // service's source makes the call.
    void Write(std::string_view message, std::string_view memberName, std::string_view, int32_t) override {
        lines.push_back(std::string(memberName) + ": " + std::string(message));
    }
};

class NullAnalyticsManagerTest : public ::testing::Test {
  protected:
    /// Frames of 1/60 s until `task` is done or `limit` frames have run; the frames run.
    int FramesUntilDone(const engine::Task<bool>& task, int limit) {
        return frames.RunUntil([&] { return task.IsDone(); }, limit);
    }

    // The members are built in this order: the frames come before anything that may wait on them,
    // and the log before the service that is handed it.
    testing_support::SimulatedFrames frames;
    std::shared_ptr<PendingLog> log = std::make_shared<PendingLog>();
    NullAnalyticsManager analytics{log};
};

TEST_F(NullAnalyticsManagerTest, ScreensAndEventsBecomeLogLinesNamedByTheirOperation) {
    // Set before Initialize, so the start is complete on return and its result can be read without
    // running a frame.
    log->ready.SetResult(true);
    EXPECT_TRUE(analytics.Initialize().Result());
    analytics.PopScreen();  // nothing to pop: no line
    analytics.PushScreen("menu_scene");
    analytics.PushScreen("settings_dialog");
    analytics.LogEvent(AnalyticsEventImpl("track_click", {{"button", std::string("music")}}));
    // A pop logs the screen it uncovers, not the one it removes: first menu_scene under
    // settings_dialog, then null once the stack is empty.
    analytics.PopScreen();
    analytics.PopScreen();
    analytics.PushScreen("level_scene");
    analytics.LogEvent("conversion_play_start_0");
    analytics.LogEvent(AnalyticsEventImpl("bare", {}));
    analytics.PopAllScreens();
    EXPECT_THAT(
        log->lines,
        ElementsAre("PushScreen: current_screen = menu_scene", "PushScreen: current_screen = settings_dialog",
                    "LogEvent: [track_click] [button=music]", "PopScreen: current_screen = menu_scene",
                    "PopScreen: current_screen = null", "PushScreen: current_screen = level_scene",
                    "LogEvent: [conversion_play_start_0]", "LogEvent: [bare]",
                    "PopAllScreens: current_screen = null"));
    EXPECT_THAT(analytics.Screens(), IsEmpty());
}

TEST_F(NullAnalyticsManagerTest, StartWaitsForTheLogAtMostOneSecondAndIgnoresCallsUntilItIsReady) {
    analytics.PushScreen("before_start");
    engine::Task<bool> started = analytics.Initialize();
    // A second call joins the start under way and does not begin another wait.
    EXPECT_EQ(analytics.Initialize(), started);
    EXPECT_FALSE(started.IsDone());
    // At the game's frame rate, the time limit ends the wait after a second of frames.
    const int waited = FramesUntilDone(started, 200);
    // One second is 60 frames of 1/60 s, with one more allowed.
    EXPECT_GE(waited, 60);
    EXPECT_LE(waited, 61);
    // Running into the limit still counts as a successful start.
    EXPECT_TRUE(started.Result());

    // A finished start does not open the service by itself. The log is still pending, so the
    // screen is not even remembered.
    analytics.PushScreen("still_not_ready");
    analytics.LogEvent("ignored");
    EXPECT_THAT(log->lines, IsEmpty());
    EXPECT_THAT(analytics.Screens(), IsEmpty());

    log->ready.SetResult(false);  // ready, though it says otherwise: the lines can be written
    analytics.PushScreen("menu_scene");
    EXPECT_THAT(log->lines, ElementsAre("PushScreen: current_screen = menu_scene"));
}

TEST_F(NullAnalyticsManagerTest, ALogReadyInTimeStartsItWithoutWaitingOutTheLimit) {
    engine::Task<bool> started = analytics.Initialize();
    // Ten frames are a sixth of a second, well inside the limit, so only the log can end the wait.
    FramesUntilDone(started, 10);
    EXPECT_FALSE(started.IsDone());
    log->ready.SetResult(true);
    // The waiting start is resumed inside SetResult; no further frame is needed.
    EXPECT_TRUE(started.IsDone());
    analytics.LogEvent("now");
    EXPECT_THAT(log->lines, ElementsAre("LogEvent: [now]"));
    EXPECT_THROW(NullAnalyticsManager(nullptr), std::invalid_argument);
}

TEST(NullAnalyticsManagerOverNullLogTest, LinesReachTheGameLogWithFileLineAndMember) {
    engine::LogCapture capture;
    auto log = std::make_shared<NullLogManager>();
    NullAnalyticsManager analytics(log);
    // Ready at once: no scheduler is needed.
    EXPECT_TRUE(analytics.Initialize().Result());
    analytics.PushScreen("level_scene");
    ASSERT_EQ(capture.Entries().size(), 1U);
    EXPECT_EQ(capture.Entries()[0].kind, engine::LogKind::Info);
    // The place is the service's own source file and not this test, because the service is the one
    // that calls the log.
    EXPECT_THAT(capture.Entries()[0].message,
                ::testing::MatchesRegex(
                    "null_analytics_manager\\.cpp:[0-9]+: PushScreen: current_screen = level_scene"));
}

}  // namespace
}  // namespace brenvik
