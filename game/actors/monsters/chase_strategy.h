// Chasing: while a vulnerable hero (neither invincible nor stunned) is within two tiles (Manhattan
// distance), the monster steps towards the open neighbouring tile closest to it, deciding again on
// every step; otherwise it wanders with a bounce strategy of its own, started afresh each time the
// chase stops. That bounce strategy is kept and restarted rather than made anew, so switching
// between chasing and wandering allocates nothing.
#pragma once

#include <optional>
#include <vector>

#include "game/actors/monsters/behavior_strategy.h"
#include "game/actors/monsters/bounce_strategy.h"
#include "game/actors/monsters/path_utils.h"

namespace game {

class ICharacterManager;
class IMapManager;
class IRandomManager;

class ChaseStrategy : public IBehaviorStrategy {
  public:
    /// Manhattan distance in tiles within which the hero is chased.
    static constexpr float kMaxDistance = 2.0f;

    /// All three must outlive the strategy.
    ChaseStrategy(ICharacterManager& characterManager, IMapManager& mapManager,
                  IRandomManager& randomManager);

    void Process(IMonster& monster, float delta) override;

    /// The wandering that runs while the hero is out of reach; null while chasing.
    const BounceStrategy* FallbackStrategy() const { return _wandering ? &_fallbackStrategy : nullptr; }
    /// The tile it chased towards on its last chasing step, or nothing.
    std::optional<engine::Vec2> TargetPosition() const { return _targetPosition; }

  private:
    bool CanChase(engine::Vec2 position) const;

    ICharacterManager& _characterManager;
    IMapManager& _mapManager;
    IRandomManager& _randomManager;
    float _maxDistance = kMaxDistance;
    BounceStrategy _fallbackStrategy;
    bool _wandering = false;
    std::optional<engine::Vec2> _targetPosition;
    engine::Vec2 _movingDirection;
    std::vector<SurroundPosition> _candidates;
};

}  // namespace game
