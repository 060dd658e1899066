// Ties together the managers of one level. Every actor, handler and screen part reaches the level's
// configuration, random numbers, timers, pools, entities, hero, map, end state and monsters through
// the level manager of its entity.
#pragma once

#include <memory>
#include <utility>

namespace game {

class IConfigManager;
class IRandomManager;
class IScheduleManager;
class IPoolManager;
class IEntityManager;
class ICharacterManager;
class IMapManager;
class IStateManager;
class IMonsterManager;
class ITriggerEffects;

class ILevelManager {
  public:
    virtual ~ILevelManager() = default;

    virtual IConfigManager& ConfigManager() const = 0;
    virtual IRandomManager& RandomManager() const = 0;
    virtual IScheduleManager& ScheduleManager() const = 0;
    virtual IPoolManager& PoolManager() const = 0;
    virtual IEntityManager& EntityManager() const = 0;
    virtual ICharacterManager& CharacterManager() const = 0;
    virtual IMapManager& MapManager() const = 0;
    virtual IStateManager& StateManager() const = 0;
    virtual IMonsterManager& MonsterManager() const = 0;
    /// What the contacts between this level's actors do; null until the actors install theirs
    /// (contacts then change nothing).
    virtual std::shared_ptr<ITriggerEffects> TriggerEffects() const = 0;

    /// Advances the level by one frame of `delta` seconds: the timers first, then the entities.
    virtual void ProcessUpdate(float delta) = 0;
};

/// The level manager of the game. It is assembled step by step (LevelAssembly): each manager is set
/// once, in the order of assembly, and later managers may use the earlier ones from their
/// constructors. Asking for a manager that has not been set yet fails with std::runtime_error
/// "The level has no <name> yet".
class DefaultLevelManager : public ILevelManager {
  public:
    IConfigManager& ConfigManager() const override;
    IRandomManager& RandomManager() const override;
    IScheduleManager& ScheduleManager() const override;
    IPoolManager& PoolManager() const override;
    IEntityManager& EntityManager() const override;
    ICharacterManager& CharacterManager() const override;
    IMapManager& MapManager() const override;
    IStateManager& StateManager() const override;
    IMonsterManager& MonsterManager() const override;
    std::shared_ptr<ITriggerEffects> TriggerEffects() const override { return _triggerEffects; }

    void SetConfigManager(std::shared_ptr<IConfigManager> manager);
    void SetRandomManager(std::shared_ptr<IRandomManager> manager);
    void SetScheduleManager(std::shared_ptr<IScheduleManager> manager);
    void SetPoolManager(std::shared_ptr<IPoolManager> manager);
    void SetEntityManager(std::shared_ptr<IEntityManager> manager);
    void SetCharacterManager(std::shared_ptr<ICharacterManager> manager);
    void SetMapManager(std::shared_ptr<IMapManager> manager);
    void SetStateManager(std::shared_ptr<IStateManager> manager);
    void SetMonsterManager(std::shared_ptr<IMonsterManager> manager);
    /// May be set at any time, and again: each level keeps its own, so two levels (a test beside
    /// the game, a level being torn down while the next is built) never share them.
    void SetTriggerEffects(std::shared_ptr<ITriggerEffects> effects) { _triggerEffects = std::move(effects); }

    /// ScheduleManager().ProcessUpdate(delta), then EntityManager().ProcessUpdate(delta).
    void ProcessUpdate(float delta) override;

  private:
    std::shared_ptr<IConfigManager> _configManager;
    std::shared_ptr<IRandomManager> _randomManager;
    std::shared_ptr<IScheduleManager> _scheduleManager;
    std::shared_ptr<IPoolManager> _poolManager;
    std::shared_ptr<IEntityManager> _entityManager;
    std::shared_ptr<ICharacterManager> _characterManager;
    std::shared_ptr<IMapManager> _mapManager;
    std::shared_ptr<IStateManager> _stateManager;
    std::shared_ptr<IMonsterManager> _monsterManager;
    std::shared_ptr<ITriggerEffects> _triggerEffects;
};

}  // namespace game
