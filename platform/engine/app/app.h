// The game's application object: SDL, the window and renderer, the clocks and scheduler, the input
// state and the scene manager, and the frame loop that drives them. One frame:
//   1. SDL events are pumped into the input state (and the window's fullscreen keys);
//   2. the persistent objects update;
//   3. the scheduler runs next-frame callbacks, then the timers that are due;
//   4. the current scene's behaviours update in creation order;
//   5. the frame hooks run (tweens, routines);
//   6. the world, UI and overlays are queued and, when they differ from the frame on screen, painted
//      and presented (see Renderer: a still screen presents nothing new).
// While the window is minimised or has lost focus, steps 2–5 are skipped and simulation time stands
// still; events are still pumped and the frame is drawn again.
//
// With a window the frame time is real (clamped, so a stall does not become a leap) and Run() holds
// the target frame rate. Headless — asked for, or SDL's dummy video driver already chosen, as in the
// tests — there is no window and every frame advances simulated time by exactly the fixed frame time,
// as fast as the CPU allows.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/app/frame_stats.h"
#include "platform/engine/async/clock.h"
#include "platform/engine/async/scheduler.h"
#include "platform/engine/input/input_state.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/render/window.h"
#include "platform/engine/scene/scene_manager.h"

namespace engine {

struct AppOptions {
    /// No window, no audio device, fixed frame time, no frame limiter.
    bool headless = false;
    std::string title = "Boomgrid";
    /// Simulated seconds per headless frame.
    double fixedFrameSeconds = 1.0 / 60.0;
    /// Longest frame time a real frame may advance by.
    double maxFrameSeconds = 0.1;
    /// Frames per second Run() aims at with a window; 0 runs unlimited.
    int targetFrameRate = 60;
    /// Whether a headless frame is drawn (into the off-screen surface screenshots read). Painting a
    /// frame costs far more than simulating one, so a headless run that shows nobody anything and
    /// takes no screenshot turns it off and runs many times faster.
    bool drawWhenHeadless = true;
};

/// Names a frame hook for removal.
using FrameHookId = std::uint64_t;

class App {
  public:
    /// Starts SDL and opens the window (or the off-screen renderer). Throws std::runtime_error naming
    /// what failed. Installs its scheduler as Scheduler::Current() for its lifetime, so only one App
    /// may exist at a time.
    explicit App(AppOptions options = {});
    /// Destroys the scenes (OnDestroy runs), then the renderer and window, then stops SDL.
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// Runs frames until Quit() or until `keepGoing` (checked before each frame) returns false; with a
    /// window, holds the target frame rate. The first frame's time counts from the call, not from the
    /// frame before it.
    void Run(const std::function<bool()>& keepGoing = {});
    /// Runs `count` frames without any waiting, or fewer if Quit() is called.
    void RunFrames(int count);
    /// Runs frames without waiting until `done` returns true (checked before each frame) or Quit() is
    /// called or `maxFrames` frames have run. Returns whether `done` was satisfied.
    bool RunUntil(const std::function<bool()>& done,
                  std::uint64_t maxFrames = std::numeric_limits<std::uint64_t>::max());
    /// Asks the loop to stop after the current frame (also done by closing the window).
    void Quit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }

    /// Frames run so far, paused ones included.
    std::uint64_t FrameCount() const { return _frameCount; }
    /// Simulated time so far: the sum of the frame times of frames that were not paused.
    double SimulatedSeconds() const { return _simulatedSeconds; }
    /// The frame time of the last frame that was not paused.
    float LastFrameSeconds() const { return _lastFrameSeconds; }
    bool IsHeadless() const { return _options.headless; }
    /// True while the window is minimised or unfocused.
    bool IsPaused() const { return _minimised || !_focused; }
    int TargetFrameRate() const { return _options.targetFrameRate; }
    /// Throws std::out_of_range("fps") for a negative value.
    void SetTargetFrameRate(int fps);

