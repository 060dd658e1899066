// A typed, read-only view of one of the entity manager's per-class lists. It is the manager's own
// list, not a copy: it sees registrations and removals as they happen. Entities may be added while
// a caller walks it, which may move its storage, so walk it by index rather than with iterators
// kept across calls that can create entities.
#pragma once

#include <cstddef>
#include <vector>

namespace game {

class Entity;

template <class T>
class EntityList {
  public:
    explicit EntityList(const std::vector<Entity*>& entities) : _entities(&entities) {}

    std::size_t size() const { return _entities->size(); }
    bool empty() const { return _entities->empty(); }
    /// The entity at `index` (no bounds check, like a vector).
    T* operator[](std::size_t index) const { return static_cast<T*>((*_entities)[index]); }
    /// The untyped list itself.
    const std::vector<Entity*>& Items() const { return *_entities; }

    class iterator {
      public:
        explicit iterator(Entity* const* at) : _at(at) {}
        T* operator*() const { return static_cast<T*>(*_at); }
        iterator& operator++() {
            ++_at;
            return *this;
        }
        friend bool operator==(const iterator&, const iterator&) = default;

      private:
        Entity* const* _at;
    };
    iterator begin() const { return iterator(_entities->data()); }
    iterator end() const { return iterator(_entities->data() + _entities->size()); }

  private:
    const std::vector<Entity*>* _entities;
};

}  // namespace game
