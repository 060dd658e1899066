/*
 * Runs one play of a level: it assembles the level's managers once, builds the world from the
 * chosen configuration and advances it frame by frame. LoadLevel picks the configuration and hands
 * over to ResetLevel, which tears down the last play and rebuilds everything, so a replay needs
 * only ResetLevel. Events from the managers are turned into LevelObserver calls, and they also
 * drive _state. An ending has two steps: the state manager's event starts a cooldown, and Update
 * announces the final result when that runs out. _hasBosses, found during the build, decides the
 * starting boosters, the length of the winning cooldown and who checks for the win.
 */
#include "game/play/level_view.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "framework/core/audio_manager.h"
#include "game/actors/bombs/bomb.h"
#include "game/actors/bosses/boss.h"
#include "game/actors/hero/default_controller.h"
#include "game/actors/monsters/monster.h"
#include "game/level/character_manager.h"
#include "game/level/config_manager.h"
#include "game/level/entity_manager.h"
#include "game/level/map_manager.h"
#include "game/level/map_parser.h"
#include "game/level/monster_config.h"
#include "game/level/monster_manager.h"
#include "game/level/parse_utils.h"
#include "game/level/random_manager.h"
#include "game/level/schedule_manager.h"
#include "game/level/state_manager.h"
#include "game/level/tile_manager.h"
#include "game/services/bomb_skin_manager.h"
#include "game/services/hero_skin_manager.h"
#include "game/services/shop_booster_manager.h"

