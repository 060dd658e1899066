/*
 * Runs the hero's life in a level: building its parts, joining the physics world, timed states and
 * death. The factory adds the component and assembles it from the template; Begin then attaches
 * the body, and End detaches it and leaves a death picture. Shield, invincibility and stun share
 * one pattern: a flag, a slot with the key of the running timer, and a list of keys that End uses
 * to cancel whatever is left. The movement abilities and the bomb contact feed one function that
 * computes the collider's layer.
 */
#include "game/actors/hero/character.h"

#include <algorithm>

#include "framework/core/audio_manager.h"
#include "framework/core/service_locator.h"
#include "game/actors/body/physics_utils.h"
#include "game/actors/bombs/bomb_touch_component.h"
#include "game/actors/hero/character_die.h"
#include "game/level/entity_manager.h"
#include "game/level/level_manager.h"
#include "game/level/parse_utils.h"
#include "game/level/schedule_manager.h"
#include "game/level/trigger_entity.h"
#include "game/level/update_component.h"
#include "game/services/audio.h"
#include "platform/engine/animation/sprite_animator.h"
#include "platform/engine/physics/physics_world.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/view/sprite_animator_renderer.h"

namespace game {

namespace {

/// Drawn just in front of its row's actors, and the shield just in front of the hero.
constexpr float kHeroDepthOffset = -0.001f;
constexpr float kShieldDepthOffset = -0.0005f;

}  // namespace

Character::Character(engine::Node& node, const engine::ViewContext* view, std::vector<CharacterLook> looks,
                     std::shared_ptr<brenvik::IAudioManager> audioManager)
    : EntityBase(node), _audioManager(std::move(audioManager)) {
    _trigger = &node.AddBehaviour<TriggerEntity>();
    _trigger->SetOwner(this);
    _renderer = &node.AddBehaviour<CharacterRenderer>(view, std::move(looks));
    _touchComponent = &node.AddBehaviour<BombTouchComponent>();
    // Stepping onto or off a bomb can change what the hero may pass through, so the layer is
    // computed again.
    _touchComponent->SetOnTouchedBombChanged([this] { UpdateLayer(); });
    // Shield, invincibility and stun: a few timers at most, so their keys never reallocate.
    _scheduleKeys.reserve(8);
    node.AddBehaviour<UpdateComponent>().OnBegin([this] { Begin(); }).OnEnd([this] { End(); });
}

EntityFactory Character::Factory(const engine::ViewContext* view, const std::vector<CharacterLook>& looks,
                                 const std::shared_ptr<brenvik::IAudioManager>& audioManager) {
    // The looks and the audio manager are captured by value, so the factory can be used again
    // after the arguments are gone. The view is captured as a bare pointer and must outlive the
    // factory and its heroes.
    return [view, looks, audioManager](engine::Node& node, const EntityTemplate& entityTemplate) -> Entity& {
        Character& hero = node.AddBehaviour<Character>(view, looks, audioManager);
        // The body is described here and attached in Begin, so this has to happen before the hero
        // begins.
        hero.Assemble(entityTemplate, view);
        return hero;
    };
}

void Character::Assemble(const EntityTemplate& entityTemplate, const engine::ViewContext* view) {
    const JsonReader& data = entityTemplate.Data();
    // One solid outline does all the hero's contacts: a second sensor of its own would report every
    // monster twice, and a second report of one touch would cost the heart the shield just saved.
    _body = ActorBody::FromTemplate(data, engine::BodyType::Dynamic, /*withTrigger=*/false);
    if (data.Has("shield")) {
        const JsonReader shield = data.Object("shield");
        std::vector<std::string> frames = shield.StringArray("frames");
        const float duration = shield.Has("duration") ? shield.Float("duration") : 0.3f;
        _shieldPicture = &GetNode().CreateChild("Shield");
        _shieldPicture->SetLocalPosition(0.0f, 0.0f, kShieldDepthOffset);
        // Without a view or frames the child node still exists and follows the shield's state,
        // only without a picture.
        if (view != nullptr && !frames.empty()) {
            _shieldPicture->AddBehaviour<engine::SpriteAnimatorRenderer>(
                *view, engine::SpriteAnimator::WithCycleDuration(std::move(frames), duration));
        }
        // Applies the current flag, since the picture did not exist when it was last set.
        _shieldPicture->SetActive(_shieldActive);
    }
}

void Character::SetIsShieldActive(bool active) {
    _shieldActive = active;
    if (_shieldPicture != nullptr) {
        _shieldPicture->SetActive(active);
    }
}

void Character::SetCanMoveThroughSoftBlock(bool canMove) {
    _canMoveThroughSoftBlock = canMove;
    UpdateLayer();
}

void Character::SetCanMoveThroughBomb(bool canMove) {
    _canMoveThroughBomb = canMove;
    UpdateLayer();
}

void Character::UpdateLayer() {
    const engine::PhysicsCollider& collider = _body.Collider();
    // Outside the time between Begin and End there is no collider to change. The ability flags are
    // stored all the same, and Begin calls this again after attaching.
    if (_body.World() == nullptr || !collider.IsValid()) {
        return;
    }
    const int layer =
        PhysicsUtils::ComputeLayerMask(_body.World()->Layers(), _touchComponent->IsTouchingNewBomb(),
                                       _canMoveThroughSoftBlock, _canMoveThroughBomb);
    if (collider.Layer() != layer) {
        collider.SetLayer(layer);
    }
}

engine::Vec2 Character::Position() const {
    const engine::Vec3 at = GetNode().LocalPosition();
    return {at.x, at.y};
}

void Character::SetPosition(engine::Vec2 position) {
    // Depth follows the row, so heroes lower down are drawn in front: y = 5 gives 0.049 and y = 4
    // gives 0.039.
    GetNode().SetLocalPosition(position.x, position.y, position.y * 0.01f + kHeroDepthOffset);
    const engine::PhysicsBody& body = _body.Body();
    if (_body.World() != nullptr && body.IsValid()) {
        const engine::PhysicsVec2 at = body.Position();
        // When the position was taken from the body itself the values are equal, and the body is
        // not placed a second time.
        if (at.x != position.x || at.y != position.y) {
            body.SetPosition({position.x, position.y});
        }
    }
}

// Returns the key unchanged so that it can wrap the scheduling call. Every key listed here is
// cancelled by End.
int32_t Character::Track(int32_t key) {
    _scheduleKeys.push_back(key);
    return key;
}

void Character::Forget(int32_t key) {
    std::erase(_scheduleKeys, key);
}

void Character::ClearTimer(int32_t& slot) {
    // A slot of -1 means that no timer is running. The slot is passed by reference, so the
    // caller's field is reset as well.
    if (slot >= 0) {
        LevelManager()->ScheduleManager().Clear(slot);
        Forget(slot);
        slot = -1;
    }
}

void Character::EnableShield(float duration) {
    SetIsShieldActive(true);
    // A second shield restarts the time rather than being cut short by the first one's timer.
    ClearTimer(_shieldKey);
    _shieldKey = Track(LevelManager()->ScheduleManager().ScheduleOnce(duration, [this](int32_t key) {
        // The key is forgotten and the slot emptied before the state ends, so nothing later tries
        // to cancel a timer that has already fired.
        Forget(key);
        _shieldKey = -1;
        ShieldEnded();
    }));
}

void Character::EnableInvincible(float duration) {
    SetIsInvincible(true);
    // Calling again starts the full time anew instead of adding to it: 5 seconds granted again
    // after 2 end at 7, not at 10.
    ClearTimer(_invincibleKey);
    _invincibleKey = Track(LevelManager()->ScheduleManager().ScheduleOnce(duration, [this](int32_t key) {
        Forget(key);
        _invincibleKey = -1;
        InvincibleEnded();
    }));
}

void Character::Stun() {
    _isStunning = true;
    // Stunned heroes do not act, so nothing else would stop the body.
    if (_body.Body().IsValid()) {
        _body.Body().SetLinearVelocity({0.0f, 0.0f});
    }
    _renderer->Animation().Play("hurt", false);
    // A second hit during a stun extends it, because the old timer is dropped and a full one
    // started.
    ClearTimer(_stunKey);
    _stunKey = Track(LevelManager()->ScheduleManager().ScheduleOnce(kStunSeconds, [this](int32_t key) {
        Forget(key);
        _stunKey = -1;
        StunEnded();
    }));
}

void Character::Jump() {
    _renderer->Animation().Play("jumping", true);
}

void Character::ShieldEnded() {
    SetIsShieldActive(false);
}

void Character::InvincibleEnded() {
    SetIsInvincible(false);
}

void Character::StunEnded() {
    _isStunning = false;
    // The hero stands still after a hit whatever it was doing before: the activity skipped it.
    _renderer->SetIsMoving(false);
    _renderer->Animation().Play("idle down", true);
    _renderer->Animation().SetScaleX(1.0f);
    // Matches the "idle down" animation started above, so that facing and picture agree.
    SetDirection({0.0f, -1.0f});
}

void Character::Begin() {
    // An audio manager given to the constructor wins; the locator is asked only when there was
    // none.
    if (_audioManager == nullptr) {
        _audioManager = brenvik::ServiceLocator::Resolve<brenvik::IAudioManager>();
    }
    _isStunning = false;
    SetIsShieldActive(false);
    const engine::Vec3 at = GetNode().LocalPosition();
    // The body takes the node's current place, so the hero must be positioned before it begins.
    // The layer can be set only afterwards, because UpdateLayer does nothing without a world.
    _body.Attach(LevelManager()->EntityManager().Physics(), {at.x, at.y}, _trigger, nullptr);
    UpdateLayer();
}

void Character::End() {
    ILevelManager& level = *LevelManager();
    // The callbacks hold a plain pointer to this hero, so none may stay scheduled. Forget is not
    // used here, as it would erase from the list being walked.
    for (const int32_t key : _scheduleKeys) {
        level.ScheduleManager().Clear(key);
    }
    _scheduleKeys.clear();
    _shieldKey = _invincibleKey = _stunKey = -1;
    _isStunning = false;
    // Switching the body off ends its contacts: the bombs it stood on let go of it.
    _body.Detach();
    _touchComponent->Clear();

    // Sound and picture belong to every end of the hero, whatever the cause; there is no test for
    // a hit.
    if (_audioManager != nullptr) {
        _audioManager->PlaySound(Audio::CharacterDie);
    }
    const engine::Vec3 at = GetNode().LocalPosition();
    const CharacterSkin skin = Skin();
    ParseUtils::CreateEntity<CharacterDie>(level, [&](CharacterDie& picture) {
        // All three coordinates are copied, so the picture also keeps the hero's drawing depth.
        picture.GetNode().SetLocalPosition(at);
        picture.SetSkin(skin);
    });
}

}  // namespace game
