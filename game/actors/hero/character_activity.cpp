/*
 * Moves the hero one step: controller input first, then movement, then the camera. With a physics
 * world the hero is first placed where its body is and then driven through HeroMovement; without
 * one the position is advanced here by direction times speed. Both branches act through the
 * character manager, and both return before the controller runs while the hero is stunned.
 */
#include "game/actors/hero/character_activity.h"

#include <stdexcept>

#include "game/actors/hero/character.h"
#include "game/actors/hero/hero_movement.h"
#include "game/level/camera.h"
#include "game/level/character_manager.h"
#include "game/level/config_manager.h"
#include "game/level/controller.h"
#include "game/level/level_manager.h"

namespace game {

CharacterActivity::CharacterActivity(ILevelManager& levelManager, std::shared_ptr<IController> controller,
                                     std::shared_ptr<ICamera> camera)
    : _levelManager(levelManager), _controller(std::move(controller)), _camera(std::move(camera)) {
    if (!_controller) {
        throw std::invalid_argument("controller");
    }
    if (!_camera) {
        throw std::invalid_argument("camera");
    }
}

void CharacterActivity::ProcessUpdate(float delta) {
    ICharacterManager& characterManager = _levelManager.CharacterManager();
    game::Character* character = characterManager.Character();
    if (character == nullptr) {
        return;
    }
    engine::PhysicsWorld* physics = character->PhysicsWorld();
    if (physics != nullptr) {
        // A hero with a body walks by velocity, so walls and bombs stop it.
        const HeroMovement movement(_levelManager.ConfigManager(), *physics);
        // The physics step has just moved the body: the hero is where its body is.
        movement.FollowBody(characterManager, character->Body());
        // Checked after FollowBody, so a stunned hero still takes the place of its body, while
        // input, movement and camera wait.
        if (characterManager.IsStunning()) {
            return;
        }
        _controller->Process(characterManager, delta);
        movement.Move(characterManager, character->Body(), delta);
        _camera->Process(*character, delta);
        return;
    }
    if (characterManager.IsStunning()) {
        return;
    }
    _controller->Process(characterManager, delta);

    // Read after the controller has run, so a direction it writes counts in this same step.
    const engine::Vec2 direction = characterManager.Direction();
    if (direction.x * direction.x + direction.y * direction.y < kStillSquaredLength) {
        characterManager.SetIsMoving(false);
    } else {
        const IConfigManager& config = _levelManager.ConfigManager();
        const int32_t speedLevel = characterManager.GetStats(CharacterStats::Speed);
        // Level 1 walks at the base speed and each further level adds one bonus: level 3 gives
        // base + 2 × bonus.
        const float speed =
            config.BaseMovementSpeed() + config.BonusMovementSpeed() * static_cast<float>(speedLevel - 1);
        characterManager.SetIsMoving(true);
        characterManager.SetPosition(characterManager.Position() + direction * (speed * delta));
    }
    _camera->Process(*character, delta);
}

}  // namespace game
