#include "game/actors/bomb_touch_component.h"

namespace game {

BombTouchComponent::BombTouchComponent(engine::Node& node) : EntityComponent(node) {}

void BombTouchComponent::AddTouchingNewBomb(const Bomb& bomb) {
    if (_touchingNewBombs.insert(&bomb).second) {
        Changed();
    }
}

void BombTouchComponent::RemoveTouchingNewBomb(const Bomb& bomb) {
    if (_touchingNewBombs.erase(&bomb) > 0) {
        Changed();
    }
}

void BombTouchComponent::Clear() {
    if (!_touchingNewBombs.empty()) {
        _touchingNewBombs.clear();
        Changed();
    }
}

void BombTouchComponent::Changed() {
    if (_onTouchedBombChanged) {
        _onTouchedBombChanged();
    }
}

}  // namespace game
