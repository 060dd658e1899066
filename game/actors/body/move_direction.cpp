/*
 * Converts between the four move directions and vectors, angles and speeds, without keeping any
 * state. Angles are in degrees, counted from Right towards Up, and positive y is up. UnitVector is
 * the common source for both velocity functions, so ComputeAngle, ComputeSpeed and FromAngle must
 * be kept in step with its axes.
 */
#include "game/actors/body/move_direction.h"

#include <cmath>

namespace game {

namespace {

// Angles come from float arithmetic (atan2, accumulated rotations), so an exact comparison would
// turn 89.99999 into the fallback answer.
constexpr float kAngleTolerance = 0.001f;

bool IsNear(float angle, float target) {
    return std::fabs(angle - target) <= kAngleTolerance;
}

Vec2Int UnitVector(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Left:
            return {-1, 0};
        case MoveDirection::Right:
            return {1, 0};
        case MoveDirection::Up:
            return {0, 1};
        case MoveDirection::Down:
            return {0, -1};
    }
    // Reached only for a value outside the enumeration, which then gives no movement.
    return {0, 0};
}

}  // namespace

// The longer axis wins, so (-3, 2) gives Left. A tie goes to the vertical axis: (1, 1) gives Up,
// and a zero vector gives Down, so callers that need "no direction" must test for zero themselves.
MoveDirection MoveDirectionUtils::FromDirection(engine::Vec2 vector) {
    if (std::fabs(vector.x) > std::fabs(vector.y)) {
        return vector.x > 0.0f ? MoveDirection::Right : MoveDirection::Left;
    }
    return vector.y > 0.0f ? MoveDirection::Up : MoveDirection::Down;
}

MoveDirection MoveDirectionUtils::FromAngle(float angle) {
    // The remainder of an infinite angle is not a number, so such input is answered before the
    // arithmetic.
    if (!std::isfinite(angle)) {
        return MoveDirection::Right;
    }
    // fmod keeps the sign of its first argument, so a negative angle needs one more turn; exactly
    // 360 stays 360, which the test below treats like 0.
    float wrapped = std::fmod(angle, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // Examples: 450 wraps to 90 and gives Up; -90 becomes 270 and gives Down.
    if (IsNear(wrapped, 90.0f)) {
        return MoveDirection::Up;
    }
    if (IsNear(wrapped, 180.0f)) {
        return MoveDirection::Left;
    }
    if (IsNear(wrapped, 270.0f)) {
        return MoveDirection::Down;
    }
    // Takes 0 and 360 and also each angle that is not near a quarter turn, so 45 gives Right
    // rather than the nearest direction.
    return MoveDirection::Right;
}

float MoveDirectionUtils::ComputeAngle(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Left:
            return 180.0f;
        case MoveDirection::Right:
            return 0.0f;
        case MoveDirection::Up:
            return 90.0f;
        case MoveDirection::Down:
            return 270.0f;
    }
    return 0.0f;
}

MoveDirection MoveDirectionUtils::GetOpposite(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Left:
            return MoveDirection::Right;
        case MoveDirection::Right:
            return MoveDirection::Left;
        case MoveDirection::Up:
            return MoveDirection::Down;
        case MoveDirection::Down:
            return MoveDirection::Up;
    }
    return direction;
}

bool MoveDirectionUtils::IsVertical(MoveDirection direction) {
    return direction == MoveDirection::Up || direction == MoveDirection::Down;
}

engine::Vec2 MoveDirectionUtils::ComputeVelocity(MoveDirection direction, float speed) {
    const Vec2Int unit = UnitVector(direction);
    return {static_cast<float>(unit.x) * speed, static_cast<float>(unit.y) * speed};
}

Vec2Int MoveDirectionUtils::ComputeVelocityInt(MoveDirection direction, int32_t speed) {
    return UnitVector(direction) * speed;
}

// Gives the signed speed along the direction and ignores sideways movement: for Left, a velocity
// of (-3, 1) gives 3 and (2, 0) gives -2. It undoes ComputeVelocity for the same direction.
float MoveDirectionUtils::ComputeSpeed(MoveDirection direction, engine::Vec2 velocity) {
    switch (direction) {
        case MoveDirection::Left:
            return -velocity.x;
        case MoveDirection::Right:
            return velocity.x;
        case MoveDirection::Up:
            return velocity.y;
        case MoveDirection::Down:
            return -velocity.y;
    }
    return 0.0f;
}

}  // namespace game
