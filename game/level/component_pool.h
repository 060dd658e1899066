// A pool of reusable objects that live on scene nodes (entities). Objects are never destroyed:
// Destroy puts an object back on the inactive list (deactivated) and Create hands out the most
// recently returned one first, making a new one only when none is waiting. Both lists change only
// at their ends or by moving the last element into a hole, so neither ever shifts or, once grown,
// allocates.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "game/level/object_pool.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/scene/node.h"

namespace game {

template <class T>
class ComponentPool;

/// Attached to every pooled object's node: which pool it belongs to and where it is in that pool's
/// active list (-1 while it is inactive).
template <class T>
class ComponentPoolIndexer : public engine::Behaviour {
  public:
    ComponentPoolIndexer(engine::Node& node, T& instance, const ComponentPool<T>& pool)
        : engine::Behaviour(node), _instance(instance), _pool(pool) {
        SetReceivesUpdates(false);
    }

    T& Instance() const { return _instance; }
    int32_t Index() const { return _index; }
    void SetIndex(int32_t index) { _index = index; }
    const ComponentPool<T>& Pool() const { return _pool; }

  private:
    T& _instance;
    const ComponentPool<T>& _pool;
    int32_t _index = -1;
};

/// The destroyer used when a pool is given none: deactivates the object's node.
template <class T>
class DeactivatingDestroyer : public IObjectDestroyer<T> {
  public:
    bool Destroy(T& instance) override {
        instance.GetNode().SetActive(false);
        return true;
    }
};

template <class T>
class ComponentPool : public IObjectPool<T> {
    static_assert(std::is_base_of_v<engine::Behaviour, T>, "pooled objects are behaviours on scene nodes");

  public:
    /// `creator` makes new objects; `destroyer` (or, when null, a deactivating one) takes them back.
    /// std::invalid_argument "creator" when it is null.
    explicit ComponentPool(std::shared_ptr<IObjectCreator<T>> creator,
                           std::shared_ptr<IObjectDestroyer<T>> destroyer = nullptr)
        : _creator(std::move(creator)), _destroyer(std::move(destroyer)) {
        if (!_creator) {
            throw std::invalid_argument("creator");
        }
        if (!_destroyer) {
            _destroyer = std::make_shared<DeactivatingDestroyer<T>>();
        }
    }

    /// The most recently returned object, or a new one; activated and counted as active.
    T& Create() override {
        if (_inactiveInstances.empty()) {
            Grow();
        }
        ComponentPoolIndexer<T>* indexer = _inactiveInstances.back();
        _inactiveInstances.pop_back();
        indexer->SetIndex(static_cast<int32_t>(_activeInstances.size()));
        _activeInstances.push_back(indexer);
        T& instance = indexer->Instance();
        instance.GetNode().SetActive(true);
        return instance;
    }

    /// Puts an active object of this pool back and returns the destroyer's answer. An object that
    /// did not come from this pool, or is already back, is refused with false and nothing changes
    /// (taking it twice would corrupt both lists).
    bool Destroy(T& instance) override {
        auto* indexer = instance.GetNode().template GetBehaviour<ComponentPoolIndexer<T>>();
        if (indexer == nullptr || &indexer->Pool() != this || indexer->Index() < 0) {
            return false;
        }
        const auto hole = static_cast<std::size_t>(indexer->Index());
        _inactiveInstances.push_back(indexer);
        indexer->SetIndex(-1);
        ComponentPoolIndexer<T>* last = _activeInstances.back();
        _activeInstances[hole] = last;
        _activeInstances.pop_back();
        if (last != indexer) {
            last->SetIndex(static_cast<int32_t>(hole));
        }
        return _destroyer->Destroy(instance);
    }

    /// Makes new objects, waiting inactive, until the pool owns `count`: the first `count` at once
    /// are then handed out without building anything.
    void Fill(std::size_t count) {
        while (_activeInstances.size() + _inactiveInstances.size() < count) {
            Grow();
        }
    }

    std::size_t ActiveCount() const { return _activeInstances.size(); }
    std::size_t InactiveCount() const { return _inactiveInstances.size(); }

  private:
    /// One new object on the inactive list.
    void Grow() {
        T& made = _creator->Create();
        auto& indexer = made.GetNode().template AddBehaviour<ComponentPoolIndexer<T>>(made, *this);
        // Room for every object the pool owns on both lists, so that giving one back never
        // allocates: the lists grow only here, when the pool itself grows.
        const std::size_t owned = _activeInstances.size() + _inactiveInstances.size() + 1;
        for (auto* list : {&_inactiveInstances, &_activeInstances}) {
            if (list->capacity() < owned) {
                list->reserve(std::max(owned, 2 * list->capacity()));
            }
        }
        _inactiveInstances.push_back(&indexer);
    }

    std::shared_ptr<IObjectCreator<T>> _creator;
    std::shared_ptr<IObjectDestroyer<T>> _destroyer;
    std::vector<ComponentPoolIndexer<T>*> _activeInstances;
    std::vector<ComponentPoolIndexer<T>*> _inactiveInstances;
};

}  // namespace game
