/*
 * Runs a headless app frame by frame and checks the order of its steps, its fixed time step,
 * pausing, hooks, quitting, screenshots and frame statistics. The tests push SDL events or inject
 * input, run some frames, and then compare what behaviours, hooks and counters have recorded. A
 * pushed event waits in SDL's queue until a frame runs. The statistics are also fed by hand
 * without an app, so that their sums can be checked against known costs.
 */
#include "platform/engine/app/app.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/async/delay.h"
#include "platform/engine/log/log_capture.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

// Records in a shared log when its frame steps reach it.
class Step : public Behaviour {
  public:
    Step(Node& node, Log& log, std::string name) : Behaviour(node), _log(log), _name(std::move(name)) {}
    void Update(float) override { _log.push_back(_name); }
    void Draw(DrawQueue&) override { _log.push_back(_name + " draw"); }

  private:
    // Held by reference, so no frame may run once the test's log is gone.
    Log& _log;
    std::string _name;
};

// Queues the event for the next frame to pick up. A failed ASSERT here returns from this helper
// only: the calling test is marked as failed but runs on.
void PushWindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    ASSERT_EQ(1, SDL_PushEvent(&event)) << SDL_GetError();
}

class AppTest : public testing::Test {
  protected:
    AppTest() : app(AppOptions{.headless = true}) {
        // An empty scene is loaded up front for the tests that bring none of their own.
        app.Scenes().Register("Empty", [](Scene&) {});
        app.Scenes().LoadScene("Empty");
    }

    App app;
};

TEST_F(AppTest, OneFrameRunsItsStepsInOrder) {
    Log log;
    app.Scenes().Register("Probe",
                          [&](Scene& scene) { scene.CreateNode().AddBehaviour<Step>(log, "scene"); });
    app.Scenes().LoadScene("Probe");
    app.Scenes().Persistent().CreateChild().AddBehaviour<Step>(log, "persistent");
    app.RunFrames(1);  // both behaviours have started
    // Drops what the first frame logged, so that exactly one full frame is compared below.
    log.clear();

    app.GetScheduler().OnNextFrame([&] { log.push_back("next frame"); });
    app.GetScheduler().After(0.0, [&] { log.push_back("timer"); });
    app.AddFrameHook([&](float) { log.push_back("hook"); });
    app.Input().InjectKeyDown(SDL_SCANCODE_SPACE);
    // Registered after the timer but expected before it: the order comes from the steps of the
    // frame, not from registration. It also shows that input is brought up to date before the
    // next-frame callbacks run, because the key must already count as pressed.
    app.GetScheduler().OnNextFrame(
        [&] { log.push_back(app.Input().IsKeyPressed(SDL_SCANCODE_SPACE) ? "input ready" : "input late"); });
    app.RunFrames(1);

    // The persistent scene updates first but draws last, which puts it on top of the loaded scene.
    EXPECT_EQ(log, (Log{"persistent", "next frame", "input ready", "timer", "scene", "hook", "scene draw",
                        "persistent draw"}));
}

TEST(UndrawnAppTest, AHeadlessAppThatDrawsNothingStillRunsEveryFrameStep) {
    App app(AppOptions{.headless = true, .drawWhenHeadless = false});
    Log log;
    app.Scenes().Register("Probe",
                          [&](Scene& scene) { scene.CreateNode().AddBehaviour<Step>(log, "scene"); });
    app.Scenes().LoadScene("Probe");
    app.RunFrames(3);
    // One entry a frame and no "scene draw": just the drawing is left out, while updates, frame
    // count and simulated time go on as usual.
    EXPECT_EQ(log, (Log{"scene", "scene", "scene"}));
    EXPECT_EQ(app.FrameCount(), 3U);
    EXPECT_DOUBLE_EQ(app.SimulatedSeconds(), 3.0 / 60.0);
}

TEST_F(AppTest, HeadlessFramesAdvanceExactlyOneSixtiethOfASecond) {
    std::vector<float> frameTimes;
    app.AddFrameHook([&](float dt) { frameTimes.push_back(dt); });
    // The lambda object is gone when this statement ends, while its coroutine is still suspended.
    // The body must therefore use no captures after the co_await.
    Task<void> second = [&]() -> Task<void> { co_await Delay(1000); }();

    app.RunFrames(59);
    EXPECT_FALSE(second.IsDone());
    app.RunFrames(1);
    EXPECT_TRUE(second.IsDone()) << "a one-second delay ends on frame 60";
    // Compared exactly on purpose: adding up sixty rounded steps could miss 1.0 by a tiny amount,
    // and the simulated time must not drift like that.
    EXPECT_EQ(1.0, app.SimulatedSeconds());
    EXPECT_EQ(1.0, app.SimulationClock().NowSeconds());
    EXPECT_EQ(60u, app.FrameCount());
    for (float dt : frameTimes) {
        ASSERT_FLOAT_EQ(1.0f / 60.0f, dt);
    }
}

