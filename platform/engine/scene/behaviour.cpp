#include "platform/engine/scene/behaviour.h"

#include "platform/engine/scene/node.h"

namespace engine {

Scene& Behaviour::GetScene() const {
    return _node.GetScene();
}

}  // namespace engine
