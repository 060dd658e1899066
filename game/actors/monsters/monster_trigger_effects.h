// What a monster's contacts do (the monster rows of the level's contact relay): touching a bomb
// always plays the hit sound and a bomb-eater swallows the bomb (it goes without flames); a flame
// whose bomb has not hurt the monster yet costs it a heart, and it dies at 0.
//
// The hero's rows belong to the hero's code, which hands the monster rows on to this (see
// CharacterTriggerEffects); the rows it does not own do nothing here.
#pragma once

#include <memory>

#include "game/level/trigger_entity.h"

namespace brenvik {
class IAudioManager;
}

namespace game {

class MonsterTriggerEffects : public ITriggerEffects {
  public:
    /// A null `audioManager` plays nothing.
    explicit MonsterTriggerEffects(std::shared_ptr<brenvik::IAudioManager> audioManager);

    void CharacterTouchedMonster(Entity&, Entity&) override {}
    void CharacterTouchedBombFire(Entity&, Entity&) override {}
    void CharacterTouchedLevelExit(Entity&, Entity&) override {}
    void CharacterTouchedBoss(Entity&, Entity&) override {}
    void CharacterTouchedBossWeapon(Entity&, Entity&) override {}
    void MonsterTouchedBomb(Entity& monster, Entity& bomb) override;
    void MonsterTouchedBombFire(Entity& monster, Entity& bombFire) override;
    void BossTouchedBombFire(Entity&, Entity&) override {}

  private:
    void PlayHit() const;

    std::shared_ptr<brenvik::IAudioManager> _audioManager;
};

}  // namespace game
