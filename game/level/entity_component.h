// The base of behaviours attached to an entity's node (or a node below it): the update component,
// the trigger relay and the actors' own parts. It finds its entity on first use and remembers it.
#pragma once

#include "platform/engine/scene/behaviour.h"

namespace game {

class Entity;
class ILevelManager;

class EntityComponent : public engine::Behaviour {
  public:
    /// Components are not driven by the scene's frame update.
    explicit EntityComponent(engine::Node& node);

    /// The entity on this node or the nearest parent node that has one; null if there is none.
    game::Entity* Entity() const;
    /// That entity's level manager, or null.
    ILevelManager* LevelManager() const;

  private:
    mutable game::Entity* _entity = nullptr;
};

}  // namespace game