TEST_F(AppTest, LosingFocusOrMinimisingStopsSimulatedTime) {
    Log log;
    app.Scenes().Persistent().CreateChild().AddBehaviour<Step>(log, "persistent");
    int hooks = 0;
    app.AddFrameHook([&](float) { ++hooks; });
    app.RunFrames(1);

    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    // The ten paused frames bring the frame count to 11, but the hook count stays at 1 and
    // simulated time at one step.
    app.RunFrames(10);
    EXPECT_TRUE(app.IsPaused());
    EXPECT_EQ(1, hooks);
    EXPECT_EQ(11u, app.FrameCount()) << "frames still run and draw";
    EXPECT_DOUBLE_EQ(1.0 / 60.0, app.SimulatedSeconds());
    EXPECT_EQ("persistent draw", log.back());

    // Focus returns, but the window is minimised before the next frame. Either condition alone is
    // enough to keep the app paused.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    app.RunFrames(5);
    EXPECT_EQ(1, hooks);

    // Now neither condition holds, so the next frame runs the hook and adds the second 1/60 s.
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    app.RunFrames(1);
    EXPECT_FALSE(app.IsPaused());
    EXPECT_EQ(2, hooks);
    EXPECT_DOUBLE_EQ(2.0 / 60.0, app.SimulatedSeconds());
}

TEST_F(AppTest, LeaveHooksHearEachLeavingOnceWhileTheUpdatesStandStill) {
    int leavings = 0;
    const FrameHookId id = app.AddLeaveHook([&] { ++leavings; });
    app.RunFrames(1);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    app.RunFrames(3);
    EXPECT_EQ(1, leavings) << "focus lost, then minimised, is one leaving";
    // Restoring the window undoes only one of the two causes. The app still counts as away, so
    // this is neither a return nor a new leaving.
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    app.RunFrames(1);
    EXPECT_EQ(1, leavings) << "still unfocused";
    // Only with focus back as well has the app returned, so the minimising that follows counts as
    // a second leaving.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    app.RunFrames(1);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    app.RunFrames(1);
    EXPECT_EQ(2, leavings);
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(app.RemoveLeaveHook(id));
    // Removing a hook twice is allowed: the second call finds nothing and returns false.
    EXPECT_FALSE(app.RemoveLeaveHook(id));
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    app.RunFrames(1);
    EXPECT_EQ(2, leavings) << "a removed hook hears nothing";
}

TEST_F(AppTest, FocusLossReleasesHeldKeys) {
    app.Input().InjectKeyDown(SDL_SCANCODE_RIGHT);
    app.RunFrames(1);
    ASSERT_TRUE(app.Input().IsKeyHeld(SDL_SCANCODE_RIGHT));
    // No key-up is injected, as the release may well go to another window while this one lacks
    // focus. Without the reset, the key would stay held.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    app.RunFrames(1);
    EXPECT_FALSE(app.Input().IsKeyHeld(SDL_SCANCODE_RIGHT));
}

TEST_F(AppTest, HooksCanBeRemovedAndAThrowingHookDoesNotStopTheFrame) {
    LogCapture capture;
    int counted = 0;
    // Added before the counter, so its exception comes up first in each frame. The count of 2
    // shows that later hooks still run, and the successful removal below shows that throwing does
    // not unregister a hook.
    FrameHookId broken = app.AddFrameHook([](float) { throw std::runtime_error("tween target gone"); });
    FrameHookId counter = app.AddFrameHook([&](float) { ++counted; });
    app.RunFrames(2);
    EXPECT_EQ(2, counted);
    EXPECT_TRUE(capture.Contains(LogKind::Exception, "tween target gone"));

    EXPECT_TRUE(app.RemoveFrameHook(counter));
    EXPECT_FALSE(app.RemoveFrameHook(counter));
    EXPECT_TRUE(app.RemoveFrameHook(broken));
    app.RunFrames(1);
    EXPECT_EQ(2, counted);
}

TEST_F(AppTest, RunUntilStopsAtThePredicateOrTheFrameLimitAndQuitStopsEverything) {
    // Half a second is 30 frames. The second call never meets its predicate, so it gives up after
    // its limit of 10 and returns false, at frame 40.
    EXPECT_TRUE(app.RunUntil([&] { return app.SimulatedSeconds() >= 0.5; }));
    EXPECT_EQ(30u, app.FrameCount());
    EXPECT_FALSE(app.RunUntil([] { return false; }, 10));
    EXPECT_EQ(40u, app.FrameCount());

    // Quitting from inside a hook still lets that frame count, which makes 41, and the other 99
    // are dropped. The request lasts, so Run below adds no frame either.
    app.AddFrameHook([&](float) { app.Quit(); });
    app.RunFrames(100);
    EXPECT_EQ(41u, app.FrameCount());
    app.Run();  // returns at once
    EXPECT_EQ(41u, app.FrameCount());
}

