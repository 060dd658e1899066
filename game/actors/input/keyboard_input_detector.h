// Desktop keys for the hero: A/D/W/S or the arrow keys walk, the space bar plants bombs. The
// abilities are on the number keys (KeyboardAbilityInputDetector), the on-screen buttons and the
// gamepad.
#pragma once

#include "game/actors/input/input_detector.h"

namespace engine {
class InputState;
}

namespace game {

class KeyboardInputDetector : public IInputDetector {
  public:
    /// Reads `input`, which must outlive the detector.
    explicit KeyboardInputDetector(const engine::InputState& input);

    /// Horizontal keys win over vertical ones, and opposite keys cancel: A+D+W gives (0, 1).
    engine::Vec2 GetDirection() override;
    /// Bomb while the space bar is held (every step, so holding it plants along the way), and in
    /// the frame of a tap too short to be held at any frame; false for every other type.
    bool IsPressed(ButtonControllerType type) override;

  private:
    const engine::InputState& _input;
};

}  // namespace game
