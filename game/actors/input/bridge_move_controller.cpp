/*
 * Forwards direction requests to a stored callback; the constructor rejects an empty one, so
 * Direction() can call it unchecked.
 */
#include "game/actors/input/bridge_move_controller.h"

#include <stdexcept>

namespace game {

BridgeMoveController::BridgeMoveController(std::function<engine::Vec2()> controller)
    : _controller(std::move(controller)) {
    if (!_controller) {
        throw std::invalid_argument("controller");
    }
}

engine::Vec2 BridgeMoveController::Direction() const {
    return _controller();
}

}  // namespace game
