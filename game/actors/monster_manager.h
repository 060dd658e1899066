// The level's monster kinds: makes the configuration (health, speed, abilities, behaviour) of a
// monster or boss from its skin, and announces the boss's health and skin to the level view.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/core/observer_manager.h"
#include "game/actors/monster_skin.h"

namespace game {

class IMonsterConfig;

/// What the monster manager announces (on behalf of the bosses). Every field may be left empty.
struct MonsterObserver {
    std::function<void(int32_t health)> OnBossHealthChanged;
    std::function<void(MonsterSkin skin)> OnBossSkinChanged;
};

class IMonsterManager : public brenvik::IObserverManager<MonsterObserver> {
  public:
    /// A new configuration for `skin` with its own, new behaviour objects. std::out_of_range
    /// "skin" for a value outside 0 to 17.
    virtual std::shared_ptr<IMonsterConfig> CreateConfig(MonsterSkin skin) = 0;
};

}  // namespace game
