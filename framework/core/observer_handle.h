// One subscriber's subscriptions, kept together so they can all be dropped in one Clear().
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/core/observer_manager.h"
#include "framework/core/scope_guard.h"

namespace brenvik {

template <class Observer>
class ObserverBinder;

/// Holds undo steps (usually "remove my observer from that list") in the order they were added.
/// Nothing clears it automatically: a subscriber calls Clear() when it goes away.
class ObserverHandle {
  public:
    /// Records an undo step to run on the next Clear().
    void Add(std::function<void()> rollback);

    /// Runs every recorded undo step in the order added, then forgets them all. If a step throws, the
    /// exception propagates and the list is kept; steps that already ran are not run again by the
    /// next Clear(), the failed one and those after it are.
    void Clear();

    /// A binder that adds observers to `manager` and records their removal here. The manager must
    /// outlive this handle's Clear().
    template <class Observer>
    ObserverBinder<Observer> Bind(IObserverManager<Observer>& manager) {
        return ObserverBinder<Observer>(*this, manager);
    }

    /// Number of undo steps recorded and not yet cleared.
    std::size_t Count() const { return _guards.size(); }

  private:
    std::vector<ScopeGuard> _guards;
};

/// A short-lived helper for chaining: `handle.Bind(store).AddObserver(a).AddObserver(b)`.
template <class Observer>
class ObserverBinder {
  public:
    /// Registers `observer` with the list and records its removal in the handle; returns this binder.
    ObserverBinder& AddObserver(const Observer& observer) {
        IObserverManager<Observer>* manager = &_manager;
        const int32_t id = manager->AddObserver(observer);
        _handle.Add([manager, id] { manager->RemoveObserver(id); });
        return *this;
    }

  private:
    friend class ObserverHandle;
    ObserverBinder(ObserverHandle& handle, IObserverManager<Observer>& manager)
        : _handle(handle), _manager(manager) {}

    ObserverHandle& _handle;
    IObserverManager<Observer>& _manager;
};

}  // namespace brenvik
