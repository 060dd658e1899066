/*
 * Applies a monster's bomb and flame contacts: each handler first casts both entities to the types
 * it needs, ignores a pair that does not match, then plays the hit sound and changes the bomb or
 * the monster.
 */
#include "game/actors/monsters/monster_trigger_effects.h"

#include "framework/core/audio_manager.h"
#include "game/actors/bombs/bomb.h"
#include "game/actors/bombs/bomb_fire.h"
#include "game/actors/monsters/monster.h"
#include "game/services/audio.h"

namespace game {

MonsterTriggerEffects::MonsterTriggerEffects(std::shared_ptr<brenvik::IAudioManager> audioManager)
    : _audioManager(std::move(audioManager)) {}

void MonsterTriggerEffects::PlayHit() const {
    if (_audioManager != nullptr) {
        _audioManager->PlaySound(Audio::MonsterHit);
    }
}

void MonsterTriggerEffects::MonsterTouchedBomb(Entity& monster, Entity& bomb) {
    auto* eater = dynamic_cast<Monster*>(&monster);
    auto* swallowed = dynamic_cast<Bomb*>(&bomb);
    if (eater == nullptr || swallowed == nullptr) {
        return;
    }
    PlayHit();
    if (eater->Config() != nullptr && eater->Config()->CanConsumeBomb()) {
        // Flames are switched off before the kill, so the bomb is already barred from spawning
        // them when it goes.
        swallowed->SetCanSpawnFire(false);
        swallowed->Kill();
    }
}

void MonsterTriggerEffects::MonsterTouchedBombFire(Entity& monster, Entity& bombFire) {
    auto* victim = dynamic_cast<Monster*>(&monster);
    auto* fire = dynamic_cast<BombFire*>(&bombFire);
    // The flame is asked last, once both casts have succeeded; when it refuses, neither sound nor
    // damage follows.
    if (victim == nullptr || fire == nullptr || !fire->Damage(*victim)) {
        return;
    }
    PlayHit();
    victim->Damage();
}

}  // namespace game
