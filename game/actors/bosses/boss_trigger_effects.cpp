/*
 * Passes seven of the eight contact callbacks straight to the wrapped effects object, with both
 * entities in the order they came, and keeps the meeting of boss and flame for itself. It holds no
 * state besides the shared pointer to that object, which is tested on every call because it may be
 * null.
 */
#include "game/actors/bosses/boss_trigger_effects.h"

#include "game/actors/bombs/bomb_fire.h"
#include "game/actors/bosses/boss.h"

namespace game {

void BossTriggerEffects::CharacterTouchedMonster(Entity& character, Entity& monster) {
    if (_others) {
        _others->CharacterTouchedMonster(character, monster);
    }
}

void BossTriggerEffects::CharacterTouchedBombFire(Entity& character, Entity& bombFire) {
    if (_others) {
        _others->CharacterTouchedBombFire(character, bombFire);
    }
}

void BossTriggerEffects::CharacterTouchedLevelExit(Entity& character, Entity& levelExit) {
    if (_others) {
        _others->CharacterTouchedLevelExit(character, levelExit);
    }
}

void BossTriggerEffects::CharacterTouchedBoss(Entity& character, Entity& boss) {
    if (_others) {
        _others->CharacterTouchedBoss(character, boss);
    }
}

void BossTriggerEffects::CharacterTouchedBossWeapon(Entity& character, Entity& bossWeapon) {
    if (_others) {
        _others->CharacterTouchedBossWeapon(character, bossWeapon);
    }
}

void BossTriggerEffects::MonsterTouchedBomb(Entity& monster, Entity& bomb) {
    if (_others) {
        _others->MonsterTouchedBomb(monster, bomb);
    }
}

void BossTriggerEffects::MonsterTouchedBombFire(Entity& monster, Entity& bombFire) {
    if (_others) {
        _others->MonsterTouchedBombFire(monster, bombFire);
    }
}

// The wrapped effects are not told of this contact, even when present. Both casts are unchecked,
// so the caller must pass a Boss first and a BombFire second.
void BossTriggerEffects::BossTouchedBombFire(Entity& boss, Entity& bombFire) {
    static_cast<Boss&>(boss).OnFlame(static_cast<BombFire&>(bombFire));
}

}  // namespace game
