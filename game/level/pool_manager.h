// The level's pools, one per entity class, made on first use. Every entity of a level is taken from
// here and given back here, so entities made every few seconds (bombs, flames) are reused objects.
#pragma once

#include <memory>
#include <vector>

#include "game/level/component_pool.h"
#include "game/level/entity.h"
#include "game/level/entity_class.h"

namespace game {

class IEntityCreator;

class IPoolManager {
  public:
    virtual ~IPoolManager() = default;

    /// An entity of exactly `type` from its pool, alive and active.
    virtual Entity& Create(const EntityClass& type) = 0;
    /// The same, typed.
    template <class T>
    T& Create() {
        return static_cast<T&>(Create(EntityClass::Of<T>()));
    }
    /// Gives the entity back to the pool of its exact class; false when that class has no pool or
    /// the pool refuses it.
    virtual bool Destroy(Entity& instance) = 0;
    /// Makes the objects a level keeps ready before it is played (IEntityCreator::ReadyCounts).
    virtual void MakeReady() {}
};

class DefaultPoolManager : public IPoolManager {
  public:
    /// New objects come from `creator`. std::invalid_argument "creator" when it is null.
    explicit DefaultPoolManager(std::shared_ptr<IEntityCreator> creator);

    using IPoolManager::Create;
    /// Makes the class's pool on first use; the entity is resurrected before it is handed out.
    Entity& Create(const EntityClass& type) override;
    bool Destroy(Entity& instance) override;
    /// Fills each class's pool up to its creator's ready count; a pool that owns as many already
    /// (a replay) makes nothing.
    void MakeReady() override;

    /// The pool of `type`, or null if none was made yet.
    const ComponentPool<Entity>* FindPool(const EntityClass& type) const;

  private:
    ComponentPool<Entity>& PoolOf(const EntityClass& type);

    std::shared_ptr<IEntityCreator> _creator;
    /// By class id.
    std::vector<std::unique_ptr<ComponentPool<Entity>>> _pools;
};

}  // namespace game
