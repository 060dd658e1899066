#include "game/app/level_runner.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include <fmt/format.h>

#include "framework/core/service_locator.h"
#include "game/actors/autoplay/autoplay_input_detector.h"
#include "game/actors/blocks/block.h"
#include "game/actors/bombs/bomb.h"
#include "game/actors/bosses/boss_die.h"
#include "game/actors/input/gamepad_input_detector.h"
#include "game/actors/input/keyboard_ability_input_detector.h"
#include "game/actors/input/keyboard_input_detector.h"
#include "game/actors/input/multiple_input_detector.h"
#include "game/actors/monsters/monster_die.h"
#include "game/app/command_line.h"
#include "game/app/level_backdrop.h"
#include "game/app/level_runner_hud.h"
#include "game/app/native_host_setup.h"
#include "game/app/service_utils.h"
#include "game/level/activity.h"
#include "game/level/config_manager.h"
#include "game/level/entity_manager.h"
#include "game/level/state_manager.h"
#include "game/level/viewport_handler.h"
#include "game/play/level_builder.h"
#include "game/services/analytics_screen.h"
#include "game/services/play_analytics.h"
#include "platform/engine/animation/skeleton_data.h"
#include "platform/engine/app/app.h"
#include "platform/engine/assets/assets.h"
#include "platform/engine/audio/audio_device.h"
#include "platform/engine/camera/camera_controller.h"
#include "platform/engine/log/platform_log.h"
#include "platform/engine/random/random.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/sprites/sprite_library.h"
#include "platform/engine/text/text_renderer.h"
#include "platform/engine/view/camera_binding.h"
#include "platform/engine/view/tween_driver.h"
#include "platform/engine/view/view_context.h"

namespace game {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSceneName = "LevelRunner";
// Screenshot and time limits compare against a sum of frame times; this absorbs its rounding.
constexpr double kTimeTolerance = 1e-9;

/// Counts the simulation steps of the level (added behind the level's own stages).
class StepCounter : public IActivity {
  public:
    explicit StepCounter(uint64_t& steps) : _steps(steps) {}
    void ProcessUpdate(float) override { ++_steps; }

  private:
    uint64_t& _steps;
};

/// A level file given on the command line: the shipped format, its map found beside the file.
class FileLevelConfig : public ILevelConfig {
  public:
    FileLevelConfig(LevelConfig config, fs::path mapFile)
        : _config(std::move(config)), _mapFile(std::move(mapFile)) {}

    TileMap LoadTileMap() const override { return TileMap::Load(_mapFile); }
    Audio Bgm() const override { return _config.Bgm(); }
    float Duration() const override { return _config.Duration(); }
    std::vector<MonsterSkin> Monsters() const override { return _config.Monsters(); }
    const std::string& Bg() const override { return _config.Bg(); }

  private:
    LevelConfig _config;
    fs::path _mapFile;
};

const char* CompleteReasonName(CompleteReason reason) {
    return reason == CompleteReason::EnterDoor ? "EnterDoor" : "KillAllMonsters";
}

const char* FailureReasonName(FailureReason reason) {
    return reason == FailureReason::Killed ? "Killed" : "TimeOut";
}

/// What the level screen needs drawn and heard, loaded once for the run.
struct RunArt {
    engine::SpriteLibrary sprites;
    std::unique_ptr<engine::TextRenderer> text;
    std::unique_ptr<engine::ViewContext> view;
    std::shared_ptr<const engine::SkeletonData> hero;
    std::shared_ptr<const engine::SkeletonData> bomb;
    std::shared_ptr<const engine::SkeletonData> monsters;
};

std::shared_ptr<const engine::SkeletonData> LoadSkeleton(const std::string& assetPath) {
    return engine::SkeletonData::LoadFile(engine::Assets::Resolve(assetPath, {".json"}));
}

}  // namespace

