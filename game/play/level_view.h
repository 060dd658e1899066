// The level view: the part of the level screen that owns one level manager and runs levels on it.
// It loads a level by number, builds the level world from the level's map and configuration, adds
// the random monsters and the starting boosters, advances the world every frame, keeps the level
// clock, decides when a level is completing, completed, failing or failed, revives the hero, and
// tells the level screen about all of this through its own list of LevelObserver records.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "framework/core/observer_handle.h"
#include "framework/core/observer_manager.h"
#include "game/actors/input/flexible_input_detector.h"
#include "game/level/level_config.h"
#include "game/level/monster_skin.h"
#include "game/play/level_assembly.h"
#include "game/services/shop_booster_stock.h"
#include "platform/engine/scene/behaviour.h"

namespace game {

class IController;
class IEntityCreator;
class IConfigManager;
class ITriggerEffects;

/// What the level view announces. Every field may be left empty.
struct LevelObserver {
    /// A booster count the stats panel shows changed.
    std::function<void()> StatsChanged;
    /// The level has been won; LevelCompleted follows after the cooldown.
    std::function<void()> LevelCompleting;
    std::function<void()> LevelCompleted;
    /// The level has been lost; LevelFailed follows after the cooldown.
    std::function<void()> LevelFailing;
    std::function<void()> LevelFailed;
    /// The clock passed one minute left (once per level start).
    std::function<void()> TimeRemaining1Min;
    std::function<void(int32_t health)> HealthBossChanged;
    std::function<void(MonsterSkin skin)> SkinBossChanged;
};

class LevelView : public engine::Behaviour {
  public:
    enum class State : int32_t {
        Playing = 0,
        Completing = 1,
        Completed = 2,
        Failing = 3,
        Failed = 4,
    };

    /// Seconds between the state manager's end and LevelCompleted / LevelFailed.
    static constexpr float kBossCompleteCooldown = 3.0f;
    static constexpr float kCompleteCooldown = 1.0f;
    static constexpr float kFailCooldown = 2.5f;
    /// Seconds each stacked Clock booster adds to the level's time.
    static constexpr float kClockBoosterSeconds = 10.0f;
    /// The warning threshold of the clock, in seconds.
    static constexpr float kOneMinute = 60.0f;
    /// Hearts a revival gives.
    static constexpr int32_t kReviveHearts = 2;
    /// Cells the camera may show beyond each side edge of the map.
    static constexpr float kCameraSideOffset = 5.0f;

    /// Makes the hero's controller over the view's input (the flexible input detector).
    using ControllerFactory = std::function<std::shared_ptr<IController>(
        const LevelServices& services, IConfigManager& config, std::shared_ptr<IInputDetector> input)>;

    /// The authored parts of the view and the actors' managers it runs levels with.
    struct Settings {
        /// The campaign: a level number is an index into it.
        std::vector<std::shared_ptr<ILevelConfig>> LevelConfigs;
        std::shared_ptr<IConfigManager> ConfigManager;
        std::shared_ptr<IEntityCreator> EntityCreator;
        /// The node that holds all entities.
        engine::Node* RenderLayer = nullptr;
        engine::CameraController* CameraController = nullptr;
        /// The main camera's viewport handler (see LevelAssembly::Inputs); null: none.
        const ViewportHandler* Viewport = nullptr;
        std::optional<engine::PhysicsLayers> PhysicsLayers;
        /// Unset: resolved from the service registry.
        std::optional<LevelServices> Services;
        /// The player's bought boosters. Null: the shop-booster service of the services (an empty
        /// stock when there is none).
        std::shared_ptr<IShopBoosterStock> ShopBoosters;
        /// Empty: a DefaultController over the audio service, the shop stock, the configuration and
        /// the view's input.
        ControllerFactory MakeController;
        /// Empty: the level assembly's stand-ins.
        LevelAssembly::CharacterManagerFactory MakeCharacterManager;
        LevelAssembly::MapManagerFactory MakeMapManager;
        LevelAssembly::MonsterManagerFactory MakeMonsterManager;
        /// What contacts between the actors do; null: nothing.
        std::shared_ptr<ITriggerEffects> TriggerEffects;
    };

