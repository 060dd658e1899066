// Desktop keys for the hero's abilities, next to the walking and planting keys: 1 raises the
// shield, 2 turns on the bomb pass, 3 the soft-block pass (the gamepad's B, X and Y). Each counts
// once per press, so holding a key does not spend a booster every step. It gives no direction.
#pragma once

#include "game/actors/input/input_detector.h"
#include "game/actors/input/press_edges.h"

namespace engine {
class InputState;
}

namespace game {

class KeyboardAbilityInputDetector : public IInputDetector {
  public:
    /// Reads `input`, which must outlive the detector.
    explicit KeyboardAbilityInputDetector(const engine::InputState& input);

    /// Always (0, 0): the walking keys are the keyboard detector's.
    engine::Vec2 GetDirection() override { return {0.0f, 0.0f}; }
    /// Shield, ThroughBomb and ThroughSoftBlock on the first read after their key (top row or
    /// keypad) went down; never Bomb.
    bool IsPressed(ButtonControllerType type) override;
    /// Whether the key of that ability is down (or was tapped this frame).
    bool IsHeld(ButtonControllerType type) const override;

  private:
    const engine::InputState& _input;
    PressEdges _edges;
};

}  // namespace game
