// The base of everything that exists inside a running level: the hero, bombs, flames, blocks,
// boosters, the exit, monsters, bosses and their death pictures, and the background layer.
//
// An entity is a behaviour on its own scene node. It comes from one of the level's pools, is registered with
// the level's entity manager while it takes part in the level, and goes back to its pool when it is killed.
// Behaviour is attached through an UpdateComponent on the same node; contacts arrive through a TriggerEntity.
#pragma once

#include <array>
#include <cstdint>

#include "game/level/entity_class.h"
#include "platform/engine/scene/behaviour.h"

namespace engine {
class Node;
}

namespace game {

class ILevelManager;
class UpdateComponent;

/// Remembered positions of one object in the entity manager's lists; -1 means "not in that list".
struct IndexTree {
    std::array<int32_t, 1 + EntityClass::kMaxDepth> Slots{-1, -1, -1};
};

/// Kept with the entity for the life of the object, also while it waits in its pool, so that
/// registering and removing it never searches a list.
struct IndexCache {
    /// Slot 0: position in Entities; slot k (1, 2): position in the list of the k-th class of its tree.
    IndexTree EntityTree;
    /// Slot 0: position of its update component in the "UpdateComponent" list.
    IndexTree UpdateComponentTree;
};

class Entity : public engine::Behaviour {
  public:
    /// Entities are driven by the entity manager, not by the scene's frame update.
    explicit Entity(engine::Node& node);

    /// The level this entity is registered with, or null while it is not registered.
    ILevelManager* LevelManager() const { return _levelManager; }
    /// Only the entity manager sets this, when it registers and unregisters the entity.
    void SetLevelManager(ILevelManager* levelManager) { _levelManager = levelManager; }

    /// True from the making of the object until Kill.
    bool IsAlive() const { return _isAlive; }
    /// False if already dead. Otherwise marks the entity dead, asks its level's entity manager to
    /// remove it (at once, or after the running simulation stage) and returns true.
    bool Kill();
    /// False if alive. Otherwise marks it alive again and returns true (the pool does this when
    /// it hands the entity out again).
    bool Resurrect();

    /// Its class descriptor (given by EntityBase).
    virtual const EntityClass& Class() const = 0;

    /// The UpdateComponent on the entity's node, or null when it has none.
    UpdateComponent* GetUpdateComponent();
    /// Positions of this entity in the manager's lists.
    IndexCache& GetIndexCache() { return _indexCache; }

  private:
    ILevelManager* _levelManager = nullptr;
    bool _isAlive = true;
    UpdateComponent* _updateComponent = nullptr;
    IndexCache _indexCache;
};

/// What every entity class derives from, naming itself and its parent entity class:
/// `class Bomb : public EntityBase<Bomb>`. It supplies Class() and the parent link the manager's
/// class tree is built from.
template <class Self, class Parent = Entity>
class EntityBase : public Parent {
  public:
    using ParentEntity = Parent;
    using Parent::Parent;

    const EntityClass& Class() const override { return EntityClass::Of<Self>(); }
};

}  // namespace game
