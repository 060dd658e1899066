// An analogue movement source, such as the on-screen joystick, read by the touch detector.
#pragma once

#include "platform/engine/render/geometry.h"

namespace game {

class IMoveController {
  public:
    virtual ~IMoveController() = default;

    /// The current 2-D deflection (any length; (0, 0) when idle).
    virtual engine::Vec2 Direction() const = 0;
};

}  // namespace game
