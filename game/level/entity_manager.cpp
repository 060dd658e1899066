#include "game/level/entity_manager.h"

#include <stdexcept>

#include "game/level/config_manager.h"
#include "game/level/level_manager.h"
#include "game/level/pool_manager.h"
#include "game/level/update_component.h"
#include "platform/engine/scene/node.h"

namespace game {
namespace {

/// Appends `item` to `list` and records its position in `slot`.
template <class T>
void Append(std::vector<T*>& list, T* item, int32_t& slot) {
    slot = static_cast<int32_t>(list.size());
    list.push_back(item);
}

/// Removes the item at `slot` by moving the last item into its place; `slotOf` gives the recorded
/// position of an item so the moved one can be corrected. The removed item's slot becomes -1.
template <class T, class SlotOf>
void RemoveAt(std::vector<T*>& list, int32_t& slot, SlotOf slotOf) {
    const auto hole = static_cast<std::size_t>(slot);
    T* last = list.back();
    list[hole] = last;
    list.pop_back();
    slot = -1;
    if (hole < list.size()) {
        slotOf(*last) = static_cast<int32_t>(hole);
    }
}

/// The same for the update components, whose list also keeps which of them update each step.
void Append(UpdateComponentList& list, UpdateComponent* component, int32_t& slot) {
    list.Append(*component, slot);
}
template <class SlotOf>
void RemoveAt(UpdateComponentList& list, int32_t& slot, SlotOf slotOf) {
    list.RemoveAt(slot, slotOf);
}

/// Holds the entity locker up for a scope, also when the work inside throws, so that one failing
/// activity cannot leave every later removal waiting forever.
class EntityLock {
  public:
    explicit EntityLock(int32_t& locker) : _locker(locker) { ++_locker; }
    ~EntityLock() { --_locker; }
    EntityLock(const EntityLock&) = delete;
    EntityLock& operator=(const EntityLock&) = delete;

