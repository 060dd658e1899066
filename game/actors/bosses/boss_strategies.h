// The behaviour of each boss kind, plugged into the monster manager (SetBossStrategyFactory):
//   BossForest, BossFire: boss bounce, then an attack every 5 s;
//   BossGalaxy: boss bounce, a summon of a Robot every 10 s, an attack every 5 s;
//   BossIce:    boss bounce, a summon of a Snow every 10 s, an attack every 5 s.
// Every call makes new strategy objects, as every boss keeps its own timers and heading.
#pragma once

#include <memory>
#include <optional>

#include "game/actors/monsters/default_monster_manager.h"
#include "game/level/monster_skin.h"

namespace game {

class ILevelManager;

struct BossStrategies {
    static constexpr float kAttackInterval = 5.0f;
    static constexpr float kSummonInterval = 10.0f;

    /// The monster kind a boss summons, or nothing for a boss that does not summon.
    static std::optional<MonsterSkin> SummonedBy(MonsterSkin boss);

    /// The whole behaviour of `boss` (null for a skin that is no boss): `manager`'s boss bounce,
    /// then the summon and the attack; summoned monsters get `manager`'s configuration of their kind.
    static std::shared_ptr<IBehaviorStrategy> Create(ILevelManager& levelManager,
                                                     DefaultMonsterManager& manager, MonsterSkin boss);
    /// Create, in the form the monster manager takes; `levelManager` must outlive the manager.
    static DefaultMonsterManager::BossStrategyFactory Factory(ILevelManager& levelManager);
};

}  // namespace game
