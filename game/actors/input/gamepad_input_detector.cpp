#include "game/actors/input/gamepad_input_detector.h"

#include <cmath>

#include "platform/engine/input/input_state.h"

namespace game {

GamepadInputDetector::GamepadInputDetector(const engine::InputState& input) : _input(input) {}

engine::Vec2 GamepadInputDetector::GetDirection() {
    float x = 0.0f;
    float y = 0.0f;
    if (_input.IsGamepadButtonHeld(SDL_CONTROLLER_BUTTON_DPAD_LEFT)) {
        x -= 1.0f;
    }
    if (_input.IsGamepadButtonHeld(SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) {
        x += 1.0f;
    }
    if (_input.IsGamepadButtonHeld(SDL_CONTROLLER_BUTTON_DPAD_UP)) {
        y += 1.0f;
    }
    if (_input.IsGamepadButtonHeld(SDL_CONTROLLER_BUTTON_DPAD_DOWN)) {
        y -= 1.0f;
    }
    if (x != 0.0f) {
        return {x, 0.0f};
    }
    if (y != 0.0f) {
        return {0.0f, y};
    }
    // A stick pushed mostly upwards still has some sideways travel, so "horizontal wins" would
    // turn every slightly crooked push sideways; the larger axis is what the player means.
    const engine::Vec2 stick = _input.LeftStick();
    if (stick.x == 0.0f && stick.y == 0.0f) {
        return {0.0f, 0.0f};
    }
    if (std::fabs(stick.x) >= std::fabs(stick.y)) {
        return {stick.x > 0.0f ? 1.0f : -1.0f, 0.0f};
    }
    return {0.0f, stick.y > 0.0f ? 1.0f : -1.0f};
}

bool GamepadInputDetector::IsPressed(ButtonControllerType type) {
    switch (type) {
        case ButtonControllerType::Bomb:
            return Down(SDL_CONTROLLER_BUTTON_A);
        case ButtonControllerType::Shield:
        case ButtonControllerType::ThroughBomb:
        case ButtonControllerType::ThroughSoftBlock:
            return _edges.Consume(type, IsHeld(type));
    }
    return false;
}

bool GamepadInputDetector::IsHeld(ButtonControllerType type) const {
    switch (type) {
        case ButtonControllerType::Bomb:
            return false;
        case ButtonControllerType::Shield:
            return Down(SDL_CONTROLLER_BUTTON_B);
        case ButtonControllerType::ThroughBomb:
            return Down(SDL_CONTROLLER_BUTTON_X);
        case ButtonControllerType::ThroughSoftBlock:
            return Down(SDL_CONTROLLER_BUTTON_Y);
    }
    return false;
}

bool GamepadInputDetector::Down(int button) const {
    // A press that went down and up within one frame counts as down for that frame.
    const auto which = static_cast<SDL_GameControllerButton>(button);
    return _input.IsGamepadButtonHeld(which) || _input.IsGamepadButtonPressed(which);
}

}  // namespace game