LevelRunner::LevelRunner(engine::Node& node, Settings settings)
    : Behaviour(node), _settings(std::move(settings)) {
    if (_settings.Analytics) {
        // The level screen's own name, which this runner plays the part of.
        _settings.Analytics->PushScreen(AnalyticsScreen::LevelScene);
    }
    engine::Scene& scene = GetScene();
    const LevelBuilder::Settings& build = _settings.Builder;
    const engine::ViewContext* view = build.View;
    if (view != nullptr && _settings.Level >= 0 &&
        static_cast<size_t>(_settings.Level) < build.Levels.size() &&
        build.Levels[static_cast<size_t>(_settings.Level)] != nullptr) {
        scene.CreateNode("Backdrop")
            .AddBehaviour<LevelBackdrop>(*view, build.Levels[static_cast<size_t>(_settings.Level)]->Bg());
    }
    _view = &LevelBuilder::Build(scene, build);
    // The runner advances the view itself, so what it counts is always this frame's.
    _view->SetReceivesUpdates(false);
    _view->LevelManager().EntityManager().AddActivity(std::make_shared<StepCounter>(_steps));

    if (_settings.Autoplay) {
        _bot = std::make_shared<AutoplayInputDetector>(
            _view->LevelManager(), [this] { return static_cast<float>(_report.simulatedSeconds); });
        _view->SetInputDetector(_bot);
    } else {
        _view->SetInputDetector(_settings.Input);
    }

    ILevelManager& level = _view->LevelManager();
    _observers.Bind<StateObserver>(level.StateManager())
        .AddObserver(StateObserver{
            .Completed = [this](CompleteReason reason) { OnEnd("completed", CompleteReasonName(reason)); },
            .Failed = [this](FailureReason reason) { OnEnd("failed", FailureReasonName(reason)); },
        });
    _observers.Bind<BoosterObserver>(level.CharacterManager().BoosterManager())
        .AddObserver(BoosterObserver{
            .OnBoosterApplied = [this](BoosterType) { ++_report.boostersCollected; },
            .OnStackedBoosterChanged =
                [this](BoosterType type, int32_t value) {
                    if (type != BoosterType::Heart) {
                        return;
                    }
                    if (value < _hearts && !_ended) {
                        _report.hitsTaken += _hearts - value;
                    }
                    _hearts = value;
                },
        });
    if (_settings.Analytics) {
        _observers.Bind<LevelObserver>(_view->ObserverManager())
            .AddObserver(LevelObserver{
                .LevelCompleted =
                    [this] {
                        PlayAnalytics::Completed(*_settings.Analytics, _settings.Level, _secondsSinceLoaded);
                    },
                .LevelFailed = [this] { PlayAnalytics::Failed(*_settings.Analytics, _settings.Level); },
            });
    }
    if (view != nullptr) {
        _hud = &scene.CreateNode("Hud").AddBehaviour<LevelRunnerHud>(*view, *_view);
        _view->ObserverManager().AddObserver(LevelObserver{
            .HealthBossChanged = [this](int32_t health) { _hud->SetBossHealth(health); },
        });
    }

    SendStarted();
    _view->LoadLevel(_settings.Level);
    _report.level = _settings.Level;
    _report.seed = _settings.Seed;
    Restart();
}

LevelRunner::~LevelRunner() {
    _observers.Clear();
}

void LevelRunner::OnDestroy() {
    // The scene may take the level view's node down before this one's.
    _observers.Clear();
    if (_settings.Analytics) {
        _settings.Analytics->PopAllScreens();
    }
}

void LevelRunner::SendStarted() {
    if (_settings.Analytics) {
        PlayAnalytics::Started(*_settings.Analytics, _settings.Level);
    }
}

void LevelRunner::Restart() {
    if (_report.frames > 0 || _ended) {
        // Played again from the start: a new play, as a reloaded level screen would report it.
        SendStarted();
        _view->ResetLevel();
    }
    _secondsSinceLoaded = 0.0;
    const std::optional<int32_t> level = _report.level;
    const std::optional<uint32_t> seed = _report.seed;
    _report = RunReport{};
    _report.level = level;
    _report.seed = seed;
    _ended = false;
    _steps = 0;
    _bombsSeen.clear();
    _deathsSeen.clear();
    // Room for more bombs and deaths at once than a play shows, so that counting never allocates.
    for (auto* list : {&_bombsSeen, &_bombsNow}) {
        list->reserve(kCountRoom);
    }
    for (auto* list : {&_deathsSeen, &_deathsNow}) {
        list->reserve(kCountRoom);
    }
    ILevelManager& levelManager = _view->LevelManager();
    _blocks = levelManager.EntityManager().FindEntities<Block>().size();
    _hearts = levelManager.CharacterManager().BoosterManager().GetStackableBooster(BoosterType::Heart);
    if (_hud != nullptr) {
        _hud->ShowEnd(nullptr);
        _hud->Refresh();
    }
}

void LevelRunner::OnEnd(const char* result, const char* reason) {
    // The state manager ends a level once; a revival would start it again, which the runner does
    // not offer.
    if (_ended) {
        return;
    }
    _ended = true;
    _report.result = result;
    _report.reason = reason;
}

bool LevelRunner::IsOver() const {
    return _view->GetState() == LevelView::State::Completed || _view->GetState() == LevelView::State::Failed;
}

