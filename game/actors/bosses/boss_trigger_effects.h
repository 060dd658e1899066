// What a flame does to a boss (the last row of the level's contact relay): if the flame's bomb has
// not hurt the boss yet, the boss loses one health point and dies at 0.
//
// The relay has one set of effects for every row; the other rows are handed on to `others`
// (nothing happens for them when it is null), so this can wrap the hero's and the monsters' effects.
#pragma once

#include <memory>

#include "game/level/trigger_entity.h"

namespace game {

class BossTriggerEffects : public ITriggerEffects {
  public:
    explicit BossTriggerEffects(std::shared_ptr<ITriggerEffects> others = nullptr)
        : _others(std::move(others)) {}

    void CharacterTouchedMonster(Entity& character, Entity& monster) override;
    void CharacterTouchedBombFire(Entity& character, Entity& bombFire) override;
    void CharacterTouchedLevelExit(Entity& character, Entity& levelExit) override;
    void CharacterTouchedBoss(Entity& character, Entity& boss) override;
    void CharacterTouchedBossWeapon(Entity& character, Entity& bossWeapon) override;
    void MonsterTouchedBomb(Entity& monster, Entity& bomb) override;
    void MonsterTouchedBombFire(Entity& monster, Entity& bombFire) override;
    /// Boss::OnFlame.
    void BossTouchedBombFire(Entity& boss, Entity& bombFire) override;

  private:
    std::shared_ptr<ITriggerEffects> _others;
};

}  // namespace game
