#include "game/actors/input/keyboard_input_detector.h"

#include "platform/engine/input/input_state.h"

namespace game {

KeyboardInputDetector::KeyboardInputDetector(const engine::InputState& input) : _input(input) {}

engine::Vec2 KeyboardInputDetector::GetDirection() {
    float x = 0.0f;
    float y = 0.0f;
    if (_input.IsKeyHeld(SDL_SCANCODE_A) || _input.IsKeyHeld(SDL_SCANCODE_LEFT)) {
        x -= 1.0f;
    }
    if (_input.IsKeyHeld(SDL_SCANCODE_D) || _input.IsKeyHeld(SDL_SCANCODE_RIGHT)) {
        x += 1.0f;
    }
    if (_input.IsKeyHeld(SDL_SCANCODE_W) || _input.IsKeyHeld(SDL_SCANCODE_UP)) {
        y += 1.0f;
    }
    if (_input.IsKeyHeld(SDL_SCANCODE_S) || _input.IsKeyHeld(SDL_SCANCODE_DOWN)) {
        y -= 1.0f;
    }
    // The hero walks along one axis at a time.
    if (x != 0.0f) {
        return {x, 0.0f};
    }
    return {0.0f, y};
}

bool KeyboardInputDetector::IsPressed(ButtonControllerType type) {
    // A quick tap can go down and up between two frames; it still plants, in the frame it came.
    return type == ButtonControllerType::Bomb &&
           (_input.IsKeyHeld(SDL_SCANCODE_SPACE) || _input.IsKeyPressed(SDL_SCANCODE_SPACE));
}

}  // namespace game
