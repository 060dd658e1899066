// The hero on the grid: the one actor the player steers. It is pushed by the character manager at
// the start tile (and again at a revival), walks as a dynamic physics body, plants bombs through the
// manager, can be shielded, made invincible and stunned, and leaves a death picture when it ends.
//
// The hero has no hit points of its own: its life is the Heart stack of the level's booster
// manager, and the damage rule lives with the character manager. What the hero shows (skin,
// invincible, ghosting, moving, facing) lives in its renderer; writing any of it chooses the
// animation again.
//
// Protections are independent timed flags on the level schedule; their timers are remembered and
// all cleared when the hero ends.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/actors/body/actor_body.h"
#include "game/actors/hero/character_renderer.h"
#include "game/level/entity.h"
#include "game/level/entity_creator.h"
#include "platform/engine/render/geometry.h"

namespace brenvik {
class IAudioManager;
}

namespace engine {
class PhysicsWorld;
class ViewContext;
}  // namespace engine

namespace game {

class BombTouchComponent;
class ICharacterManager;
class TriggerEntity;

class Character : public EntityBase<Character> {
  public:
    /// How long a hit keeps the hero stunned.
    static constexpr float kStunSeconds = 1.0f;

    /// The hero with its parts (relay, renderer, bomb-touch set, update component) but no body or
    /// shield picture yet. `view` may be null (nothing drawn), `looks` empty (nothing played); a null
    /// `audioManager` is resolved from the service registry when the hero first starts.
    explicit Character(engine::Node& node, const engine::ViewContext* view = nullptr,
                       std::vector<CharacterLook> looks = {},
                       std::shared_ptr<brenvik::IAudioManager> audioManager = nullptr);

    /// Builds heroes from the "Character" template: "body" and "collider" (the solid outline, whose
    /// contacts the relay hears) and an optional "shield" picture {"frames": [...], "duration"}.
    static EntityFactory Factory(const engine::ViewContext* view, const std::vector<CharacterLook>& looks,
                                 const std::shared_ptr<brenvik::IAudioManager>& audioManager);

    /// The manager that currently owns this hero; set by Push, cleared by Pop.
    ICharacterManager* CharacterManager() const { return _characterManager; }
    void SetCharacterManager(ICharacterManager* manager) { _characterManager = manager; }

    /// True for one second after a hit.
    bool IsStunning() const { return _isStunning; }
    /// The shield is up; its picture is shown exactly then.
    bool IsShieldActive() const { return _shieldActive; }
    void SetIsShieldActive(bool active);
    /// Pass-through abilities; changing one recomputes the collision layer.
    bool CanMoveThroughSoftBlock() const { return _canMoveThroughSoftBlock; }
    void SetCanMoveThroughSoftBlock(bool canMove);
    bool CanMoveThroughBomb() const { return _canMoveThroughBomb; }
    void SetCanMoveThroughBomb(bool canMove);

    // What the hero shows, kept by its renderer.
    CharacterSkin Skin() const { return _renderer->Skin(); }
    void SetSkin(CharacterSkin skin) { _renderer->SetSkin(skin); }
    bool IsInvincible() const { return _renderer->IsInvincible(); }
    void SetIsInvincible(bool invincible) { _renderer->SetIsInvincible(invincible); }
    bool IsGhosting() const { return _renderer->IsGhosting(); }
    void SetIsGhosting(bool ghosting) { _renderer->SetIsGhosting(ghosting); }
    bool IsMoving() const { return _renderer->IsMoving(); }
    void SetIsMoving(bool moving) { _renderer->SetIsMoving(moving); }
    engine::Vec2 Direction() const { return _renderer->Direction(); }
    void SetDirection(engine::Vec2 direction) { _renderer->SetDirection(direction); }

    /// Where it stands (its node's local x and y, in grid units).
    engine::Vec2 Position() const;
    /// Puts it at (x, y) drawn at depth y × 0.01 − 0.001 (just in front of the actors of its row),
    /// and its body with it.
    void SetPosition(engine::Vec2 position);

    /// Raises the shield; it goes down `duration` seconds later. A new call restarts the time.
    void EnableShield(float duration);
    /// Invincible (blinking) for `duration` seconds. A new call restarts the time.
    void EnableInvincible(float duration);
    /// Stunned for one second: "hurt", then standing still facing down.
    void Stun();
    /// Plays the jump ("jumping", looping).
    void Jump();

    /// Recomputes the collision layer from the abilities and the fresh bombs it stands on.
    void UpdateLayer();

    CharacterRenderer& Renderer() const { return *_renderer; }
    BombTouchComponent* TouchComponent() const { return _touchComponent; }
    TriggerEntity& Trigger() const { return *_trigger; }
    /// The body (invalid for a hero without one, or before it first starts).
    const engine::PhysicsBody& Body() const { return _body.Body(); }
    /// The world its body lives in, or null.
    engine::PhysicsWorld* PhysicsWorld() const { return _body.World(); }
    /// The shield picture's node, or null.
    engine::Node* ShieldPicture() const { return _shieldPicture; }
    /// Timers started by this hero that have not fired yet.
    const std::vector<int32_t>& ScheduleKeys() const { return _scheduleKeys; }

  private:
    void Assemble(const EntityTemplate& entityTemplate, const engine::ViewContext* view);
    void Begin();
    void End();
    /// Schedules once on the level schedule and remembers the key until it fires or is cleared.
    int32_t Track(int32_t key);
    void Forget(int32_t key);
    void ClearTimer(int32_t& slot);
    void ShieldEnded();
    void InvincibleEnded();
    void StunEnded();

    ICharacterManager* _characterManager = nullptr;
    bool _isStunning = false;
    bool _shieldActive = false;
    bool _canMoveThroughSoftBlock = false;
    bool _canMoveThroughBomb = false;
    std::vector<int32_t> _scheduleKeys;
    int32_t _shieldKey = -1;
    int32_t _invincibleKey = -1;
    int32_t _stunKey = -1;
    std::shared_ptr<brenvik::IAudioManager> _audioManager;
    CharacterRenderer* _renderer = nullptr;
    BombTouchComponent* _touchComponent = nullptr;
    TriggerEntity* _trigger = nullptr;
    engine::Node* _shieldPicture = nullptr;
    ActorBody _body;
};

}  // namespace game