void LevelRunner::Update(float dt) {
    if (_settings.Keys != nullptr) {
        if (_settings.Keys->IsKeyPressed(SDL_SCANCODE_ESCAPE) && _settings.Quit) {
            _settings.Quit();
            return;
        }
        if (_settings.Keys->IsKeyPressed(SDL_SCANCODE_R)) {
            Restart();
        }
    }
    _secondsSinceLoaded += dt;
    _view->Update(dt);
    if (!_view->IsPaused()) {
        _report.simulatedSeconds += dt;
    }
    ++_report.frames;
    _report.steps = _steps;
    Count();
    if (_hud != nullptr) {
        _hud->Refresh();
        if (IsOver()) {
            _hud->ShowEnd(&_report);
        }
    }
}

void LevelRunner::Count() {
    IEntityManager& entities = _view->LevelManager().EntityManager();
    ICharacterManager& hero = _view->LevelManager().CharacterManager();

    // A bomb object comes back from its pool for later bombs: a new life is a new generation.
    // A handful of bombs and deaths at a time: kept lists searched in place, reused every step so
    // that counting allocates nothing.
    const auto seen = [](const auto& list, const auto& value) {
        return std::find(list.begin(), list.end(), value) != list.end();
    };
    _bombsNow.clear();
    for (Bomb* bomb : entities.FindEntities<Bomb>()) {
        const uintptr_t key =
            reinterpret_cast<uintptr_t>(bomb) ^ (static_cast<uintptr_t>(bomb->Generation()) << 48);
        _bombsNow.push_back(key);
        if (bomb->CharacterManager() == &hero && !seen(_bombsSeen, key)) {
            ++_report.bombsPlanted;
        }
    }
    std::swap(_bombsSeen, _bombsNow);

    const size_t blocks = entities.FindEntities<Block>().size();
    if (blocks < _blocks) {
        _report.blocksDestroyed += static_cast<int32_t>(_blocks - blocks);
    }
    _blocks = blocks;

    // A monster's (or boss's) death picture appears once per death.
    _deathsNow.clear();
    for (MonsterDie* death : entities.FindEntities<MonsterDie>()) {
        _deathsNow.push_back(death);
    }
    for (BossDie* death : entities.FindEntities<BossDie>()) {
        _deathsNow.push_back(death);
    }
    for (const void* death : _deathsNow) {
        if (!seen(_deathsSeen, death)) {
            ++_report.monstersKilled;
        }
    }
    std::swap(_deathsSeen, _deathsNow);
}

std::vector<std::shared_ptr<ILevelConfig>> LevelRunner::LoadLevels(const CommandLineOptions& options) {
    std::vector<std::shared_ptr<ILevelConfig>> levels;
    if (!options.levelConfig) {
        for (std::shared_ptr<LevelConfig>& level : LevelConfig::LoadList()) {
            levels.push_back(std::move(level));
        }
        return levels;
    }
    const fs::path& file = *options.levelConfig;
    LevelConfig config = LevelConfig::LoadFile(file);
    fs::path map = config.MapFileBeside(file);
    // Read it once now, so that a broken map is reported before the window opens.
    (void)TileMap::Load(map);
    levels.push_back(std::make_shared<FileLevelConfig>(std::move(config), map));
    return levels;
}

