// The collision relay: one on every entity that takes part in contacts. When its collider starts
// touching a collider that also has a relay, it runs the level's contact handlers with (its own
// owner, the other owner). Each handler names two entity classes; it runs only when both owners are
// alive and the first is of its first class and the second of its second class, so every contact
// effect runs exactly once, from the relay of the first participant.
//
// The handlers and their order belong to the level world; what each one does belongs to the actors,
// which install their ITriggerEffects on the level (DefaultLevelManager::SetTriggerEffects). Until
// then, and for an owner not registered with a level, contacts change nothing.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "game/level/entity_component.h"
#include "platform/engine/physics/contact_owner.h"

namespace game {

/// The effects of the contact handlers, one per handler row, implemented by the actors.
class ITriggerEffects {
  public:
    virtual ~ITriggerEffects() = default;

    /// Row 1: the hero is damaged.
    virtual void CharacterTouchedMonster(game::Entity& character, game::Entity& monster) = 0;
    /// Row 2: the hero is damaged if the flame's bomb has not damaged it yet.
    virtual void CharacterTouchedBombFire(game::Entity& character, game::Entity& bombFire) = 0;
    /// Row 3: only if the exit is open: door sound, jump, level completed by the door.
    virtual void CharacterTouchedLevelExit(game::Entity& character, game::Entity& levelExit) = 0;
    /// Row 4: the hero is damaged.
    virtual void CharacterTouchedBoss(game::Entity& character, game::Entity& boss) = 0;
    /// Row 5: the hero is damaged.
    virtual void CharacterTouchedBossWeapon(game::Entity& character, game::Entity& bossWeapon) = 0;
    /// Row 6: hit sound; a bomb-eating monster swallows the bomb.
    virtual void MonsterTouchedBomb(game::Entity& monster, game::Entity& bomb) = 0;
    /// Row 7: if the flame's bomb has not hurt it yet: hit sound, health - 1, killed at 0.
    virtual void MonsterTouchedBombFire(game::Entity& monster, game::Entity& bombFire) = 0;
    /// Row 8: if the flame's bomb has not hurt it yet: health - 1, killed at 0.
    virtual void BossTouchedBombFire(game::Entity& boss, game::Entity& bombFire) = 0;
};

/// One row of the relay: the two classes (by simple name) and the effect to run.
struct TriggerHandler {
    std::string_view First;
    std::string_view Second;
    void (ITriggerEffects::*Effect)(game::Entity& first, game::Entity& second);
};

class TriggerEntity : public EntityComponent, public engine::IContactOwner {
  public:
    explicit TriggerEntity(engine::Node& node);

    /// The eight handlers, in the order they run.
    static std::span<const TriggerHandler> Handlers();

    /// The entity this relay speaks for; set by that entity when it is initialised.
    game::Entity* Owner() const { return _owner; }
    void SetOwner(game::Entity* owner) { _owner = owner; }

    /// Runs every handler with (Owner, other's Owner) whose classes match and whose owners are both
    /// alive, with the effects of the first owner's level. Does nothing when either owner is missing
    /// or the level has no effects.
    void Relay(const TriggerEntity& other) const;

    /// Contacts from the physics world: a begin with another relay's collider (a trigger overlap
    /// or two solid colliders meeting) is relayed; ends mean nothing to the handlers.
    void OnTriggerBegin(const engine::Contact& contact) override;
    void OnTriggerEnd(const engine::Contact& contact) override;
    void OnCollisionBegin(const engine::Contact& contact) override;

  private:
    game::Entity* _owner = nullptr;
};

}  // namespace game
