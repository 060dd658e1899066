// The level's monster kinds: the configuration of every skin (health, speed, what it passes or eats,
// its own new behaviour objects) and the strategies wired to the level's map, random numbers and
// hero. It also carries the boss announcements (health and skin) for the level view. One per level.
//
// Monsters that wander are summoned and spawned all through a level, each with a configuration of
// its own. The manager keeps the configurations it made for them, and once nothing but the manager
// holds one any more (its monster was given another, or is gone), the next configuration of that
// skin is that same object filled in again with a wandering strategy started over: to everyone
// else it is new, and a long fight does not allocate one per summon.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "framework/core/observer_manager.h"
#include "game/actors/monsters/bounce_strategy.h"
#include "game/actors/monsters/chase_strategy.h"
#include "game/actors/monsters/spawn_strategy.h"
#include "game/level/monster_manager.h"

namespace game {

class BossBounceStrategy;
class DefaultMonsterConfig;
class ILevelManager;

class DefaultMonsterManager : public brenvik::ObserverManager<MonsterObserver>, public IMonsterManager {
  public:
    /// How many skins the monster table holds (values 0 to 17).
    static constexpr std::size_t kSkinCount = 18;

    /// Makes the behaviour of a boss skin; the bosses' own strategies are plugged in here.
    using BossStrategyFactory =
        std::function<std::shared_ptr<IBehaviorStrategy>(DefaultMonsterManager& manager, MonsterSkin skin)>;

    /// The level's managers are looked up when a configuration or strategy is made, so the
    /// character and map managers may be set after this one. `levelManager` must outlive it.
    explicit DefaultMonsterManager(ILevelManager& levelManager);

    int32_t AddObserver(const MonsterObserver& observer) override {
        return ObserverManager::AddObserver(observer);
    }
    bool RemoveObserver(int32_t id) override { return ObserverManager::RemoveObserver(id); }
    void DispatchEvent(const std::function<void(const MonsterObserver&)>& dispatcher) override {
        ObserverManager::DispatchEvent(dispatcher);
    }

    /// The skin's row of the monster table with new strategies; a boss gets its numbers and the
    /// behaviour of the boss strategy factory (none until one is set). For a wandering skin this
    /// may be a configuration made before that nobody else holds any more, filled in afresh.
    /// std::out_of_range "skin" outside 0 to 17.
    std::shared_ptr<IMonsterConfig> CreateConfig(MonsterSkin skin) override;
    /// A Boss for a boss skin, otherwise a Monster, made through the level's pools.
    Entity* CreateMonster(MonsterSkin skin, engine::Vec2 cell) override;
    /// Puts a Boss (for a boss configuration) or a Monster with `config` on the level at `cell`,
    /// through the level's pools. For any monster manager that makes actors.
    static Entity& PlaceMonster(ILevelManager& levelManager, std::shared_ptr<IMonsterConfig> config,
                                engine::Vec2 cell);

    std::shared_ptr<BounceStrategy> CreateBounceStrategy();
    /// A boss's wandering between the boss walls of the level's map.
    std::shared_ptr<BossBounceStrategy> CreateBossBounceStrategy();
    std::shared_ptr<ChaseStrategy> CreateChaseStrategy();
    /// Spawns a monster every `interval` seconds with a configuration from `configBuilder`.
    std::shared_ptr<SpawnStrategy> CreateSpawnStrategy(float interval,
                                                       SpawnStrategy::ConfigBuilder configBuilder);

    /// Installs how boss behaviours are made (null: bosses get none).
    void SetBossStrategyFactory(BossStrategyFactory factory) { _bossStrategyFactory = std::move(factory); }

  private:
    /// A wandering configuration made earlier, with the strategy it was given.
    struct WanderingConfig {
        std::shared_ptr<DefaultMonsterConfig> Config;
        std::shared_ptr<BounceStrategy> Strategy;
    };

    /// Chase, then spawn `spawned` every `interval` seconds.
    std::shared_ptr<IBehaviorStrategy> CreateChaseAndSpawn(MonsterSkin spawned, float interval);
    /// A configuration of a wandering skin whose strategy is new or started over: one of the kept
    /// ones that only this manager still holds, else a new one that is kept from now on.
    std::shared_ptr<DefaultMonsterConfig> WanderingConfigFor(MonsterSkin skin);

    ILevelManager& _levelManager;
    BossStrategyFactory _bossStrategyFactory;
    /// By skin value; only the wandering skins have entries.
    std::array<std::vector<WanderingConfig>, kSkinCount> _wanderingConfigs;
};

}  // namespace game
