// The level's monster kinds: makes the configuration (health, speed, abilities, behaviour) of a
// monster or boss from its skin, makes the monster itself when a map asks for one, and announces the
// boss's health and skin to the level view. The level world makes monsters only through here, so it
// never needs to know the monster and boss classes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/core/observer_manager.h"
#include "game/level/monster_skin.h"
#include "platform/engine/render/geometry.h"

namespace game {

class Entity;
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
    /// Puts a new monster of `skin` (a boss for a boss skin) on the level, its model standing on
    /// `cell`, configured by CreateConfig(skin). The entity made, or null for a manager that makes
    /// no actors. std::out_of_range "skin" as CreateConfig.
    virtual Entity* CreateMonster(MonsterSkin skin, engine::Vec2 cell) = 0;
};

}  // namespace game
