/*
 * Pairs authored templates with registered factories to build entities on new, inactive nodes.
 * RegisterFactory fills vectors indexed by class id, ReadyCounts reads the pool sizes of the
 * registered classes, and Create finds the template and factory, then checks what the factory
 * made. A class has to be registered before either of the other two can serve it.
 */
#include "game/level/entity_creator.h"

#include <stdexcept>

#include <fmt/format.h>

namespace game {

DefaultEntityCreator::DefaultEntityCreator(EntityTemplates templates, engine::Node& parent)
    : _templates(std::move(templates)), _parent(parent) {}

void DefaultEntityCreator::RegisterFactory(const EntityClass& type, EntityFactory factory) {
    if (!factory) {
        throw std::invalid_argument("factory");
    }
    const auto id = static_cast<std::size_t>(type.Id());
    // Ids follow first use, not registration, so registering id 5 first grows both vectors to 6
    // and leaves empty slots, which ReadyCounts and Create test for.
    if (id >= _factories.size()) {
        _factories.resize(id + 1);
        _classes.resize(id + 1, nullptr);
    }
    _factories[id] = std::move(factory);
    _classes[id] = &type;
}

std::vector<std::pair<const EntityClass*, std::size_t>> DefaultEntityCreator::ReadyCounts() const {
    std::vector<std::pair<const EntityClass*, std::size_t>> counts;
    for (const EntityClass* type : _classes) {
        const EntityTemplate* entityTemplate = type != nullptr ? _templates.Find(type->Name()) : nullptr;
        if (entityTemplate == nullptr || !entityTemplate->Data().Has("pool")) {
            continue;
        }
        const JsonReader pool = entityTemplate->Data().Object("pool");
        const int ready = pool.Int("ready");
        if (ready < 0) {
            pool.Fail("ready", "must not be negative");
        }
        if (ready > 0) {
            counts.emplace_back(type, static_cast<std::size_t>(ready));
        }
    }
    return counts;
}

Entity& DefaultEntityCreator::Create(const EntityClass& type) {
    const auto id = static_cast<std::size_t>(type.Id());
    if (id >= _cachedPrefabs.size()) {
        _cachedPrefabs.resize(id + 1, nullptr);
    }
    const EntityTemplate*& entityTemplate = _cachedPrefabs[id];
    // A missing template stays null here, so it is looked up again on the next call.
    if (entityTemplate == nullptr) {
        entityTemplate = _templates.Find(type.Name());
    }
    if (entityTemplate == nullptr) {
        const std::string& source = _templates.Source();
        throw std::runtime_error(
            source.empty() ? fmt::format("No entity template for class {}", type.Name())
                           : fmt::format("No entity template for class {} in {}", type.Name(), source));
    }
    // Both lookups are checked before the child node is made, so failing here leaves nothing to
    // undo.
    if (id >= _factories.size() || !_factories[id]) {
        throw std::runtime_error(fmt::format("No entity factory for class {}", type.Name()));
    }
    engine::Node& node = _parent.CreateChild(type.Name());
    // Hidden until its pool hands it out.
    node.SetActive(false);
    try {
        Entity& entity = _factories[id](node, *entityTemplate);
        // The match is exact: a derived class is refused too. The unchecked cast in the typed
        // Create relies on this.
        if (&entity.Class() != &type) {
            throw std::runtime_error(
                fmt::format("The entity factory for class {} made a {}", type.Name(), entity.Class().Name()));
        }
        if (&entity.GetNode() != &node) {
            throw std::runtime_error(fmt::format(
                "The entity factory for class {} did not build on the node it was given", type.Name()));
        }
        return entity;
    } catch (...) {
        // Reached when the factory throws and when either check above fails; the node goes before
        // the error is passed on.
        node.Destroy();
        throw;
    }
}

}  // namespace game
