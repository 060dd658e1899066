// How every in-level entity is made: taken from the level's pool, placed under the level's render
// layer, initialised and registered. Used by the tile handlers, the map manager, the level view and
// the actors.
#pragma once

#include <utility>

#include "game/level/entity_manager.h"
#include "game/level/level_manager.h"
#include "game/level/pool_manager.h"
#include "platform/engine/scene/node.h"

namespace game {

struct ParseUtils {
    /// Makes one T: from the pool manager, its node moved under the entity manager's View (keeping
    /// its local position), `initializer(entity)` run on it, then registered with AddEntity (which
    /// runs its begin callbacks and activates it). Returns the entity.
    template <class T, class Initializer>
    static T& CreateEntity(ILevelManager& manager, Initializer&& initializer) {
        T& entity = manager.PoolManager().template Create<T>();
        engine::Node& view = manager.EntityManager().View();
        engine::Node& node = entity.GetNode();
        // A reused entity is usually still under the view; moving it again would only reorder siblings.
        if (node.Parent() != &view) {
            node.SetParent(view);
        }
        std::forward<Initializer>(initializer)(entity);
        manager.EntityManager().AddEntity(entity);
        return entity;
    }

    /// The same without an initialiser.
    template <class T>
    static T& CreateEntity(ILevelManager& manager) {
        return CreateEntity<T>(manager, [](T&) {});
    }
};

}  // namespace game
