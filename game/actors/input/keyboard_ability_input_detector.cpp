/*
 * Reports an ability once per key push. IsHeld samples the keys without changing anything, and
 * IsPressed passes that sample to _edges, whose record for the ability decides whether the push is
 * new. Neither method answers for Bomb.
 */
#include "game/actors/input/keyboard_ability_input_detector.h"

#include "platform/engine/input/input_state.h"

namespace game {

KeyboardAbilityInputDetector::KeyboardAbilityInputDetector(const engine::InputState& input) : _input(input) {}

bool KeyboardAbilityInputDetector::IsPressed(ButtonControllerType type) {
    switch (type) {
        case ButtonControllerType::Bomb:
            return false;
        case ButtonControllerType::Shield:
        case ButtonControllerType::ThroughBomb:
        case ButtonControllerType::ThroughSoftBlock:
            // Successive reads that find the key up, down, down, up, down return false, true,
            // false, false, true. Rolling from the top-row key to its keypad twin without a gap
            // stays one push, since IsHeld merges them.
            return _edges.Consume(type, IsHeld(type));
    }
    return false;
}

bool KeyboardAbilityInputDetector::IsHeld(ButtonControllerType type) const {
    const auto held = [this](SDL_Scancode key, SDL_Scancode keypad) {
        // A tap that went down and up within one frame counts as down for that frame.
        return _input.IsKeyHeld(key) || _input.IsKeyPressed(key) || _input.IsKeyHeld(keypad) ||
               _input.IsKeyPressed(keypad);
    };
    switch (type) {
        case ButtonControllerType::Bomb:
            return false;
        case ButtonControllerType::Shield:
            return held(SDL_SCANCODE_1, SDL_SCANCODE_KP_1);
        case ButtonControllerType::ThroughBomb:
            return held(SDL_SCANCODE_2, SDL_SCANCODE_KP_2);
        case ButtonControllerType::ThroughSoftBlock:
            return held(SDL_SCANCODE_3, SDL_SCANCODE_KP_3);
    }
    return false;
}

}  // namespace game
