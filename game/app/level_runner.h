// The developer level runner: plays one level of the campaign (or a level configuration file)
// straight away, with the game's real actors, a minimal head-up display and the player's keyboard
// and gamepad, or the autoplay bot. It counts what happens (bombs, blocks, boosters, monsters,
// hits), knows how the level ended from the level's state manager, and writes the run's report.
//
//   boomgrid --level 3                      play level index 3 in the window (R again, Esc quit)
//   boomgrid --level-config my_level.json   a level file in the shipped format, map path relative to it
//   boomgrid --headless --level 0 --autoplay --seed 7 --max-seconds 300 --report run.json
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "framework/analytics/analytics_manager.h"
#include "game/actors/bosses/boss_renderer.h"
#include "game/app/run_report.h"
#include "game/level/level_config.h"
#include "game/play/level_assembly.h"
#include "game/play/level_builder.h"
#include "game/play/level_view.h"
#include "platform/engine/scene/behaviour.h"

namespace engine {
class App;
class CameraController;
class InputState;
class SkeletonData;
class TweenRunner;
class ViewContext;
}  // namespace engine

namespace game {

class AutoplayInputDetector;
class LevelRunnerHud;
struct CommandLineOptions;

class LevelRunner : public engine::Behaviour {
  public:
    struct Settings {
        /// How the level is put together: the levels (the campaign or the one file of
        /// --level-config), the tuning, the services, the camera, the pictures and skeletons.
        LevelBuilder::Settings Builder;
        /// The runner plays number `Level` of the builder's levels.
        int32_t Level = 0;
        /// The seed the run was started with, for the report.
        std::optional<uint32_t> Seed;
        /// The bot plays instead of `Input`.
        bool Autoplay = false;
        std::shared_ptr<IInputDetector> Input;
        /// Where R and Esc are read; null: no keys.
        const engine::InputState* Keys = nullptr;
        /// Called on Esc.
        std::function<void()> Quit;
        /// Hears the screen and the level's start and end, as the level screen tells them; null:
        /// nobody does.
        std::shared_ptr<brenvik::IAnalyticsManager> Analytics;
    };

    /// Builds the level and starts it at once.
    LevelRunner(engine::Node& node, Settings settings);
    ~LevelRunner() override;

    /// Plays the level again from the start, counts reset.
    void Restart();
    /// Advances the level by one frame and counts what happened (the scene calls it every frame).
    void Update(float dt) override;
    /// Lets go of the level's observer lists while the level view still exists.
    void OnDestroy() override;

    LevelView& View() { return *_view; }
    /// The run so far; "completed" / "failed" only once the level's state manager said so.
    const RunReport& Report() const { return _report; }
    /// The level has ended and its cooldown has run out.
    bool IsOver() const;
    AutoplayInputDetector* Bot() const { return _bot.get(); }

    /// The levels `options` asks for: the campaign list, or the one file of --level-config (its
    /// map path read relative to the file). std::runtime_error naming the file for a bad one.
    static std::vector<std::shared_ptr<ILevelConfig>> LoadLevels(const CommandLineOptions& options);
    /// The program's --level / --level-config mode: runs the level in `app` until Esc, the end of
    /// an autoplayed headless run, --max-seconds or the screenshot; writes --report. Returns the
    /// exit code.
    static int Run(engine::App& app, const CommandLineOptions& options);

  private:
    void Count();
    void OnEnd(const char* result, const char* reason);
    void SendStarted();

    Settings _settings;
    LevelView* _view = nullptr;
    LevelRunnerHud* _hud = nullptr;
    std::shared_ptr<AutoplayInputDetector> _bot;
    brenvik::ObserverHandle _observers;
    RunReport _report;
    bool _ended = false;
    /// Every frame since the level was (re)started, paused ones too.
    double _secondsSinceLoaded = 0.0;
    uint64_t _steps = 0;
    size_t _blocks = 0;
    int32_t _hearts = 0;
    static constexpr std::size_t kCountRoom = 64;
    std::vector<uintptr_t> _bombsSeen;
    std::vector<uintptr_t> _bombsNow;
    std::vector<const void*> _deathsSeen;
    std::vector<const void*> _deathsNow;
};

}  // namespace game
