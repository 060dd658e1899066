#include "game/level/trigger_entity.h"

#include <array>

#include "game/level/entity.h"

namespace game {
namespace {

/// Effects until the actors install theirs: contacts are relayed but change nothing.
class InertTriggerEffects : public ITriggerEffects {
  public:
    void CharacterTouchedMonster(game::Entity&, game::Entity&) override {}
    void CharacterTouchedBombFire(game::Entity&, game::Entity&) override {}
    void CharacterTouchedLevelExit(game::Entity&, game::Entity&) override {}
    void CharacterTouchedBoss(game::Entity&, game::Entity&) override {}
    void CharacterTouchedBossWeapon(game::Entity&, game::Entity&) override {}
    void MonsterTouchedBomb(game::Entity&, game::Entity&) override {}
    void MonsterTouchedBombFire(game::Entity&, game::Entity&) override {}
    void BossTouchedBombFire(game::Entity&, game::Entity&) override {}
};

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

std::shared_ptr<ITriggerEffects>& InstalledEffects() {
    static std::shared_ptr<ITriggerEffects> effects = std::make_shared<InertTriggerEffects>();
    return effects;
}

}  // namespace

TriggerEntity::TriggerEntity(engine::Node& node) : EntityComponent(node) {}

std::span<const TriggerHandler> TriggerEntity::Handlers() {
    return kHandlers;
}

void TriggerEntity::SetEffects(std::shared_ptr<ITriggerEffects> effects) {
    InstalledEffects() = effects ? std::move(effects) : std::make_shared<InertTriggerEffects>();
}

ITriggerEffects& TriggerEntity::Effects() {
    return *InstalledEffects();
}

void TriggerEntity::Relay(const TriggerEntity& other) const {
    game::Entity* first = _owner;
    game::Entity* second = other.Owner();
    if (first == nullptr || second == nullptr) {
        return;
    }
    // Keep the effects alive for the whole relay even if one of them installs others.
    const std::shared_ptr<ITriggerEffects> effects = InstalledEffects();
    for (const TriggerHandler& handler : kHandlers) {
        // An earlier effect may have killed either owner; later rows then see it dead.
        if (!first->IsAlive() || !second->IsAlive()) {
            return;
        }
        if (first->Class().IsA(handler.First) && second->Class().IsA(handler.Second)) {
            ((*effects).*handler.Effect)(*first, *second);
        }
    }
}

void TriggerEntity::OnTriggerBegin(const engine::Contact& contact) {
    if (const auto* other = dynamic_cast<const TriggerEntity*>(contact.otherOwner)) {
        Relay(*other);
    }
}

void TriggerEntity::OnTriggerEnd(const engine::Contact&) {}

void TriggerEntity::OnCollisionBegin(const engine::Contact& contact) {
    OnTriggerBegin(contact);
}

}  // namespace game
