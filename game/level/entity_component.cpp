/*
 * Finds a component's entity by walking up from its node, and reaches the level through that
 * entity.
 */
#include "game/level/entity_component.h"

#include "game/level/entity.h"
#include "platform/engine/scene/node.h"

namespace game {

EntityComponent::EntityComponent(engine::Node& node) : engine::Behaviour(node) {
    SetReceivesUpdates(false);
}

game::Entity* EntityComponent::Entity() const {
    // Only a hit is remembered: a search that finds nothing is repeated on the next call.
    if (_entity == nullptr) {
        for (const engine::Node* node = &GetNode(); node != nullptr; node = node->Parent()) {
            if (auto* found = node->GetBehaviour<game::Entity>()) {
                _entity = found;
                break;
            }
        }
    }
    return _entity;
}

ILevelManager* EntityComponent::LevelManager() const {
    game::Entity* entity = Entity();
    return entity != nullptr ? entity->LevelManager() : nullptr;
}

}  // namespace game
