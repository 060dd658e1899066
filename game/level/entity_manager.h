// The set of live entities of one level. It gives every caller constant-time access to all live
// entities of a class, runs the level simulation in fixed time steps, and defers removals asked for
// while a step is running so that lists being walked never shrink under the walker.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "game/level/activity.h"
#include "game/level/entity.h"
#include "game/level/entity_class.h"
#include "game/level/entity_list.h"
#include "game/level/update_component_list.h"
#include "platform/engine/physics/physics_layers.h"
#include "platform/engine/physics/physics_world.h"

namespace engine {
class Node;
}

namespace game {

class ILevelManager;
class UpdateComponent;

class IEntityManager {
  public:
    virtual ~IEntityManager() = default;

    /// The node every entity of the level is placed under (the level's render layer).
    virtual engine::Node& View() const = 0;
    /// Every registered entity, in no particular order (the manager's own list).
    virtual const std::vector<Entity*>& Entities() const = 0;
    /// Registers the entity at once (runs its begin callbacks) and activates its node. An entity
    /// already registered is left as it is.
    virtual void AddEntity(Entity& entity) = 0;
    /// Queues the entity for removal and removes it at once unless a step is running; then it
    /// goes as soon as the running stage ends.
    virtual void RemoveEntity(Entity& entity) = 0;
    /// The registered entities of `type` and of classes derived from it (the manager's own list;
    /// made empty on first request and kept).
    virtual const std::vector<Entity*>& FindEntities(const EntityClass& type) = 0;
    /// The same, typed.
    template <class T>
    EntityList<T> FindEntities() {
        return EntityList<T>(FindEntities(EntityClass::Of<T>()));
    }
    /// The update components of the registered entities, and which of them update each step (the
    /// manager's own list).
    virtual const UpdateComponentList& UpdateComponents() const = 0;
    /// Component lists by class; only UpdateComponent has one.
    template <class T>
    const std::vector<T*>& FindComponents() const {
        static_assert(std::is_same_v<T, UpdateComponent>, "only update components are listed");
        return UpdateComponents().Items();
    }
    /// Appends a stage to every simulation step.
    virtual void AddActivity(std::shared_ptr<IActivity> activity) = 0;
    /// Advances the simulation by `delta` seconds of frame time, in fixed steps.
    virtual void ProcessUpdate(float delta) = 0;
    /// The level's physics world, advanced only by the steps of ProcessUpdate. It lives as long as
    /// the manager: entities must let go of their bodies before it goes.
    virtual engine::PhysicsWorld& Physics() = 0;
};

class DefaultEntityManager : public IEntityManager {
  public:
    /// `levelManager` gives the registered entities their level, the step lengths and the pools;
    /// `view` is the level's render layer; `layers` are the physics world's collision layers.
    DefaultEntityManager(ILevelManager& levelManager, engine::Node& view, engine::PhysicsLayers layers);
    ~DefaultEntityManager() override;

    engine::Node& View() const override { return _view; }
    const std::vector<Entity*>& Entities() const override { return _entities; }
    void AddEntity(Entity& entity) override;
    void RemoveEntity(Entity& entity) override;
    using IEntityManager::FindEntities;
    const std::vector<Entity*>& FindEntities(const EntityClass& type) override;
    const UpdateComponentList& UpdateComponents() const override { return _updateComponents; }
    void AddActivity(std::shared_ptr<IActivity> activity) override;
    /// Adds delta to the time not yet simulated, runs as many steps of MaxTimeStep as fit, then one
    /// step of the rest if it is at least MinTimeStep; a smaller rest waits for the next frame.
    void ProcessUpdate(float delta) override;
    engine::PhysicsWorld& Physics() override { return _physics; }

    /// Seconds carried over to the next frame.
    float AccumulatedTime() const { return _accumulatedTime; }

  private:
    std::vector<Entity*>& ClassList(const EntityClass& type);
    void Step(float dt);
    void ProcessRemovals();
    void Unregister(Entity& entity);
    /// Takes a registration whose begin callbacks threw back out of the lists it had joined and
    /// gives the entity back to its pool.
    void UndoRegistration(Entity& entity);
    /// Takes the entity's update component and the entity out of the component and class lists.
    void Unlist(Entity& entity);

    ILevelManager& _levelManager;
    engine::Node& _view;
    engine::PhysicsWorld _physics;
    std::vector<Entity*> _entities;
    /// One list per entity class, by class id; lists are never dropped, so references stay valid.
    std::vector<std::unique_ptr<std::vector<Entity*>>> _classLists;
    static constexpr std::size_t kClassListRoom = 128;
    UpdateComponentList _updateComponents;
    std::vector<std::shared_ptr<IActivity>> _activities;
    /// Greater than 0 while an activity or a removal runs: removals then wait in the queue.
    int32_t _entityLocker = 0;
    /// First in, first out: entries before _removalHead are done. Kept as a vector with a read
    /// position so that queueing never allocates once it has grown.
    std::vector<Entity*> _toBeRemovedEntities;
    std::size_t _removalHead = 0;
    float _accumulatedTime = 0.0f;
};

}  // namespace game
