/*
 * Turns a contact between two relays into calls on the effects installed on the level. Both begin
 * callbacks lead to Relay, which takes the effects from the first owner's level and walks one
 * constant table in order. The table is directional: a row matches only with its first class on
 * the relay's own side.
 */
#include "game/level/trigger_entity.h"

#include <array>

#include "game/level/entity.h"
#include "game/level/level_manager.h"

namespace game {
namespace {

// The count must follow the rows: more than 8 do not compile, and fewer leave trailing rows with a
// null Effect.
constexpr std::array<TriggerHandler, 8> kHandlers{{
    {"Character", "Monster", &ITriggerEffects::CharacterTouchedMonster},
    {"Character", "BombFire", &ITriggerEffects::CharacterTouchedBombFire},
    {"Character", "LevelExit", &ITriggerEffects::CharacterTouchedLevelExit},
    {"Character", "Boss", &ITriggerEffects::CharacterTouchedBoss},
    {"Character", "BossWeapon", &ITriggerEffects::CharacterTouchedBossWeapon},
    {"Monster", "Bomb", &ITriggerEffects::MonsterTouchedBomb},
    {"Monster", "BombFire", &ITriggerEffects::MonsterTouchedBombFire},
    {"Boss", "BombFire", &ITriggerEffects::BossTouchedBombFire},
}};

}  // namespace

TriggerEntity::TriggerEntity(engine::Node& node) : EntityComponent(node) {}

std::span<const TriggerHandler> TriggerEntity::Handlers() {
    return kHandlers;
}

void TriggerEntity::Relay(const TriggerEntity& other) const {
    game::Entity* first = _owner;
    game::Entity* second = other.Owner();
    if (first == nullptr || second == nullptr) {
        return;
    }
    ILevelManager* level = first->LevelManager();
    // Held for the whole relay, even if an effect installs others.
    const std::shared_ptr<ITriggerEffects> effects = level != nullptr ? level->TriggerEffects() : nullptr;
    if (!effects) {
        return;
    }
    for (const TriggerHandler& handler : kHandlers) {
        // An earlier effect may have killed either owner; later rows then see it dead.
        if (!first->IsAlive() || !second->IsAlive()) {
            return;
        }
        // The walk goes on after a match, so a pair that fits several rows runs each while both
        // owners live.
        if (first->Class().IsA(handler.First) && second->Class().IsA(handler.Second)) {
            ((*effects).*handler.Effect)(*first, *second);
        }
    }
}

void TriggerEntity::OnTriggerBegin(const engine::Contact& contact) {
    // The cast gives null for a null owner as well as for one that is not a relay; both contacts
    // are dropped.
    if (const auto* other = dynamic_cast<const TriggerEntity*>(contact.otherOwner)) {
        Relay(*other);
    }
}

void TriggerEntity::OnTriggerEnd(const engine::Contact&) {}

void TriggerEntity::OnCollisionBegin(const engine::Contact& contact) {
    OnTriggerBegin(contact);
}

}  // namespace game
