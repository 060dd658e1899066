// Wandering: a monster runs straight along its row or column until the next tile is closed to it,
// then turns to a random open neighbour (possibly back the way it came). It pauses for one step at
// each tile centre it reaches.
#pragma once

#include <optional>
#include <vector>

#include "game/actors/monsters/behavior_strategy.h"
#include "game/actors/monsters/path_utils.h"

namespace game {

class IMapManager;
class IRandomManager;

class BounceStrategy : public IBehaviorStrategy {
  public:
    /// Both must outlive the strategy.
    BounceStrategy(IMapManager& mapManager, IRandomManager& randomManager);

    void Process(IMonster& monster, float delta) override;

    /// Starts over as a strategy new from the constructor would, serving these managers (which
    /// must outlive it): no target, no direction. Lets a configuration be handed out again.
    void Restart(IMapManager& mapManager, IRandomManager& randomManager);

    /// The tile it is heading for, or nothing while it has to choose.
    std::optional<engine::Vec2> TargetPosition() const { return _targetPosition; }
    /// The unit step towards the target.
    engine::Vec2 MovingDirection() const { return _movingDirection; }

  private:
    IMapManager* _mapManager;
    IRandomManager* _randomManager;
    std::optional<engine::Vec2> _targetPosition;
    engine::Vec2 _movingDirection;
    /// Kept between steps so that choosing a way allocates nothing.
    std::vector<SurroundPosition> _candidates;
};

}  // namespace game
