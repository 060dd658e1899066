// Spawning: every `interval` seconds of the spawner's own time a new monster appears where the
// spawner last stood. The timer runs only in the steps the strategy is processed, by their
// time-scaled length, so a frozen spawner does not spawn and resumes where it stopped.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "game/actors/monsters/behavior_strategy.h"
#include "game/level/schedule_manager.h"

namespace game {

class ILevelManager;
class IMonsterConfig;

class SpawnStrategy : public IBehaviorStrategy {
  public:
    /// Makes the configuration of each spawned monster.
    using ConfigBuilder = std::function<std::shared_ptr<IMonsterConfig>()>;

    /// Spawns through `levelManager` (which must outlive the strategy) every `interval` seconds.
    /// std::invalid_argument "interval" unless it is positive and finite; "configBuilder" when empty.
    SpawnStrategy(ILevelManager& levelManager, float interval, ConfigBuilder configBuilder);

    /// Records where the monster stands, then advances the spawn timer by `delta`.
    void Process(IMonster& monster, float delta) override;

    /// Where the next monster appears, or nothing before the first step.
    std::optional<engine::Vec2> LastPosition() const { return _lastPosition; }

  private:
    void Spawn();

    ILevelManager& _levelManager;
    ConfigBuilder _configBuilder;
    DefaultScheduleManager _scheduleManager;
    std::optional<engine::Vec2> _lastPosition;
};

}  // namespace game
