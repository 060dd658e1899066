// Makes new entity objects from the authored templates. A class can be made only when it has both
// a template (the data) and a registered factory (the C++ class that builds an object from it);
// the pools call this the first time they need an object of a class, and whenever they run dry.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/level/entity.h"
#include "game/level/entity_class.h"
#include "game/level/entity_template.h"
#include "platform/engine/scene/node.h"

namespace game {

class IEntityCreator {
  public:
    virtual ~IEntityCreator() = default;

    /// A new object of exactly `type`.
    virtual Entity& Create(const EntityClass& type) = 0;
    /// How many objects of each class a level makes before it is played, so that the first that
    /// many of them at once cost nothing while it plays; classes with none are left out.
    virtual std::vector<std::pair<const EntityClass*, std::size_t>> ReadyCounts() const { return {}; }
    /// The same, typed.
    template <class T>
    T& Create() {
        return static_cast<T&>(Create(EntityClass::Of<T>()));
    }
};

/// Builds an entity on a new node from its template and returns it. The entity must be a behaviour
/// of that node and of the class the factory was registered for.
using EntityFactory = std::function<Entity&(engine::Node& node, const EntityTemplate& entityTemplate)>;

class DefaultEntityCreator : public IEntityCreator {
  public:
    /// New objects are made as (inactive) children of `parent`, usually the level's render layer.
    DefaultEntityCreator(EntityTemplates templates, engine::Node& parent);

    /// Registers (or replaces) how objects of `type` are built. std::invalid_argument "factory"
    /// when it is empty.
    void RegisterFactory(const EntityClass& type, EntityFactory factory);
    /// Registers T with a factory that adds a T to the node: T(node, template) when T has that
    /// constructor, else T(node).
    template <class T>
    void Register() {
        RegisterFactory(EntityClass::Of<T>(),
                        [](engine::Node& node, const EntityTemplate& entityTemplate) -> Entity& {
                            if constexpr (std::is_constructible_v<T, engine::Node&, const EntityTemplate&>) {
                                return node.AddBehaviour<T>(entityTemplate);
                            } else {
                                (void)entityTemplate;
                                return node.AddBehaviour<T>();
                            }
                        });
    }

    using IEntityCreator::Create;
    /// A new object: the class's template (the first one for its name, found once and then
    /// remembered) built by its factory. std::runtime_error naming the class when it has no
    /// template ("No entity template for class Bomb in Prefabs/entities") or no factory ("No
    /// entity factory for class Bomb"), or when the factory built something else.
    Entity& Create(const EntityClass& type) override;
    /// The "ready" number of each registered class whose template has "pool": {"ready": N}.
    /// Errors name the file and the field.
    std::vector<std::pair<const EntityClass*, std::size_t>> ReadyCounts() const override;

    const EntityTemplates& Templates() const { return _templates; }

  private:
    EntityTemplates _templates;
    engine::Node& _parent;
    /// By class id.
    std::vector<EntityFactory> _factories;
    std::vector<const EntityClass*> _classes;
    std::vector<const EntityTemplate*> _cachedPrefabs;
};

}  // namespace game
