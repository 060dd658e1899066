// Which fresh bombs an actor (the hero, a monster, a boss) is standing on. A bomb stays "new"
// while some actor still overlaps it, and actors on a new bomb use a layer that lets them walk
// off it; the bomb keeps this set up to date, and the owner recomputes its layer whenever it
// changes (PhysicsUtils::ComputeLayerMask with IsTouchingNewBomb()).
#pragma once

#include <functional>
#include <vector>

#include "game/level/entity_component.h"

namespace game {

class Bomb;

class BombTouchComponent : public EntityComponent {
  public:
    explicit BombTouchComponent(engine::Node& node);

    /// True while the actor overlaps at least one bomb in its new state.
    bool IsTouchingNewBomb() const { return !_touchingNewBombs.empty(); }
    /// The new bombs it overlaps. Only compared, never followed: a bomb removes itself before it
    /// goes back to its pool.
    const std::vector<const Bomb*>& TouchingNewBombs() const { return _touchingNewBombs; }
    /// Adds a bomb to the set; calls OnTouchedBombChanged when the set grew.
    void AddTouchingNewBomb(const Bomb& bomb);
    /// Removes a bomb from the set; calls OnTouchedBombChanged when the set shrank.
    void RemoveTouchingNewBomb(const Bomb& bomb);
    /// Empties the set (the actor left the level); calls OnTouchedBombChanged if it was not empty.
    void Clear();

    /// The owner's layer recomputation; may be empty.
    void SetOnTouchedBombChanged(std::function<void()> callback) {
        _onTouchedBombChanged = std::move(callback);
    }

  private:
    void Changed();

    // An actor stands on one or two bombs at a time: a small vector, whose capacity the pooled actor
    // keeps, costs nothing per plant where a node-based set would allocate every time.
    std::vector<const Bomb*> _touchingNewBombs;
    std::function<void()> _onTouchedBombChanged;
};

}  // namespace game
