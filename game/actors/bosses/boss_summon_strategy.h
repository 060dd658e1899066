// A boss's summoning: every `interval` seconds of its own steps it asks its boss to summon. When
// the boss's summoning runs its course it calls back, and this strategy makes one monster of the
// configured kind on a random empty tile of the map; a refused summon makes nothing and the next
// try comes one interval later.
#pragma once

#include <functional>
#include <memory>

#include "game/actors/bosses/boss.h"
#include "game/actors/monsters/behavior_strategy.h"
#include "game/level/schedule_manager.h"
#include "platform/engine/render/geometry.h"

namespace game {

class ILevelManager;
class IMapManager;
class IMonsterConfig;
class IRandomManager;

class BossSpawnStrategy : public IBehaviorStrategy {
  public:
    /// Makes the configuration of each summoned monster, afresh every time.
    using ConfigBuilder = std::function<std::shared_ptr<IMonsterConfig>()>;

    /// `levelManager` must outlive the strategy. std::invalid_argument "interval" unless it is
    /// positive and finite, "configBuilder" when it is empty.
    BossSpawnStrategy(ILevelManager& levelManager, float interval, ConfigBuilder configBuilder);
    BossSpawnStrategy(const BossSpawnStrategy&) = delete;
    BossSpawnStrategy& operator=(const BossSpawnStrategy&) = delete;

    /// The first call binds to `monster` if it is a boss's model, installing the boss's spawn
    /// callback (later calls never rebind); every call advances the timer by `delta`.
    void Process(IMonster& monster, float delta) override;

    /// Where a summoned monster appears: the map is scanned column by column from (2, 2), staying
    /// off the outer ring; each empty tile (no tile record) replaces the choice so far when
    /// RandomInt(1, n) <= 1, n counting the empty tiles seen (the first one is always taken).
    /// (0, 0) when no tile is empty.
    static engine::Vec2 RandomEmptyTile(const IMapManager& map, IRandomManager& random);

    Boss::BossModel* BoundModel() const { return _model; }

  private:
    void Spawn();

    ILevelManager& _levelManager;
    ConfigBuilder _configBuilder;
    DefaultScheduleManager _schedule;
    Boss::BossModel* _model = nullptr;
    bool _bound = false;
};

}  // namespace game