int LevelRunner::Run(engine::App& app, const CommandLineOptions& options) {
    if (options.seed) {
        engine::SeedSharedRandom(*options.seed);
    }
    std::vector<std::shared_ptr<ILevelConfig>> levels = LoadLevels(options);
    const int32_t level = options.levelConfig ? 0 : options.level.value_or(0);
    if (level < 0 || static_cast<size_t>(level) >= levels.size()) {
        throw std::runtime_error(fmt::format("--level {0}: the campaign has levels 0 to {1}", level,
                                             static_cast<int>(levels.size()) - 1));
    }
    auto config = std::make_shared<DefaultConfigManager>(DefaultConfigManager::LoadAsset());

    // The composition root's services, as the splash screen starts them (the audio service plays
    // the level's music; the others are what the level view resolves).
    if (!app.IsHeadless()) {
        engine::AudioDevice::Open();
    }
    InitializeNativePlugins(app.Scenes());
    engine::Task<void> services = ServiceUtils::Initialize(app.Scenes());
    // At the window's frame rate: waiting for the services must not spin a core.
    int framesLeft = 100000;
    app.Run([&services, &framesLeft] { return !services.IsDone() && framesLeft-- > 0; });
    services.Result();  // rethrows a failed start-up
    LevelServices levelServices = LevelServices::Resolve();

    // Pictures only when someone will see them: the window, or a screenshot of a headless run.
    const bool drawn = !app.IsHeadless() || options.screenshot.has_value();
    auto art = std::make_shared<RunArt>();
    engine::CameraController camera;
    camera.SetAspect(1280.0f / 720.0f);
    // Authored as 20 tiles across the width: 64 screen pixels per tile, as the tiles are drawn.
    const ViewportHandler viewport = ViewportHandler::LoadAsset(camera);
    if (drawn) {
        SDL_Renderer* renderer = app.GetRenderer().Native();
        art->sprites.LoadFolder(renderer, engine::Assets::Root() / "Atlases");
        try {
            art->text = std::make_unique<engine::TextRenderer>(renderer, engine::Assets::Root());
        } catch (const std::exception& error) {
            engine::PlatformLog::Warning(std::string("The level runs without text: ") + error.what());
        }
        art->view =
            std::make_unique<engine::ViewContext>(art->sprites, app.GetRenderer().Camera(), art->text.get());
        art->hero = LoadSkeleton("Animations/hero");
        art->bomb = LoadSkeleton("Animations/bomb");
        art->monsters = LoadSkeleton("Animations/monsters");
    }

    auto keyboard = std::make_shared<KeyboardInputDetector>(app.Input());
    auto abilityKeys = std::make_shared<KeyboardAbilityInputDetector>(app.Input());
    auto gamepad = std::make_shared<GamepadInputDetector>(app.Input());
    LevelRunner* runner = nullptr;
    app.Scenes().Register(std::string(kSceneName), [&](engine::Scene& scene) {
        Settings settings;
        settings.Builder.Levels = levels;
        settings.Level = level;
        settings.Seed = options.seed;
        settings.Builder.Config = config;
        settings.Builder.Services = levelServices;
        settings.Builder.Camera = &camera;
        settings.Builder.Viewport = &viewport;
        settings.Builder.View = art->view.get();
        settings.Builder.Tweens = drawn ? &engine::TweenDriver::Install(app).Runner() : nullptr;
        settings.Builder.HeroSkeleton = art->hero;
        settings.Builder.BombSkeleton = art->bomb;
        settings.Builder.MonsterSkeleton = art->monsters;
        // Always, drawn or not: a boss's attack, hit and summon last as long as their animations,
        // so without them a headless fight would not be the fight a player meets.
        settings.Builder.BossSkeletons = BossRenderer::LoadSkeletonAsset;
        settings.Autoplay = options.autoplay;
        settings.Input = std::make_shared<MultipleInputDetector>(
            std::vector<std::shared_ptr<IInputDetector>>{keyboard, abilityKeys, gamepad});
        settings.Keys = &app.Input();
        settings.Quit = [&app] { app.Quit(); };
        settings.Analytics = brenvik::ServiceLocator::Resolve<brenvik::IAnalyticsManager>();
        runner = &scene.CreateNode("LevelRunner").AddBehaviour<LevelRunner>(std::move(settings));
        if (drawn) {
            app.GetRenderer().SetBackground(engine::Color::FromBytes(18, 22, 36));
            scene.CreateNode("Camera").AddBehaviour<engine::CameraBinding>(camera,
                                                                           app.GetRenderer().Camera());
        }
    });
    // The scene points at the camera, the art and the input above; it must go before they do,
    // however this function is left.
    struct SceneRelease {
        engine::SceneManager& scenes;
        ~SceneRelease() { scenes.UnloadCurrent(); }
    } release{app.Scenes()};
    app.Scenes().LoadScene(std::string(kSceneName)).Result();
    if (runner == nullptr) {
        throw std::runtime_error("The level runner did not start");
    }

    const auto reached = [&](double seconds) {
        return runner->Report().frames > 0 && runner->Report().simulatedSeconds + kTimeTolerance >= seconds;
    };
    app.Run([&] {
        // Nobody can press R in a headless run, so it ends with its level, whoever played.
        const bool headlessDone = app.IsHeadless() && runner->IsOver();
        const bool screenshotDue = options.screenshot && reached(options.atSeconds);
        const bool timeUp = options.maxSeconds && reached(*options.maxSeconds);
        return !headlessDone && !screenshotDue && !timeUp;
    });

    int exitCode = 0;
    if (options.screenshot) {
        if (reached(options.atSeconds)) {
            app.SaveScreenshot(options.screenshot->string());
        } else {
            std::cerr << "boomgrid: no screenshot written: the level stopped at "
                      << runner->Report().simulatedSeconds << " simulated seconds, before --at-seconds "
                      << options.atSeconds << '\n';
            exitCode = 1;
        }
    }
    if (options.report) {
        RunReport report = runner->Report();
        report.frameStats = FrameFiguresOf(app);
        report.Write(*options.report);
    }
    return exitCode;
}

}  // namespace game
