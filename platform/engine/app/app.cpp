#include "platform/engine/app/app.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <stdexcept>
#include <string_view>
#include <tuple>

#include "platform/engine/app/frame_stats_view.h"
#include "platform/engine/log/log_escape.h"
#include "platform/engine/log/platform_log.h"

namespace engine {

namespace {

AppOptions Resolve(AppOptions options) {
    // Tests pick SDL's dummy drivers through the environment; a run like that has no screen, so it
    // takes the repeatable headless path as well.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver != nullptr && std::string_view(driver) == "dummy") {
        options.headless = true;
    }
    if (!(options.fixedFrameSeconds > 0.0)) {
        throw std::invalid_argument("fixedFrameSeconds");
    }
    if (!(options.maxFrameSeconds > 0.0)) {
        throw std::invalid_argument("maxFrameSeconds");
    }
    if (options.targetFrameRate < 0) {
        throw std::out_of_range("targetFrameRate");
    }
    return options;
}

// A step of the frame that throws is reported and the frame goes on: one faulty timer callback or
// hook must not stop the game.
template <class Step>
void Guarded(const char* step, Step run) {
    try {
        run();
    } catch (const std::exception& error) {
        PlatformLog::Exception(std::string("Exception in ") + step + ": " + EscapeForLog(error.what()));
    } catch (...) {
        PlatformLog::Exception(std::string("Unknown exception in ") + step);
    }
}

// CPU time of the whole process, every thread included: a renderer's worker threads are part of what
// a frame costs.
double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double UnixSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

App::SdlSession::SdlSession(bool headless) {
    if (headless) {
        // Must be in place before SDL_Init reads them; the audio service opens its device later.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // No gamepads headless: a run there must not depend on what is plugged into the machine.
    _subsystems =
        SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER | (headless ? 0u : SDL_INIT_GAMECONTROLLER);
    if (SDL_InitSubSystem(_subsystems) != 0) {
        throw std::runtime_error(std::string("Cannot start SDL: ") + SDL_GetError());
    }
    // PNG support is built into SDL_image; a failure here shows up as a clear error on first load.
    IMG_Init(IMG_INIT_PNG);
}

App::SdlSession::~SdlSession() {
    // Subsystems are reference-counted, so other parts (audio) that started their own keep them.
    SDL_QuitSubSystem(_subsystems);
}

App::App(AppOptions options)
    : _options(Resolve(std::move(options))),
      _sdl(_options.headless),
      _scheduler(_simulationClock),
      _installedScheduler(_scheduler) {
    if (!_options.headless) {
        _window = std::make_unique<Window>(_options.title, Renderer::LogicalWidth, Renderer::LogicalHeight);
    }
    _renderer = std::make_unique<Renderer>(_window.get());
    if (_window) {
        // What draws decides most of what a frame costs, so a player's log says which it is.
        PlatformLog::Info("Renderer: " + _renderer->Description());
    }
    _scenes = std::make_unique<SceneManager>();
    _lastRealSeconds = _realClock.NowSeconds();
    _lastStatsWallSeconds = _lastRealSeconds;
    _lastStatsCpuSeconds = _window ? ProcessCpuSeconds() : 0.0;
}

App::~App() {
    _hooks.clear();
    _scenes.reset();
    _renderer.reset();
    _window.reset();
}

void App::SetTargetFrameRate(int fps) {
    if (fps < 0) {
        throw std::out_of_range("fps");
    }
    _options.targetFrameRate = fps;
}

void App::Run(const std::function<bool()>& keepGoing) {
    double deadline = _realClock.NowSeconds();
    // What happened since the last frame (loading, usually) was not play: the first frame of the run
    // is timed from here, or a level started after a long load would begin with its longest frame.
    _lastRealSeconds = deadline;
    // The run's frame figures are those of this loop, not of the start-up waits before it.
    _stats.RestartRun();
    while (!_quitRequested && (!keepGoing || keepGoing())) {
        RunFrame();
        if (_options.headless || _options.targetFrameRate == 0) {
            continue;
        }
        // Aim at fixed deadlines rather than sleeping a frame's time, so the rate does not drift;
        // after a long stall start afresh instead of racing to catch up.
        const double period = 1.0 / _options.targetFrameRate;
        const double now = _realClock.NowSeconds();
        deadline += period;
        if (deadline < now - period) {
            deadline = now;
        }
        if (deadline > now) {
            SDL_Delay(static_cast<Uint32>((deadline - now) * 1000.0));
        }
    }
}

void App::RunFrames(int count) {
    for (int i = 0; i < count && !_quitRequested; ++i) {
        RunFrame();
    }
}

bool App::RunUntil(const std::function<bool()>& done, std::uint64_t maxFrames) {
    for (std::uint64_t frames = 0; frames < maxFrames && !_quitRequested; ++frames) {
        if (done()) {
            return true;
        }
        RunFrame();
    }
    return done();
}

FrameHookId App::AddFrameHook(std::function<void(float)> hook) {
    if (!hook) {
        throw std::invalid_argument("hook");
    }
    _hooks.push_back({++_lastHookId, std::make_shared<const std::function<void(float)>>(std::move(hook))});
    return _lastHookId;
}

bool App::RemoveFrameHook(FrameHookId id) {
    for (FrameHook& hook : _hooks) {
        if (hook.id == id && !hook.removed) {
            // Marked now and erased after the hook pass, which may be running right now.
            hook.removed = true;
            return true;
        }
    }
    return false;
}

FrameHookId App::AddLeaveHook(std::function<void()> hook) {
    if (!hook) {
        throw std::invalid_argument("hook");
    }
    _leaveHooks.emplace_back(++_lastHookId, std::move(hook));
    return _lastHookId;
}

bool App::RemoveLeaveHook(FrameHookId id) {
    return std::erase_if(_leaveHooks, [id](const auto& entry) { return entry.first == id; }) > 0;
}

void App::SetWindowState(bool focused, bool minimised) {
    const bool wasPaused = IsPaused();
    _focused = focused;
    _minimised = minimised;
    if (wasPaused || !IsPaused()) {
        return;
    }
    // A copy: a hook may add or remove hooks.
    const auto hooks = _leaveHooks;
    for (const auto& entry : hooks) {
        Guarded("a leave hook", [&entry] { entry.second(); });
    }
}

double App::NextFrameSeconds() {
    const double now = _realClock.NowSeconds();
    const double elapsed = now - _lastRealSeconds;
    _lastRealSeconds = now;
    if (_options.headless) {
        return _options.fixedFrameSeconds;
    }
    return std::clamp(elapsed, 0.0, _options.maxFrameSeconds);
}

void App::RunFrame() {
    PumpEvents();
    const double frameSeconds = NextFrameSeconds();

    if (!IsPaused()) {
        ++_simulatedFrames;
        // Headless time is a count of fixed frames, so 60 frames are exactly one second.
        _simulatedSeconds = _options.headless
                                ? static_cast<double>(_simulatedFrames) * _options.fixedFrameSeconds
                                : _simulatedSeconds + frameSeconds;
        _simulationClock.Set(_simulatedSeconds);
        const float dt = static_cast<float>(frameSeconds);
        _lastFrameSeconds = dt;

        Guarded("the persistent objects' update", [&] { _scenes->UpdatePersistent(dt); });
        Guarded("a next-frame callback", [&] { _scheduler.BeginFrame(); });
        Guarded("a timer", [&] { _scheduler.FireDueTimers(); });
        Guarded("the scene's update", [&] { _scenes->UpdateCurrent(dt); });
        RunHooks(dt);
    }

    bool presented = false;
    std::uint32_t drawCalls = 0;
    if (!_options.headless || _options.drawWhenHeadless) {
        std::tie(presented, drawCalls) = DrawFrame();
    }
    ++_frameCount;
    RecordFrame(presented, drawCalls);
}

std::pair<bool, std::uint32_t> App::DrawFrame() {
    _renderer->BeginFrame();
    Guarded("drawing", [&] { _scenes->Draw(_renderer->Queue()); });
    if (_statsShown) {
        SubmitFrameStatsView(_renderer->Queue(), _stats.LastSecond());
    }
    if (_scenes->Current() != _drawnScene) {
        // A new scene's art may sit where the old scene's was; never take it for the old picture.
        _drawnScene = _scenes->Current();
        _renderer->RequestPresent();
    }
    Guarded("presenting", [&] { _renderer->EndFrame(); });
    return {_renderer->LastFramePresented(), _renderer->LastDrawCalls()};
}

void App::DrawNow() {
    DrawFrame();
}

void App::RecordFrame(bool presented, std::uint32_t drawCalls) {
    // The process clock is a system call, a real share of a headless frame; nobody reads a headless
    // run's frame CPU time, so it is left at zero there.
    const double cpu = _window ? ProcessCpuSeconds() : 0.0;
    const double wall = _realClock.NowSeconds();
    if (presented && _window) {
        _stats.NoteFirstPresent(UnixSeconds());
    }
    _stats.Record(cpu - _lastStatsCpuSeconds, wall - _lastStatsWallSeconds, presented, drawCalls);
    _lastStatsCpuSeconds = cpu;
    _lastStatsWallSeconds = wall;
}

void App::RunHooks(float dt) {
    // Hooks added during the pass wait for the next frame.
    const std::size_t count = _hooks.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!_hooks[i].removed) {
            // Held apart from the list: the hook may add hooks, which can move the list.
            const std::shared_ptr<const std::function<void(float)>> run = _hooks[i].run;
            Guarded("a frame hook", [&] { (*run)(dt); });
        }
    }
    std::erase_if(_hooks, [](const FrameHook& hook) { return hook.removed; });
}

void App::PumpEvents() {
    _input.BeginFrame();
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        HandleEvent(event);
    }
}

void App::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            Quit();
            return;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // The window lost its picture or its size: paint it again even if nothing moved.
                    _renderer->RequestPresent();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    _input.ReleaseAll();
                    SetWindowState(false, _minimised);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    SetWindowState(true, _minimised);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    SetWindowState(_focused, true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    SetWindowState(_focused, false);
                    _renderer->RequestPresent();
                    break;
                default:
                    break;
            }
            return;
        default:
            break;
    }
    if (event.type == SDL_KEYDOWN && event.key.repeat == 0 && event.key.keysym.scancode == SDL_SCANCODE_F3) {
        _statsShown = !_statsShown;
        return;  // the statistics key is the app's, in every scene
    }
    if (_window && _window->HandleEvent(event)) {
        return;  // the fullscreen keys are the window's, not the game's
    }
    _input.HandleEvent(event);
}

}  // namespace engine
