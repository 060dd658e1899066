// A game controller for the hero: the d-pad or the left stick walk, A plants bombs (held, like the
// space bar), B raises the shield, X turns on the bomb pass and Y the soft-block pass.
#pragma once

#include "game/actors/input/input_detector.h"
#include "game/actors/input/press_edges.h"

namespace engine {
class InputState;
}

namespace game {

class GamepadInputDetector : public IInputDetector {
  public:
    /// Reads every connected pad of `input`, which must outlive the detector.
    explicit GamepadInputDetector(const engine::InputState& input);

    /// The d-pad as the keyboard reads its keys (horizontal wins, opposites cancel); while the
    /// d-pad is idle, the left stick (dead zone applied by the input state) snapped to its larger
    /// axis, a tie going horizontal.
    engine::Vec2 GetDirection() override;
    /// Bomb while A is held, on every step. Shield (B), ThroughBomb (X) and ThroughSoftBlock (Y)
    /// count once per press: true on the first read that finds the button down after a read that
    /// found it up, so holding the button does not spend a booster every step.
    bool IsPressed(ButtonControllerType type) override;
    /// Whether B, X or Y (for Shield, ThroughBomb, ThroughSoftBlock) is down or was pressed this
    /// frame; false for Bomb.
    bool IsHeld(ButtonControllerType type) const override;

  private:
    bool Down(int button) const;

    const engine::InputState& _input;
    PressEdges _edges;
};

}  // namespace game
