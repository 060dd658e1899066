/*
 * Keeps pools in a vector indexed by class id and turns every request or return of an entity into
 * a lookup there. Create and MakeReady go through PoolOf, which makes a missing pool, while
 * Destroy and FindPool leave the table as it is. A pool gets its new objects from the shared
 * entity creator, through a small adapter bound to the pool's class.
 */
#include "game/level/pool_manager.h"

#include <stdexcept>

#include "game/level/entity_creator.h"

namespace game {
namespace {

/// A pool's creator: asks the entity creator for a new object of one class.
class EntityClassCreator : public IObjectCreator<Entity> {
  public:
    EntityClassCreator(IEntityCreator& creator, const EntityClass& type) : _creator(creator), _type(type) {}
    Entity& Create() override { return _creator.Create(_type); }

  private:
    IEntityCreator& _creator;
    // Held by reference, so the class object must outlive the pool that uses this creator.
    const EntityClass& _type;
};

}  // namespace

DefaultPoolManager::DefaultPoolManager(std::shared_ptr<IEntityCreator> creator)
    : _creator(std::move(creator)) {
    if (!_creator) {
        throw std::invalid_argument("creator");
    }
}

ComponentPool<Entity>& DefaultPoolManager::PoolOf(const EntityClass& type) {
    const auto id = static_cast<std::size_t>(type.Id());
    // With an empty table, id 3 grows it to four places and only the last gets a pool; the others
    // stay null, so lookups test both the size and the pointer.
    if (id >= _pools.size()) {
        _pools.resize(id + 1);
    }
    auto& pool = _pools[id];
    if (!pool) {
        pool = std::make_unique<ComponentPool<Entity>>(std::make_shared<EntityClassCreator>(*_creator, type));
    }
    return *pool;
}

Entity& DefaultPoolManager::Create(const EntityClass& type) {
    Entity& entity = PoolOf(type).Create();
    entity.Resurrect();
    return entity;
}

void DefaultPoolManager::MakeReady() {
    for (const auto& [type, count] : _creator->ReadyCounts()) {
        PoolOf(*type).Fill(count);
    }
}

bool DefaultPoolManager::Destroy(Entity& instance) {
    const auto id = static_cast<std::size_t>(instance.Class().Id());
    if (id >= _pools.size() || !_pools[id]) {
        return false;
    }
    return _pools[id]->Destroy(instance);
}

const ComponentPool<Entity>* DefaultPoolManager::FindPool(const EntityClass& type) const {
    const auto id = static_cast<std::size_t>(type.Id());
    return id < _pools.size() ? _pools[id].get() : nullptr;
}

}  // namespace game
