// Who an entity is, as the entity manager sees it: a small descriptor per entity class with the
// class's simple name (without namespace) and its class tree, the classes strictly below Entity
// down to itself, base-most first. The manager keeps one list per class and reaches it by the
// descriptor's id, so registration and lookup by class never search or allocate.
//
// Every entity class derives through EntityBase (entity.h), which gives it its descriptor:
//
//     class Monster : public EntityBase<Monster> { ... };          // tree: Monster
//     class FastMonster : public EntityBase<FastMonster, Monster>;  // tree: Monster, FastMonster
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace game {

class Entity;

class EntityClass {
  public:
    /// Class trees hold at most this many classes (the index cache has a slot for each).
    static constexpr std::size_t kMaxDepth = 2;

    /// The descriptor of entity class T, made on first use and kept for the process.
    template <class T>
    static const EntityClass& Of();

    EntityClass(const EntityClass&) = delete;
    EntityClass& operator=(const EntityClass&) = delete;

    /// Small, dense and unique per class: 0, 1, 2, ... in order of first use.
    int32_t Id() const { return _id; }
    /// The class name without namespaces ("Monster").
    const std::string& Name() const { return _name; }
    /// The classes strictly below Entity down to this one, base-most first.
    std::span<const EntityClass* const> Tree() const { return {_tree.data(), _depth}; }
    /// True when this class is `name` or derives from a class called `name`.
    bool IsA(std::string_view name) const;
    /// True when this class is `other` or derives from it.
    bool IsA(const EntityClass& other) const;

  private:
    EntityClass(const std::type_info& type, const EntityClass* parent);

    int32_t _id;
    std::string _name;
    std::array<const EntityClass*, kMaxDepth> _tree{};
    std::size_t _depth = 0;
};

namespace detail {

template <class T>
constexpr std::size_t EntityDepth() {
    using Parent = typename T::ParentEntity;
    if constexpr (std::is_same_v<Parent, Entity>) {
        return 1;
    } else {
        return 1 + EntityDepth<Parent>();
    }
}

}  // namespace detail

template <class T>
const EntityClass& EntityClass::Of() {
    static_assert(detail::EntityDepth<T>() <= kMaxDepth,
                  "entity classes are at most two levels below Entity");
    using Parent = typename T::ParentEntity;
    if constexpr (std::is_same_v<Parent, Entity>) {
        static const EntityClass descriptor(typeid(T), nullptr);
        return descriptor;
    } else {
        static const EntityClass descriptor(typeid(T), &Of<Parent>());
        return descriptor;
    }
}

}  // namespace game