    /// Initialises at once (assembling the level manager) and subscribes to the level's managers.
    LevelView(engine::Node& node, Settings settings);
    ~LevelView() override;

    /// Assembles the level manager the first time; does nothing afterwards. Every other operation
    /// calls it first.
    void Initialize();
    /// Starts level number `level`: plays its music and builds it. std::out_of_range "level" for a
    /// number outside the campaign.
    void LoadLevel(int32_t level);
    /// Rebuilds the current level from scratch (clock and end state included). std::logic_error
    /// before a level was loaded.
    void ResetLevel();
    /// The share of the screen's height the screen's bars cover at its top (0 to below 1): the
    /// camera fits the map into the view below them, at once and at every load.
    void SetHudTopShare(float share);
    /// Brings the hero back after a failure: playing again, 2 more hearts, 3 s of invincibility.
    void Revive();
    /// Moves the player's bought Fire, Bomb and Heart boosters into the running level.
    void ApplyShopBooster();
    /// Removes everything of the current level without setting anything off.
    void DestroyLevel();

    /// The frame update: nothing while paused or before a level was loaded.
    void Update(float dt) override;
    void OnDestroy() override;

    ILevelManager& LevelManager();
    /// The current level's configuration, or null before LoadLevel.
    const std::shared_ptr<ILevelConfig>& Config() const { return _levelConfig; }
    int32_t Level() const { return _level; }
    bool HasBosses() const { return _hasBosses; }
    MonsterSkin BossSkin() const { return _bossSkin; }
    State GetState() const { return _state; }
    /// Seconds left: duration + 10 per stacked Clock booster - seconds played; never below 0.
    float RemainingTime() const;
    /// Seconds of play so far (the clock runs only while Playing and not paused).
    float Elapsed() const { return _elapsed; }
    const std::shared_ptr<IShopBoosterManager>& ShopBoosterManager() const;
    const std::shared_ptr<IShopBoosterStock>& ShopBoosterStock() const { return _shopBoosters; }
    /// While true the level does not advance at all.
    bool IsPaused() const { return _isPaused; }
    void SetIsPaused(bool paused) { _isPaused = paused; }
    /// The detector that feeds the hero's controller (through the flexible input detector).
    const std::shared_ptr<IInputDetector>& InputDetector() const;
    void SetInputDetector(std::shared_ptr<IInputDetector> detector);
    /// The hero's controller.
    const std::shared_ptr<IController>& Controller() const { return _assembled.Controller; }
    /// The main camera's viewport handler, or null when the view was given none.
    const ViewportHandler* Viewport() const { return _assembled.Viewport; }
    brenvik::IObserverManager<LevelObserver>& ObserverManager() { return _observers; }

  private:
    void FitCamera();
    void Subscribe();
    void OnCompleted();
    void OnFailed();
    void Dispatch(std::function<void()> LevelObserver::*callback);
    void PlaceRandomMonsters();
    void FindBosses();
    void ApplyInitialBoosters();
    void WearSelectedSkins();
    void KillAllEntities();

    Settings _settings;
    float _hudTopShare = 0.0f;
    /// The loaded map's size in cells, for fitting the camera again; 0 before a load.
    float _mapWidth = 0.0f;
    float _mapHeight = 0.0f;
    bool _initialized = false;
    LevelAssembly::Level _assembled;
    std::shared_ptr<FlexibleInputDetector> _inputDetector = std::make_shared<FlexibleInputDetector>();
    std::shared_ptr<IShopBoosterStock> _shopBoosters;
    brenvik::ObserverHandle _observerHandle;

    int32_t _level = 0;
    std::shared_ptr<ILevelConfig> _levelConfig;
    bool _hasBosses = false;
    MonsterSkin _bossSkin = MonsterSkin::BossForest;
    State _state = State::Playing;
    float _elapsed = 0.0f;
    float _endCooldown = 0.0f;
    bool _remaining1MinTriggered = false;
    bool _isPaused = false;
    brenvik::ObserverManager<LevelObserver> _observers;
};

}  // namespace game
