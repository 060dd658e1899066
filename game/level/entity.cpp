#include "game/level/entity.h"

#include "game/level/entity_manager.h"
#include "game/level/level_manager.h"
#include "game/level/update_component.h"
#include "platform/engine/scene/node.h"

namespace game {

Entity::Entity(engine::Node& node) : engine::Behaviour(node) {
    SetReceivesUpdates(false);
}

bool Entity::Kill() {
    if (!_isAlive) {
        return false;
    }
    _isAlive = false;
    if (_levelManager != nullptr) {
        _levelManager->EntityManager().RemoveEntity(*this);
    }
    return true;
}

bool Entity::Resurrect() {
    if (_isAlive) {
        return false;
    }
    _isAlive = true;
    return true;
}

UpdateComponent* Entity::GetUpdateComponent() {
    // Remembered once found; an entity without one is asked again, as its parts may still be added.
    if (_updateComponent == nullptr) {
        _updateComponent = GetNode().GetBehaviour<UpdateComponent>();
    }
    return _updateComponent;
}

}  // namespace game