TEST_F(AppTest, ScreenshotOfAHeadlessFrameIsALogicalSizePng) {
    app.RunFrames(3);
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "boomgrid_app_test_shot.png";
    app.SaveScreenshot(file.string());
    SDL_Surface* shot = IMG_Load(file.string().c_str());
    // A null surface must end the test here, before its size is read. A loaded one belongs to the
    // test, which has to free it.
    ASSERT_NE(nullptr, shot) << IMG_GetError();
    EXPECT_EQ(1280, shot->w);
    EXPECT_EQ(720, shot->h);
    SDL_FreeSurface(shot);
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Sends the key through SDL's event queue rather than InjectKeyDown, so that the app's own
// handling meets it before the game's input does.
void PushKeyDown(SDL_Scancode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = key;
    event.key.keysym.sym = SDL_GetKeyFromScancode(key);
    ASSERT_EQ(1, SDL_PushEvent(&event)) << SDL_GetError();
}

TEST_F(AppTest, F3ShowsTheFrameStatisticsOverEveryScene) {
    app.RunFrames(1);
    EXPECT_EQ(0u, app.GetRenderer().Queue().Count(DrawLayer::Overlay));
    PushKeyDown(SDL_SCANCODE_F3);
    app.RunFrames(1);
    EXPECT_TRUE(app.IsFrameStatsShown());
    EXPECT_GT(app.GetRenderer().Queue().Count(DrawLayer::Overlay), 0u);
    EXPECT_FALSE(app.Input().IsKeyHeld(SDL_SCANCODE_F3));  // the app's key, not the game's
    // No key-up comes in between, but the zeroed event has its repeat field at 0, so it reads as a
    // fresh press and switches the display off again.
    PushKeyDown(SDL_SCANCODE_F3);
    app.RunFrames(1);
    EXPECT_FALSE(app.IsFrameStatsShown());
    EXPECT_EQ(0u, app.GetRenderer().Queue().Count(DrawLayer::Overlay));
}

TEST(FrameStatsTest, MediansAndTheLastSecondAtTheGamesFrameRate) {
    FrameStats stats;
    // With nothing recorded the median is zero.
    EXPECT_EQ(0.0, stats.MedianFrameCpuMilliseconds());
    // A second and a bit of 60 fps frames: most cost 2 ms and draw 100 calls, every tenth is a slow
    // 12 ms one that presents nothing.
    for (int frame = 0; frame < 66; ++frame) {
        const bool slow = frame % 10 == 9;
        stats.Record(slow ? 0.012 : 0.002, 1.0 / 60.0, !slow, 100);
    }
    // Frames 9, 19 and so on up to 59 are slow, which makes six. They count as frames but not as
    // presented, so 66 - 6 = 60.
    EXPECT_EQ(66u, stats.Frames());
    EXPECT_EQ(60u, stats.Presented());
    // The tolerance is one bucket, which is as fine as the median gets. Six slow frames out of 66
    // are too few to move it.
    EXPECT_NEAR(2.0, stats.MedianFrameCpuMilliseconds(), FrameStats::BucketMilliseconds);
    EXPECT_EQ(100.0, stats.MedianDrawCalls());
    EXPECT_NEAR(60.0, stats.FramesPerSecond(), 1e-6);
    // The second closed after 60 frames (or 61, as sums of 1/60 round): six slow ones among them.
    const FrameStats::Second& second = stats.LastSecond();
    EXPECT_NEAR(60.0, second.framesPerSecond, 1.0);
    EXPECT_NEAR(54.0, second.presentsPerSecond, 1.0);
    // This figure is a mean, not a median, so the slow frames do show: (54 x 2 + 6 x 12) / 60 = 3
    // ms.
    EXPECT_NEAR(3.0, second.frameCpuMilliseconds, 0.2);
    EXPECT_EQ(100.0, second.drawCalls);
    stats.NoteFirstPresent(5.0);
    // The first time noted stands, so this later one is ignored.
    stats.NoteFirstPresent(6.0);
    EXPECT_EQ(5.0, stats.FirstPresentUnixSeconds());

    // The run proper starts after thousands of near-free start-up frames: only its own count.
    stats.RestartRun();
    // Had the 66 earlier frames been kept, they would outnumber these 30 and hold the medians at 2
    // ms and 100 calls.
    for (int frame = 0; frame < 30; ++frame) {
        stats.Record(0.004, 1.0 / 60.0, true, 40);
    }
    EXPECT_EQ(30u, stats.Frames());
    EXPECT_NEAR(4.0, stats.MedianFrameCpuMilliseconds(), FrameStats::BucketMilliseconds);
    EXPECT_EQ(40.0, stats.MedianDrawCalls());
    EXPECT_NEAR(60.0, stats.FramesPerSecond(), 1e-6);
    // The time of the first present belongs to the whole process rather than to one run, so it
    // survives the restart.
    EXPECT_EQ(5.0, stats.FirstPresentUnixSeconds());
}

}  // namespace
}  // namespace engine
