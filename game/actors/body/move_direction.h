// The four directions an actor moves in on the grid, and the conversions between directions,
// vectors and angles that the hero, the monsters and the bosses share.
#pragma once

#include <cstdint>

#include "game/level/vec2_int.h"
#include "platform/engine/render/geometry.h"

namespace game {

/// Grid axes: x grows to the right, y upwards; one tile is one unit.
enum class MoveDirection : int32_t {
    Left = 0,
    Right = 1,
    Up = 2,
    Down = 3,
};

/// Conversions on MoveDirection. A value outside the four (read from a bad file, say) never
/// fails: each operation says what it answers for one.
struct MoveDirectionUtils {
    /// The axis direction closest to `vector`: horizontal only when |x| > |y|, so a tie or the
    /// zero vector gives a vertical answer (Down for the zero vector).
    static MoveDirection FromDirection(engine::Vec2 vector);
    /// `angle` in degrees, wrapped into [0, 360]; within 0.001 of 0 or 360 gives Right, of 90 Up,
    /// of 180 Left, of 270 Down; every other angle gives Right.
    static MoveDirection FromAngle(float angle);
    /// Left 180, Right 0, Up 90, Down 270 degrees; any other value 0.
    static float ComputeAngle(MoveDirection direction);
    /// Left and Right swap, Up and Down swap; any other value is returned unchanged.
    static MoveDirection GetOpposite(MoveDirection direction);
    /// True for Up and Down.
    static bool IsVertical(MoveDirection direction);
    /// The direction's unit vector times `speed`; (0, 0) for any other value.
    static engine::Vec2 ComputeVelocity(MoveDirection direction, float speed);
    /// The same on whole numbers.
    static Vec2Int ComputeVelocityInt(MoveDirection direction, int32_t speed);
    /// The component of `velocity` along the direction (Left -x, Right x, Up y, Down -y); 0 for any
    /// other value.
    static float ComputeSpeed(MoveDirection direction, engine::Vec2 velocity);
};

}  // namespace game