  private:
    int32_t& _locker;
};

}  // namespace

DefaultEntityManager::DefaultEntityManager(ILevelManager& levelManager, engine::Node& view,
                                           engine::PhysicsLayers layers)
    : _levelManager(levelManager), _view(view), _physics(std::move(layers)) {}

DefaultEntityManager::~DefaultEntityManager() = default;

std::vector<Entity*>& DefaultEntityManager::ClassList(const EntityClass& type) {
    const auto id = static_cast<std::size_t>(type.Id());
    if (id >= _classLists.size()) {
        _classLists.resize(id + 1);
    }
    auto& list = _classLists[id];
    if (!list) {
        // Room for a level's share of a class up front: adding a bomb or a flame then never
        // allocates while the level plays. A class with more (blocks) grows at loading.
        list = std::make_unique<std::vector<Entity*>>();
        list->reserve(kClassListRoom);
    }
    return *list;
}

const std::vector<Entity*>& DefaultEntityManager::FindEntities(const EntityClass& type) {
    return ClassList(type);
}

void DefaultEntityManager::AddEntity(Entity& entity) {
    IndexCache& cache = entity.GetIndexCache();
    if (cache.EntityTree.Slots[0] != -1) {
        return;
    }
    entity.SetLevelManager(&_levelManager);
    UpdateComponent* component = entity.GetUpdateComponent();
    if (component != nullptr) {
        Append(_updateComponents, component, cache.UpdateComponentTree.Slots[0]);
    }
    const auto tree = entity.Class().Tree();
    for (std::size_t k = 0; k < tree.size(); ++k) {
        Append(ClassList(*tree[k]), &entity, cache.EntityTree.Slots[k + 1]);
    }
    if (component != nullptr) {
        try {
            // A begin callback that kills its own entity must not find it half registered: the
            // removal waits until the entity is in every list.
            const EntityLock lock(_entityLocker);
            component->RunBegin();
        } catch (...) {
            UndoRegistration(entity);
            throw;
        }
    }
    Append(_entities, &entity, cache.EntityTree.Slots[0]);
    entity.GetNode().SetActive(true);
    ProcessRemovals();
}

void DefaultEntityManager::UndoRegistration(Entity& entity) {
    // The entity never joined Entities, so no removal would find it in the lists it did join, and
    // its next use would join them a second time. Take it out of them, then give it back to its
    // pool: half made, it must not stay handed out and on screen. Its end callbacks do not run, as
    // its begin did not finish.
    Unlist(entity);
    // A begin callback that killed the entity before throwing has queued its removal already.
    entity.Kill();
    entity.SetLevelManager(nullptr);
    ProcessRemovals();
}

void DefaultEntityManager::RemoveEntity(Entity& entity) {
    _toBeRemovedEntities.push_back(&entity);
    ProcessRemovals();
}

void DefaultEntityManager::ProcessRemovals() {
    while (_removalHead < _toBeRemovedEntities.size() && _entityLocker <= 0) {
        Entity& entity = *_toBeRemovedEntities[_removalHead++];
        const EntityLock lock(_entityLocker);
        // The entity is out of the picture while its end callbacks run, but its pool still counts
        // it as handed out: an end callback that makes an entity of the same class gets another
        // object, not this one with its list positions half taken down.
        entity.GetNode().SetActive(false);
        Unregister(entity);
        _levelManager.PoolManager().Destroy(entity);
    }
    if (_removalHead == _toBeRemovedEntities.size()) {
        // Everything queued is done: start over at the front, keeping the capacity.
        _toBeRemovedEntities.clear();
        _removalHead = 0;
    }
}

void DefaultEntityManager::Unregister(Entity& entity) {
    IndexCache& cache = entity.GetIndexCache();
    const int32_t index = cache.EntityTree.Slots[0];
    if (index < 0 || static_cast<std::size_t>(index) >= _entities.size() ||
        _entities[static_cast<std::size_t>(index)] != &entity) {
        return;
    }
    RemoveAt(_entities, cache.EntityTree.Slots[0],
             [](Entity& moved) -> int32_t& { return moved.GetIndexCache().EntityTree.Slots[0]; });
    UpdateComponent* component = entity.GetUpdateComponent();
    if (component != nullptr) {
        component->RunEnd();
    }
    Unlist(entity);
    entity.SetLevelManager(nullptr);
}

void DefaultEntityManager::Unlist(Entity& entity) {
    IndexCache& cache = entity.GetIndexCache();
    if (entity.GetUpdateComponent() != nullptr && cache.UpdateComponentTree.Slots[0] >= 0) {
        RemoveAt(_updateComponents, cache.UpdateComponentTree.Slots[0],
                 [](UpdateComponent& moved) -> int32_t& {
                     return moved.Entity()->GetIndexCache().UpdateComponentTree.Slots[0];
                 });
    }
    const auto tree = entity.Class().Tree();
    for (std::size_t k = 0; k < tree.size(); ++k) {
        RemoveAt(ClassList(*tree[k]), cache.EntityTree.Slots[k + 1],
                 [k](Entity& moved) -> int32_t& { return moved.GetIndexCache().EntityTree.Slots[k + 1]; });
    }
}

void DefaultEntityManager::AddActivity(std::shared_ptr<IActivity> activity) {
    if (!activity) {
        throw std::invalid_argument("activity");
    }
    _activities.push_back(std::move(activity));
}

void DefaultEntityManager::ProcessUpdate(float delta) {
    const IConfigManager& config = _levelManager.ConfigManager();
    const float maxTimeStep = config.MaxTimeStep();
    const float minTimeStep = config.MinTimeStep();
    if (!(maxTimeStep > 0.0f)) {
        // A step of 0 would never use up the accumulated time.
        throw std::runtime_error("MaxTimeStep must be greater than 0");
    }
    _accumulatedTime += delta;
    while (_accumulatedTime >= maxTimeStep) {
        _accumulatedTime -= maxTimeStep;
        Step(maxTimeStep);
    }
    if (_accumulatedTime >= minTimeStep && _accumulatedTime > 0.0f) {
        const float rest = _accumulatedTime;
        _accumulatedTime = 0.0f;
        Step(rest);
    }
}

void DefaultEntityManager::Step(float dt) {
    // Contacts are relayed right after the physics step; entities killed by them stay in every list
    // until the relays are done, like kills inside an activity.
    {
        const EntityLock lock(_entityLocker);
        _physics.Step(dt);
    }
    ProcessRemovals();
    const std::size_t count = _activities.size();
    for (std::size_t index = 0; index < count; ++index) {
        IActivity& activity = *_activities[index];
        {
            const EntityLock lock(_entityLocker);
            activity.ProcessUpdate(dt);
        }
        ProcessRemovals();
    }
}

}  // namespace game
