#include "game/actors/bombs/bomb_touch_component.h"

#include <algorithm>

namespace game {

BombTouchComponent::BombTouchComponent(engine::Node& node) : EntityComponent(node) {
    // The hero and the monsters are smaller than a tile, so they overlap at most four bombs (a 2 x 2
    // block of them): with room for four from the start their set never grows in play.
    _touchingNewBombs.reserve(4);
}

void BombTouchComponent::AddTouchingNewBomb(const Bomb& bomb) {
    if (std::find(_touchingNewBombs.begin(), _touchingNewBombs.end(), &bomb) == _touchingNewBombs.end()) {
        _touchingNewBombs.push_back(&bomb);
        Changed();
    }
}

void BombTouchComponent::RemoveTouchingNewBomb(const Bomb& bomb) {
    const auto found = std::find(_touchingNewBombs.begin(), _touchingNewBombs.end(), &bomb);
    if (found != _touchingNewBombs.end()) {
        _touchingNewBombs.erase(found);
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
