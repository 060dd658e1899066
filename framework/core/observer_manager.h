// Observer lists: how services and level managers announce changes to any number of listeners.
// A listener is an observer record, a struct of std::function fields that may each be empty; the
// announcing object hands DispatchEvent a dispatcher that calls the right field of one record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace brenvik {

/// The subscription side of an observer list.
template <class Observer>
class IObserverManager {
  public:
    virtual ~IObserverManager() = default;

    /// Registers a copy of `observer` and returns its id. Ids count up from 0 per list and are never
    /// handed out twice; adding the same record twice registers it twice.
    virtual int32_t AddObserver(const Observer& observer) = 0;
    /// Unregisters the observer with that id; false (and no change) when no such id is registered.
    virtual bool RemoveObserver(int32_t id) = 0;
    /// Calls `dispatcher` once for every observer registered when the call starts. Observers added
    /// during the dispatch are first called by the next one; observers removed during it are still
    /// called by this one. An exception from the dispatcher ends the dispatch and propagates.
    virtual void DispatchEvent(const std::function<void(const Observer&)>& dispatcher) = 0;
};

/// The usual observer list; announcing classes derive from it or hold one.
///
/// Dispatch order is table order: the order of addition while nothing has been removed, and a record
/// added after removals takes the most recently freed position. That is the order of a table of slots
/// with a last-in-first-out free list, which is exactly how it is kept here: `_slots` in dispatch
/// order, `_freeSlots` as a stack of emptied positions, and `_slotOfId` to find an id's slot.
template <class Observer>
class ObserverManager : public IObserverManager<Observer> {
  public:
    int32_t AddObserver(const Observer& observer) override {
        const int32_t id = _counter;
        _counter = id + 1;
        auto record = std::make_shared<const Observer>(observer);
        std::size_t slot = 0;
        if (_freeSlots.empty()) {
            slot = _slots.size();
            _slots.push_back(std::move(record));
        } else {
            slot = _freeSlots.back();
            _freeSlots.pop_back();
            _slots[slot] = std::move(record);
        }
        _slotOfId.emplace(id, slot);
        return id;
    }

    bool RemoveObserver(int32_t id) override {
        const auto found = _slotOfId.find(id);
        if (found == _slotOfId.end()) {
            return false;
        }
        _slots[found->second].reset();
        _freeSlots.push_back(found->second);
        _slotOfId.erase(found);
        return true;
    }

    void DispatchEvent(const std::function<void(const Observer&)>& dispatcher) override {
        // The snapshot keeps each record alive even if its observer is removed mid-dispatch. Each
        // nesting depth has a buffer of its own that keeps its capacity, so announcing an event
        // (which levels do every few steps) allocates nothing once the buffers have grown.
        if (_snapshots.size() <= _dispatchDepth) {
            _snapshots.push_back(std::make_unique<std::vector<std::shared_ptr<const Observer>>>());
        }
        std::vector<std::shared_ptr<const Observer>>& snapshot = *_snapshots[_dispatchDepth];
        for (const auto& record : _slots) {
            if (record) {
                snapshot.push_back(record);
            }
        }
        struct Release {
            std::vector<std::shared_ptr<const Observer>>& snapshot;
            std::size_t& depth;
            ~Release() {
                snapshot.clear();
                --depth;
            }
        } release{snapshot, ++_dispatchDepth};
        for (const auto& record : snapshot) {
            dispatcher(*record);
        }
    }

    /// Number of observers registered right now.
    std::size_t ObserverCount() const { return _slotOfId.size(); }

  private:
    int32_t _counter = 0;
    std::vector<std::shared_ptr<const Observer>> _slots;
    std::vector<std::size_t> _freeSlots;
    std::unordered_map<int32_t, std::size_t> _slotOfId;
    std::vector<std::unique_ptr<std::vector<std::shared_ptr<const Observer>>>> _snapshots;
    std::size_t _dispatchDepth = 0;
};

}  // namespace brenvik
