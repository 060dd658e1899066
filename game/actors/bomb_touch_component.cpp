/*
 * Keeps a duplicate-free list of the new bombs an actor touches and calls back only when that list
 * really changes, so a repeated add or the removal of an unlisted bomb stays silent.
 */
#include "game/actors/bomb_touch_component.h"

#include <algorithm>

namespace game {

BombTouchComponent::BombTouchComponent(engine::Node& node) : EntityComponent(node) {}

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
        // The list is emptied before the callback runs, so a listener reading it sees the new
        // state.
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
