/*
 * Puts a behaviour whose updates are switched on back into the update pass, unless it is already
 * there, unregistered or destroyed.
 */
#include "platform/engine/scene/behaviour.h"

#include "platform/engine/scene/node.h"
#include "platform/engine/scene/scene.h"

namespace engine {

Scene& Behaviour::GetScene() const {
    return _node.GetScene();
}

void Behaviour::SetReceivesUpdates(bool receives) {
    _receivesUpdates = receives;
    if (receives && !_inUpdatePass && _creationOrder != 0 && !_destroyed) {
        GetScene().ReturnToUpdatePass(*this);
    }
}

}  // namespace engine