    /// Adds a function run at step 5 of every unpaused frame with the frame's seconds, after the
    /// hooks added before it.
    FrameHookId AddFrameHook(std::function<void(float)> hook);
    /// Removes a hook (it does not run again, even later in the current frame). True if it existed.
    bool RemoveFrameHook(FrameHookId id);
    /// Adds a function run when the player leaves the window (it loses focus or is minimised), once
    /// per leaving, while the events are pumped. The frames' updates stop until the player is back,
    /// so this is the only moment a screen hears of it (a level pauses itself).
    FrameHookId AddLeaveHook(std::function<void()> hook);
    /// True if the hook existed.
    bool RemoveLeaveHook(FrameHookId id);

    SceneManager& Scenes() { return *_scenes; }
    InputState& Input() { return _input; }
    Renderer& GetRenderer() { return *_renderer; }
    /// Null when headless.
    Window* GetWindow() { return _window.get(); }
    Scheduler& GetScheduler() { return _scheduler; }
    /// Simulated time: what the scheduler, delays and timers run on.
    IClock& SimulationClock() { return _simulationClock; }

    /// Figures of the frames run so far: presents, process CPU per frame, draw calls, first present.
    const FrameStats& Stats() const { return _stats; }
    /// The frame-statistics view over everything (fps, presents, frame CPU, draw calls); F3 switches
    /// it on and off in every scene.
    bool IsFrameStatsShown() const { return _statsShown; }
    void SetFrameStatsShown(bool shown) { _statsShown = shown; }

    /// Draws the scene as it is now and presents it, without running a frame: nothing moves and no
    /// time passes. A headless run that draws no frames paints one this way when it needs pixels.
    void DrawNow();

    /// Writes the frame last presented to a 1280×720 PNG. Throws std::runtime_error naming the file.
    void SaveScreenshot(const std::string& path) { _renderer->SaveScreenshot(path); }

  private:
    // Starts the SDL subsystems the app uses and stops them again, around everything else.
    class SdlSession {
      public:
        explicit SdlSession(bool headless);
        ~SdlSession();
        SdlSession(const SdlSession&) = delete;
        SdlSession& operator=(const SdlSession&) = delete;

      private:
        std::uint32_t _subsystems = 0;
    };

    struct FrameHook {
        FrameHookId id;
        // Shared, so that the pass can hold on to a hook without copying (and allocating) it.
        std::shared_ptr<const std::function<void(float)>> run;
        bool removed = false;
    };

    void RunFrame();
    /// Draws and presents; whether it presented, and its draw calls.
    std::pair<bool, std::uint32_t> DrawFrame();
    void PumpEvents();
    void HandleEvent(const SDL_Event& event);
    void RunHooks(float dt);
    void SetWindowState(bool focused, bool minimised);
    double NextFrameSeconds();
    void RecordFrame(bool presented, std::uint32_t drawCalls);

    AppOptions _options;
    SdlSession _sdl;
    SteadyClock _realClock;
    ManualClock _simulationClock;
    Scheduler _scheduler;
    ScopedScheduler _installedScheduler;
    std::unique_ptr<Window> _window;
    std::unique_ptr<Renderer> _renderer;
    InputState _input;
    // After the renderer, so that behaviours holding textures go first.
    std::unique_ptr<SceneManager> _scenes;
    std::vector<FrameHook> _hooks;
    std::vector<std::pair<FrameHookId, std::function<void()>>> _leaveHooks;
    FrameHookId _lastHookId = 0;

    FrameStats _stats;
    const Scene* _drawnScene = nullptr;
    bool _statsShown = false;
    double _lastStatsCpuSeconds = 0.0;
    double _lastStatsWallSeconds = 0.0;

    std::uint64_t _frameCount = 0;
    std::uint64_t _simulatedFrames = 0;
    double _simulatedSeconds = 0.0;
    float _lastFrameSeconds = 0.0f;
    double _lastRealSeconds = 0.0;
    bool _quitRequested = false;
    bool _minimised = false;
    bool _focused = true;
};

}  // namespace engine
