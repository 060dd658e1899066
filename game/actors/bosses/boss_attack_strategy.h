// A boss's attack timer: every `interval` seconds of its own steps it asks its boss to attack.
// A boss that is being hit or summoning refuses, and that tick is simply lost; the timer keeps
// counting, so the next try comes one interval later.
#pragma once

#include "game/actors/bosses/boss.h"
#include "game/actors/monsters/behavior_strategy.h"
#include "game/level/schedule_manager.h"

namespace game {

class BossAttackStrategy : public IBehaviorStrategy {
  public:
    /// std::invalid_argument "interval" unless it is positive and finite.
    explicit BossAttackStrategy(float interval);
    BossAttackStrategy(const BossAttackStrategy&) = delete;
    BossAttackStrategy& operator=(const BossAttackStrategy&) = delete;

    /// The first call binds to `monster` if it is a boss's model (later calls never rebind); every
    /// call advances the timer by `delta`.
    void Process(IMonster& monster, float delta) override;

    /// The boss it attacks with, or null before binding (or when the first model was no boss's).
    Boss::BossModel* BoundModel() const { return _model; }

  private:
    DefaultScheduleManager _schedule;
    Boss::BossModel* _model = nullptr;
    bool _bound = false;
};

}  // namespace game
