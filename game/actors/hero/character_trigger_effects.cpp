/*
 * Turns the hero's contacts into calls on its character manager: damage, or leaving through the
 * exit. Contacts of monsters and bosses go on to `_others` unchanged. The casts rely on the relay
 * passing entities of the kind each method is named for, since they are not checked.
 */
#include "game/actors/hero/character_trigger_effects.h"

#include "game/actors/blocks/level_exit.h"
#include "game/actors/bombs/bomb_fire.h"
#include "game/actors/hero/character.h"
#include "game/actors/hero/default_character_manager.h"

namespace game {

namespace {

/// The hero's manager when it is the game's own; other managers have no damage rule to run.
DefaultCharacterManager* ManagerOf(Entity& character) {
    // A hero without a manager gives null here too, as dynamic_cast turns null into null; the
    // callers then do nothing.
    return dynamic_cast<DefaultCharacterManager*>(static_cast<Character&>(character).CharacterManager());
}

void Damage(Entity& character) {
    if (DefaultCharacterManager* manager = ManagerOf(character)) {
        manager->Damage();
    }
}

}  // namespace

void CharacterTriggerEffects::CharacterTouchedMonster(Entity& character, Entity&) {
    Damage(character);
}

void CharacterTriggerEffects::CharacterTouchedBombFire(Entity& character, Entity& bombFire) {
    // The flame is asked first, and the damage rule runs only if it answers true.
    if (static_cast<BombFire&>(bombFire).Damage(character)) {
        Damage(character);
    }
}

void CharacterTriggerEffects::CharacterTouchedLevelExit(Entity& character, Entity& levelExit) {
    if (DefaultCharacterManager* manager = ManagerOf(character)) {
        // Passed on whether or not the exit is open; EnterDoor makes that check.
        manager->EnterDoor(static_cast<const LevelExit&>(levelExit));
    }
}

void CharacterTriggerEffects::CharacterTouchedBoss(Entity& character, Entity&) {
    Damage(character);
}

void CharacterTriggerEffects::CharacterTouchedBossWeapon(Entity& character, Entity&) {
    Damage(character);
}

void CharacterTriggerEffects::MonsterTouchedBomb(Entity& monster, Entity& bomb) {
    if (_others) {
        _others->MonsterTouchedBomb(monster, bomb);
    }
}

void CharacterTriggerEffects::MonsterTouchedBombFire(Entity& monster, Entity& bombFire) {
    if (_others) {
        _others->MonsterTouchedBombFire(monster, bombFire);
    }
}

void CharacterTriggerEffects::BossTouchedBombFire(Entity& boss, Entity& bombFire) {
    if (_others) {
        _others->BossTouchedBombFire(boss, bombFire);
    }
}

}  // namespace game
