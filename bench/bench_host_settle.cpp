// What the native side costs the game's frame: the host settle and the dispatcher drain that run in
// every frame's persistent update, idle and with one answer crossing from the host's worker thread.
#include <benchmark/benchmark.h>

#include <memory>

#include "framework/native/plugin_manager.h"
#include "platform/engine/async/clock.h"
#include "platform/engine/async/scheduler.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/host/host.h"

namespace {

constexpr double FrameSeconds = 1.0 / 60.0;

class NativeFrame {
  public:
    NativeFrame() {
        host::HostProfile profile;
        // With no latency an answer can be ready by the next frame, which
        // BM_FrameWithOneHostAnswer insists on.
        profile.latencySeconds = 0.0;
        host::Host::Install(std::make_unique<host::Host>(host::HostOptions{.profile = profile}));
        brenvik::PluginManager::InitializePlugins(_scenes, {});
    }
    // Undoes the constructor in reverse: the plugins go before the host, and both before the
    // members, since those are destroyed after this body.
    ~NativeFrame() {
        brenvik::PluginManager::Reset();
        host::Host::Install(nullptr);
    }
    // The destructor resets process-wide state, so a copy would tear it down twice.
    NativeFrame(const NativeFrame&) = delete;
    NativeFrame& operator=(const NativeFrame&) = delete;

    void Run() {
        ++_frames;
        // Computed from the frame count instead of summed, so rounding errors do not build up:
        // frame 120 sets the clock to 2 s.
        _clock.Set(static_cast<double>(_frames) * FrameSeconds);
        _scenes.UpdatePersistent(static_cast<float>(FrameSeconds));
    }

  private:
    // Declaration order matters: the scheduler refers to the clock and the scope to the scheduler,
    // so each must outlive the one below it.
    engine::ManualClock _clock;
    engine::Scheduler _scheduler{_clock};
    engine::ScopedScheduler _installed{_scheduler};
    engine::SceneManager _scenes;
    long _frames = 0;
};

void BM_IdleFrameSettle(benchmark::State& state) {
    NativeFrame frame;
    for (auto _ : state) {
        frame.Run();
    }
}
BENCHMARK(BM_IdleFrameSettle);

void BM_FrameWithOneHostAnswer(benchmark::State& state) {
    NativeFrame frame;
    const std::shared_ptr<brenvik::IMessageBridge> bridge = brenvik::PluginManager::Bridge();
    for (auto _ : state) {
        // Called before the frame runs, so that this one frame has to deliver the answer.
        engine::Task<std::string> answer = bridge->CallAsync("Platform_getDeviceId", "");
        frame.Run();
        if (!answer.IsDone()) {
            // SkipWithError does not leave the loop by itself, hence the break.
            state.SkipWithError("the answer did not arrive in the next frame");
            break;
        }
    }
}
BENCHMARK(BM_FrameWithOneHostAnswer);

}  // namespace

BENCHMARK_MAIN();
