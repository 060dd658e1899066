// What the hero's contacts do (the first five rows of the level's contact relay): a monster, a
// boss, a boss's weapon or a flame whose bomb has not hurt the hero yet damages it through its
// character manager's damage rule; an open exit ends the level through the door.
//
// The relay has one set of effects for every row, and the rows of monsters and bosses belong to
// their own code: those are handed on to `others` (nothing happens for them when it is null).
#pragma once

#include <memory>

#include "game/level/trigger_entity.h"

namespace game {

class CharacterTriggerEffects : public ITriggerEffects {
  public:
    explicit CharacterTriggerEffects(std::shared_ptr<ITriggerEffects> others = nullptr)
        : _others(std::move(others)) {}

    void CharacterTouchedMonster(Entity& character, Entity& monster) override;
    void CharacterTouchedBombFire(Entity& character, Entity& bombFire) override;
    void CharacterTouchedLevelExit(Entity& character, Entity& levelExit) override;
    void CharacterTouchedBoss(Entity& character, Entity& boss) override;
    void CharacterTouchedBossWeapon(Entity& character, Entity& bossWeapon) override;
    void MonsterTouchedBomb(Entity& monster, Entity& bomb) override;
    void MonsterTouchedBombFire(Entity& monster, Entity& bombFire) override;
    void BossTouchedBombFire(Entity& boss, Entity& bombFire) override;

  private:
    std::shared_ptr<ITriggerEffects> _others;
};

}  // namespace game
