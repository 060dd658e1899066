/*
 * Keeps the managers of one level and hands them out as references. Each manager getter goes
 * through Required, so a gap in the assembly shows up as a named error instead of a null
 * dereference. The setters check neither order nor null, so whoever assembles the level must set a
 * manager before anything asks for it.
 */
#include "game/level/level_manager.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "game/level/entity_manager.h"
#include "game/level/schedule_manager.h"

namespace game {
namespace {

// Returns a reference, not a share in ownership: it is good only while some shared_ptr, normally
// the level's own, keeps the manager alive.
template <class T>
T& Required(const std::shared_ptr<T>& manager, std::string_view name) {
    if (!manager) {
        // For an unset map manager this reads "The level has no map manager yet".
        throw std::runtime_error("The level has no " + std::string(name) + " yet");
    }
    return *manager;
}

}  // namespace

IConfigManager& DefaultLevelManager::ConfigManager() const {
    return Required(_configManager, "config manager");
}
IRandomManager& DefaultLevelManager::RandomManager() const {
    return Required(_randomManager, "random manager");
}
IScheduleManager& DefaultLevelManager::ScheduleManager() const {
    return Required(_scheduleManager, "schedule manager");
}
IPoolManager& DefaultLevelManager::PoolManager() const {
    return Required(_poolManager, "pool manager");
}
IEntityManager& DefaultLevelManager::EntityManager() const {
    return Required(_entityManager, "entity manager");
}
ICharacterManager& DefaultLevelManager::CharacterManager() const {
    return Required(_characterManager, "character manager");
}
IMapManager& DefaultLevelManager::MapManager() const {
    return Required(_mapManager, "map manager");
}
IStateManager& DefaultLevelManager::StateManager() const {
    return Required(_stateManager, "state manager");
}
IMonsterManager& DefaultLevelManager::MonsterManager() const {
    return Required(_monsterManager, "monster manager");
}

// Like the setters below, replaces what was held; passing null makes the getter throw again.
void DefaultLevelManager::SetConfigManager(std::shared_ptr<IConfigManager> manager) {
    _configManager = std::move(manager);
}
void DefaultLevelManager::SetRandomManager(std::shared_ptr<IRandomManager> manager) {
    _randomManager = std::move(manager);
}
void DefaultLevelManager::SetScheduleManager(std::shared_ptr<IScheduleManager> manager) {
    _scheduleManager = std::move(manager);
}
void DefaultLevelManager::SetPoolManager(std::shared_ptr<IPoolManager> manager) {
    _poolManager = std::move(manager);
}
void DefaultLevelManager::SetEntityManager(std::shared_ptr<IEntityManager> manager) {
    _entityManager = std::move(manager);
}
void DefaultLevelManager::SetCharacterManager(std::shared_ptr<ICharacterManager> manager) {
    _characterManager = std::move(manager);
}
void DefaultLevelManager::SetMapManager(std::shared_ptr<IMapManager> manager) {
    _mapManager = std::move(manager);
}
void DefaultLevelManager::SetStateManager(std::shared_ptr<IStateManager> manager) {
    _stateManager = std::move(manager);
}
void DefaultLevelManager::SetMonsterManager(std::shared_ptr<IMonsterManager> manager) {
    _monsterManager = std::move(manager);
}

// Both managers must be set before the first frame. The timers go first, so entities update
// against the state the timers left in this same frame.
void DefaultLevelManager::ProcessUpdate(float delta) {
    ScheduleManager().ProcessUpdate(delta);
    EntityManager().ProcessUpdate(delta);
}

}  // namespace game
