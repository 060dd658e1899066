#pragma once

// A hook in the camera's movement: each frame the controller proposes a move and every registered
// adjuster, in order of its ordering value, may change it (keep the camera inside a level, stop it
// at a door, ...).

#include "platform/engine/camera/camera_types.h"

namespace engine {

class ICameraPositionAdjuster {
  public:
    virtual ~ICameraPositionAdjuster() = default;

    /// Given the camera's position before the move and the move proposed so far, returns the move
    /// to make instead. dt is the frame's seconds (0 when the camera jumps).
    virtual CameraVec2 AdjustMove(float dt, CameraVec2 position, CameraVec2 move) = 0;
};

}  // namespace engine