namespace game {

namespace {

/// The stock used while nobody hands the view one: the player has bought nothing.
class EmptyShopBoosterStock : public IShopBoosterStock {
  public:
    // Zero makes ApplyShopBooster skip each type, so it never gets as far as UseBooster on this
    // stock.
    int32_t CountBooster(BoosterType) const override { return 0; }
    void UseBooster(BoosterType, int32_t) override {}
};

/// Every booster type, for walking the shop stock.
constexpr BoosterType kAllBoosterTypes[] = {
    BoosterType::Fire,
    BoosterType::Bomb,
    BoosterType::Skate,
    BoosterType::Heart,
    BoosterType::Shield,
    BoosterType::Clock,
    BoosterType::Skull,
    BoosterType::MegaSpeed,
    BoosterType::Slow,
    BoosterType::Dizzy,
    BoosterType::Exhausted,
    BoosterType::Kick,
    BoosterType::ThroughSoftBlock,
    BoosterType::ThroughBomb,
    BoosterType::MegaHeart,
};

/// Teardown kills may make entities of their own (a block drops its booster, the hero leaves its
/// death picture); they are swept up by further passes, of which a level never needs many.
constexpr int kMaxTeardownPasses = 8;

}  // namespace

// Subscribes here and not in ResetLevel: the managers are assembled once and reused by each
// rebuild, so subscribing per play would deliver every event several times.
LevelView::LevelView(engine::Node& node, Settings settings)
    : Behaviour(node), _settings(std::move(settings)) {
    Initialize();
    Subscribe();
}

LevelView::~LevelView() {
    // The handle's undo steps reach into the level's managers, which go with the view.
    _observerHandle.Clear();
}

// The destructor clears the same handle again, so clearing it twice has to be harmless.
void LevelView::OnDestroy() {
    _observerHandle.Clear();
}

// Runs its body once; the other methods call it freely as a guard. The flag is set last, so if
// Assemble throws, the next call tries again.
void LevelView::Initialize() {
    if (_initialized) {
        return;
    }
    LevelAssembly::Inputs inputs;
    inputs.ConfigManager = _settings.ConfigManager;
    inputs.EntityCreator = _settings.EntityCreator;
    inputs.RenderLayer = _settings.RenderLayer;
    inputs.CameraController = _settings.CameraController;
    inputs.Viewport = _settings.Viewport;
    inputs.PhysicsLayers = _settings.PhysicsLayers;
    inputs.Services = _settings.Services ? *_settings.Services : LevelServices::Resolve();
    // A stock from the settings wins over the shop service, and the empty stock comes last. The
    // choice is made before Assemble because the controller factory below reads _shopBoosters, and
    // it leaves a stock in place that ApplyShopBooster can use without a null check.
    if (_settings.ShopBoosters) {
        _shopBoosters = _settings.ShopBoosters;
    } else if (inputs.Services->ShopBoosterManager) {
        _shopBoosters = inputs.Services->ShopBoosterManager;
    } else {
        _shopBoosters = std::make_shared<EmptyShopBoosterStock>();
    }
    // The controller receives _inputDetector itself, not the detector inside it, which is what
    // lets SetInputDetector change the input later.
    inputs.MakeController = [this](const LevelServices& services, IConfigManager& config) {
        if (_settings.MakeController) {
            return _settings.MakeController(services, config, _inputDetector);
        }
        return std::shared_ptr<IController>(std::make_shared<DefaultController>(
            services.AudioManager, _shopBoosters, config, _inputDetector));
    };
    inputs.MakeCharacterManager = _settings.MakeCharacterManager;
    inputs.MakeMapManager = _settings.MakeMapManager;
    inputs.MakeMonsterManager = _settings.MakeMonsterManager;
    inputs.TriggerEffects = _settings.TriggerEffects;
    _assembled = LevelAssembly::Assemble(std::move(inputs));
    _initialized = true;
}

// Every subscription goes through _observerHandle, so one Clear undoes them all. The callbacks
// capture this, and must not outlive the view.
void LevelView::Subscribe() {
    ILevelManager& level = LevelManager();
    _observerHandle.Bind<BoosterObserver>(level.CharacterManager().BoosterManager())
        .AddObserver(BoosterObserver{
            .OnBoosterApplied = [this](BoosterType) { Dispatch(&LevelObserver::StatsChanged); },
            .OnStackedBoosterChanged = [this](BoosterType,
                                              int32_t) { Dispatch(&LevelObserver::StatsChanged); },
            .OnSkullBoosterBegan =
                [this](BoosterType) {
                    // Set before the dispatch, so that an observer reading the hero on
                    // StatsChanged already finds the new ghosting state.
                    LevelManager().CharacterManager().SetIsGhosting(true);
                    Dispatch(&LevelObserver::StatsChanged);
                },
            .OnSkullBoosterEnded =
                [this](BoosterType) {
                    LevelManager().CharacterManager().SetIsGhosting(false);
                    Dispatch(&LevelObserver::StatsChanged);
                },
        });
    _observerHandle.Bind<StateObserver>(level.StateManager())
        .AddObserver(StateObserver{
            .Completed = [this](CompleteReason) { OnCompleted(); },
            .Failed = [this](FailureReason) { OnFailed(); },
        });
    if (const auto& shop = _assembled.Services.ShopBoosterManager) {
        // This follows the shop service, which need not be the stock in _shopBoosters: a separate
        // stock given in the settings gets no subscription here.
        _observerHandle.Bind<ShopBoosterObserver>(*shop).AddObserver(ShopBoosterObserver{
            .OnNumBoosterChanged = [this](BoosterType) { Dispatch(&LevelObserver::StatsChanged); },
        });
    }
    _observerHandle.Bind<MonsterObserver>(level.MonsterManager())
        .AddObserver(MonsterObserver{
            .OnBossHealthChanged =
                [this](int32_t health) {
                    _observers.DispatchEvent([health](const LevelObserver& observer) {
                        if (observer.HealthBossChanged) {
                            observer.HealthBossChanged(health);
                        }
                    });
                },
            .OnBossSkinChanged =
                [this](MonsterSkin skin) {
                    _observers.DispatchEvent([skin](const LevelObserver& observer) {
                        if (observer.SkinBossChanged) {
                            observer.SkinBossChanged(skin);
                        }
                    });
                },
        });
}

// Only starts the ending: observers hear LevelCompleting now and LevelCompleted from Update once
// the cooldown has run out. A second call would start the cooldown afresh.
void LevelView::OnCompleted() {
    _state = State::Completing;
    _endCooldown = _hasBosses ? kBossCompleteCooldown : kCompleteCooldown;
    Dispatch(&LevelObserver::LevelCompleting);
}

void LevelView::OnFailed() {
    _state = State::Failing;
    _endCooldown = kFailCooldown;
    Dispatch(&LevelObserver::LevelFailing);
}

// Takes a pointer to the observer's field, so one function serves all callbacks without arguments.
// Observers may leave fields unset; the test is needed because calling an empty std::function
// throws.
void LevelView::Dispatch(std::function<void()> LevelObserver::*callback) {
    _observers.DispatchEvent([callback](const LevelObserver& observer) {
        if (observer.*callback) {
            (observer.*callback)();
        }
    });
}

ILevelManager& LevelView::LevelManager() {
    Initialize();
    return *_assembled.LevelManager;
}

const std::shared_ptr<IShopBoosterManager>& LevelView::ShopBoosterManager() const {
    return _assembled.Services.ShopBoosterManager;
}

const std::shared_ptr<IInputDetector>& LevelView::InputDetector() const {
    return _inputDetector->InputDetector();
}

// Swaps the detector inside the shared holder, so a controller built earlier follows the new input
// without being rebuilt.
void LevelView::SetInputDetector(std::shared_ptr<IInputDetector> detector) {
    _inputDetector->SetInputDetector(std::move(detector));
}

// The number is a zero-based index into LevelConfigs: with three entries 0 to 2 are accepted,
// while -1 and 3 throw, as does an empty entry. The check comes before any member changes, so a
// refused number leaves the previous level in place.
void LevelView::LoadLevel(int32_t level) {
    Initialize();
    if (level < 0 || static_cast<size_t>(level) >= _settings.LevelConfigs.size() ||
        !_settings.LevelConfigs[static_cast<size_t>(level)]) {
        throw std::out_of_range("level");
    }
    _level = level;
    _levelConfig = _settings.LevelConfigs[static_cast<size_t>(level)];
    if (_assembled.Services.AudioManager) {
        _assembled.Services.AudioManager->PlayMusic(brenvik::AudioId(_levelConfig->Bgm()));
    }
    ResetLevel();
}

// Rebuilds the level from the stored configuration and throws if none was loaded. The order
// matters: monsters need the parsed map to know the free cells, and the boosters need _hasBosses
// from FindBosses.
void LevelView::ResetLevel() {
    Initialize();
    if (!_levelConfig) {
        throw std::logic_error("ResetLevel before LoadLevel");
    }
    ILevelManager& level = LevelManager();

    // 1. Nothing of the last play survives.
    DestroyLevel();

    // 2.-5. The map: the camera's bounds, the occupancy grid's size, then the level world. The
    // parsed copy goes at the end of the block.
    {
        const TileMap tileMap = _levelConfig->LoadTileMap();
        const int32_t width = tileMap.Width();
        const int32_t height = tileMap.Height();
        _mapWidth = static_cast<float>(width);
        _mapHeight = static_cast<float>(height);
        // Must follow the two assignments above, since FitCamera reads the map size from the
        // members.
        FitCamera();
        level.MapManager().SetWidth(width);
        level.MapManager().SetHeight(height);
        TileManager tiles(tileMap);
        MapParser().Parse(level, tiles);
    }

    // 6. The hero, at the start the parser found, in the skins the player chose last (which may
    // have changed since the last build).
    WearSelectedSkins();
    level.CharacterManager().Push();

    // 7.-8. The configuration's extra monsters on shuffled free cells.
    PlaceRandomMonsters();

    // 9. Bosses.
    FindBosses();

    // 10.-11. Boosters.
    ApplyInitialBoosters();
    // Has to come after the initial boosters, which overwrite the counts while this adds to them:
    // 2 initial and 3 bought give 5, but in the other order the bought ones would be spent and
    // lost.
    ApplyShopBooster();

    // 12. Objects the play makes as it goes (bombs, flames, boosters) made now, while loading,
    // so that making them does not cost the frames of the play.
    level.PoolManager().MakeReady();

    // 13. A fresh clock. The rebuilt level starts its time from zero: a replay on the same view
    // must not inherit the seconds (or the end cooldown) of the last play.
    _remaining1MinTriggered = false;
    _elapsed = 0.0f;
    _endCooldown = 0.0f;
    // Written last, so that a Completed or Failed event raised during the teardown or the build
    // cannot leave the new play in an ending state.
    _state = State::Playing;
}

// Deals monsters onto free cells by giving each cell a random key and sorting by it. With keys A
// 0.7, B 0.1 and C 0.4 the order is B, C, A, so two monsters land on B and C. No cell is used
// twice.
void LevelView::PlaceRandomMonsters() {
    ILevelManager& level = LevelManager();
    IMapManager& map = level.MapManager();
    const int32_t width = map.Width();
    const int32_t height = map.Height();

    struct FreeCell {
        engine::Vec2 position;
        float key;
    };
    std::vector<FreeCell> cells;
    // Columns and rows 0 and 1 are never candidates: on a 5 by 5 map only x and y from 2 to 4
    // count, nine cells at most.
    for (int32_t x = 2; x < width; ++x) {
        for (int32_t y = 2; y < height; ++y) {
            if (!map.GetTile(x, y)) {
                cells.push_back(FreeCell{{static_cast<float>(x), static_cast<float>(y)}, 0.0f});
            }
        }
    }
    // One number is drawn per free cell, even when there are few monsters, so changing the walk or
    // the free cells shifts the placement for a given seed and all later draws from this
    // generator.
    for (FreeCell& cell : cells) {
        cell.key = level.RandomManager().RandomFloat(0.0f, 1.0f);
    }
    // Stable, so that equal keys keep the walk order and a seed always gives the same placement.
    std::stable_sort(cells.begin(), cells.end(),
                     [](const FreeCell& a, const FreeCell& b) { return a.key < b.key; });

    std::vector<MonsterSkin> skins = _levelConfig->Monsters();
    // Boss skins create nothing here; FindBosses reads them from the same configuration.
    std::erase_if(skins, [](MonsterSkin skin) { return MonsterSkinExtensions::IsBoss(skin); });
    // Stops at the shorter list: seven skins on five free cells make five monsters, and the last
    // two are dropped without an error.
    for (size_t i = 0; i < cells.size() && i < skins.size(); ++i) {
        const MonsterSkin skin = skins[i];
        const engine::Vec2 position = cells[i].position;
        ParseUtils::CreateEntity<Monster>(level, [&level, skin, position](Monster& monster) {
            monster.SetConfig(level.MonsterManager().CreateConfig(skin));
            monster.SetPosition(position);
        });
    }
}

// A boss standing in the level or a boss skin in the configuration is enough to make this a boss
// level. Without either, _bossSkin keeps its old value, so it means something only while
// _hasBosses is true.
void LevelView::FindBosses() {
    const auto bosses = LevelManager().EntityManager().FindEntities<Boss>();
    std::optional<MonsterSkin> configured;
    for (MonsterSkin skin : _levelConfig->Monsters()) {
        if (MonsterSkinExtensions::IsBoss(skin)) {
            configured = skin;
            break;
        }
    }
    _hasBosses = configured.has_value() || !bosses.empty();
    if (!_hasBosses) {
        return;
    }
    const Boss* drawn = nullptr;
    for (const Boss* boss : bosses) {
        drawn = boss;
        break;
    }
    // The boss actually in the level decides the skin; the configured one is used only when there
    // is no such boss or it has no configuration yet.
    if (drawn != nullptr && drawn->Config()) {
        _bossSkin = drawn->Config()->Skin();
    } else if (configured) {
        _bossSkin = *configured;
    }
}

void LevelView::WearSelectedSkins() {
    ICharacterManager& hero = LevelManager().CharacterManager();
    // Both skin services are optional; without one, the hero keeps the skin it already has.
    if (const auto& heroSkins = _assembled.Services.HeroSkinManager) {
        hero.SetSkin(heroSkins->CurrentSkin());
    }
    if (const auto& bombSkins = _assembled.Services.BombSkinManager) {
        hero.SetBombSkin(bombSkins->CurrentSkin());
    }
}

// Sets the counts outright instead of adding, and touches only the types listed in the chosen
// table. Boss levels have a table of their own.
void LevelView::ApplyInitialBoosters() {
    ILevelManager& level = LevelManager();
    const BoosterCounts& counts =
        _hasBosses ? level.ConfigManager().InitialBossBoosters() : level.ConfigManager().InitialBoosters();
    IBoosterManager& boosters = level.CharacterManager().BoosterManager();
    for (const auto& [type, count] : counts) {
        boosters.SetStackableBooster(type, count);
    }
}

void LevelView::ApplyShopBooster() {
    Initialize();
    IBoosterManager& boosters = LevelManager().CharacterManager().BoosterManager();
    for (BoosterType type : kAllBoosterTypes) {
        if (type != BoosterType::Fire && type != BoosterType::Bomb && type != BoosterType::Heart) {
            continue;  // the controller spends the others on demand
        }
        const int32_t count = _shopBoosters->CountBooster(type);
        if (count <= 0) {
            continue;
        }
        // Added to what the initial boosters gave. The whole count is then taken from the stock,
        // so a replay does not hand out the same purchase again.
        boosters.SetStackableBooster(type, boosters.GetStackableBooster(type) + count);
        _shopBoosters->UseBooster(type, count);
    }
}

// The share is held between 0 and 0.9, so 1.2 becomes 0.9 and some of the view is left for the
// map. Before a map has a size the value is only stored, and ResetLevel applies it.
void LevelView::SetHudTopShare(float share) {
    _hudTopShare = std::clamp(share, 0.0f, 0.9f);
    if (_mapWidth > 0.0f) {
        FitCamera();
    }
}

// Turns the HUD's share of the screen into world units: a half height of 8 makes a view 16 high,
// and a share of 0.25 then reserves 4.
void LevelView::FitCamera() {
    const float viewHeight = 2.0f * _settings.CameraController->OrthographicHalfHeight();
    _assembled.Camera->SetBoundary(_mapWidth, _mapHeight, kCameraSideOffset, 0.0f, _hudTopShare * viewHeight);
}

// Continues the same play: the hero is pushed again and gets extra hearts on top of those counted,
// while the map, the monsters and _elapsed stay as they are.
void LevelView::Revive() {
    Initialize();
    ILevelManager& level = LevelManager();
    _state = State::Playing;
    level.CharacterManager().Push();
    level.StateManager().Revive();
    IBoosterManager& boosters = level.CharacterManager().BoosterManager();
    boosters.SetStackableBooster(BoosterType::Heart,
                                 boosters.GetStackableBooster(BoosterType::Heart) + kReviveHearts);
}

// The kills come first because they can still schedule work, touch the map or raise an ending;
// clearing those three afterwards wipes whatever the kills left in them.
void LevelView::DestroyLevel() {
    Initialize();
    KillAllEntities();
    ILevelManager& level = LevelManager();
    level.MapManager().Clear();
    level.ScheduleManager().ClearAll();
    level.StateManager().ResetState();
}

void LevelView::KillAllEntities() {
    IEntityManager& entities = LevelManager().EntityManager();
    for (int pass = 0; pass < kMaxTeardownPasses && !entities.Entities().empty(); ++pass) {
        // Bombs first, so that no fuse ending during the teardown sets off flames.
        for (Bomb* bomb : entities.FindEntities<Bomb>()) {
            bomb->SetCanSpawnFire(false);
        }
        // From the end of the list: each kill takes the last entry away, and whatever a kill makes
        // is appended behind the walk and left for the next pass.
        for (size_t index = entities.Entities().size(); index > 0; --index) {
            // Fetched anew on each step because one kill may remove several entries. If the walk
            // stands at 4 and only 2 remain, it drops to 2 and goes on with list[1]; at 0 it stops
            // before index - 1 would wrap around.
            const std::vector<Entity*>& list = entities.Entities();
            if (index > list.size()) {
                index = list.size();
                if (index == 0) {
                    break;
                }
            }
            Entity* entity = list[index - 1];
            // A bomb made by a kill in this same pass missed the sweep above, yet the walk can
            // reach it when the list shrinks.
            if (auto* bomb = dynamic_cast<Bomb*>(entity)) {
                bomb->SetCanSpawnFire(false);
            }
            if (!entity->Kill()) {
                // Dead but still listed (its removal was queued): take it off now.
                entities.RemoveEntity(*entity);
            }
        }
    }
}

// Computed afresh on each call, so a clock booster lengthens the time at once, and never below
// zero. A duration of 100 with 40 elapsed and no clocks gives 60. Before a level is loaded it
// returns 0, which callers must not take for a time-out.
float LevelView::RemainingTime() const {
    if (!_levelConfig || !_initialized) {
        return 0.0f;
    }
    const int32_t clocks =
        _assembled.LevelManager->CharacterManager().BoosterManager().GetStackableBooster(BoosterType::Clock);
    const float remaining =
        _levelConfig->Duration() + kClockBoosterSeconds * static_cast<float>(clocks) - _elapsed;
    return remaining > 0.0f ? remaining : 0.0f;
}

void LevelView::Update(float dt) {
    // A pause stops the managers, the clock and the end cooldown together. The configuration test
    // keeps the 0 that RemainingTime gives without a level from failing the play below.
    if (_isPaused || !_levelConfig) {
        return;
    }
    ILevelManager& level = LevelManager();
    level.ProcessUpdate(dt);
    // The managers run first, so if they end the level in this update, its dt is no longer counted
    // and a win in the last moment is not overtaken by the clock.
    if (_state == State::Playing) {
        _elapsed += dt;
    }
    // Repeats on each update while the time is at zero, so it relies on the state manager raising
    // Failed once; a repeat would restart the cooldown in OnFailed.
    if (RemainingTime() <= 0.0f) {
        level.StateManager().Fail(FailureReason::TimeOut);
    }
    // Fires once per build. A level of a minute or less triggers it on its first running update,
    // and a clock booster that lifts the time above a minute again does not rearm it.
    if (RemainingTime() <= kOneMinute && !_remaining1MinTriggered) {
        _remaining1MinTriggered = true;
        Dispatch(&LevelObserver::TimeRemaining1Min);
    }
    if (_state == State::Completing || _state == State::Failing) {
        _endCooldown -= dt;
        if (_endCooldown <= 0.0f) {
            if (_state == State::Completing) {
                // Changed before the dispatch, so that an observer calling ResetLevel or Revive
                // from its callback keeps the Playing state those set.
                _state = State::Completed;
                Dispatch(&LevelObserver::LevelCompleted);
            } else {
                _state = State::Failed;
                Dispatch(&LevelObserver::LevelFailed);
            }
        }
    }
    // Only boss levels are won by this check, once no monster and no boss is left; on other levels
    // the win has to reach the state manager by another way. Here too the call repeats, so
    // Completed must be raised once for the cooldown to finish.
    if (_hasBosses) {
        IEntityManager& entities = level.EntityManager();
        if (entities.FindEntities<Monster>().empty() && entities.FindEntities<Boss>().empty()) {
            level.StateManager().Complete(CompleteReason::KillAllMonsters);
        }
    }
}

}  // namespace game
