// How a boss wanders its arena: the monsters' bounce (straight on from tile centre to tile centre
// while it can, a random open neighbour when it cannot, a one-step pause at every centre), except
// that only boss walls close a tile. Blocks, bombs and boosters never stop a boss, so the arena is
// whatever the map's boss walls enclose.
#pragma once

#include <optional>
#include <vector>

#include "game/actors/monsters/behavior_strategy.h"
#include "game/actors/monsters/path_utils.h"
#include "platform/engine/render/geometry.h"

namespace game {

class IMapManager;
class IRandomManager;

class BossBounceStrategy : public IBehaviorStrategy {
  public:
    /// Both managers must outlive the strategy (they are the level's own).
    BossBounceStrategy(IMapManager& mapManager, IRandomManager& randomManager);

    /// Moves `monster` by at most Speed × delta towards its target tile without passing it, landing
    /// exactly on its centre; at the target it keeps going straight if the next tile is open, else
    /// it forgets the target and picks a random open neighbour on the next step.
    void Process(IMonster& monster, float delta) override;

    /// Whether a boss may enter tile (x, y): every tile but a boss wall.
    bool CanTarget(int32_t x, int32_t y) const;

    /// The tile it is heading for, if any.
    const std::optional<engine::Vec2>& TargetPosition() const { return _targetPosition; }
    /// The unit step it is moving along.
    engine::Vec2 MovingDirection() const { return _movingDirection; }

  private:
    IMapManager& _mapManager;
    IRandomManager& _randomManager;
    std::optional<engine::Vec2> _targetPosition;
    engine::Vec2 _movingDirection;
    /// Kept between steps so that looking round allocates nothing.
    std::vector<SurroundPosition> _candidates;
};

}  // namespace game
