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
};

}  // namespace game
