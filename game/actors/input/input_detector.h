// One source of the player's intent (keyboard, touch controls, gamepad, or a combination): which
// way to walk and which action buttons are pressed. The controller reads one detector per step.
#pragma once

#include "game/actors/input/button_controller_type.h"
#include "platform/engine/render/geometry.h"

namespace game {

class IInputDetector {
  public:
    virtual ~IInputDetector() = default;

    /// The movement input this step: (0, 0) or an axis vector of length 1.
    virtual engine::Vec2 GetDirection() = 0;
    /// Whether the action `type` is asked for this step. Detectors whose buttons remember a tap
    /// consume it here, so ask once per step.
    virtual bool IsPressed(ButtonControllerType type) = 0;
    /// Whether the button of the ability `type` (not Bomb) is down now, on detectors that count an
    /// ability once per push of a button (keys, pad buttons); false on the others (taps, the bot).
    /// A combination of devices reads it to count one push when one ability is held on several.
    virtual bool IsHeld(ButtonControllerType /*type*/) const { return false; }
};

}  // namespace game
