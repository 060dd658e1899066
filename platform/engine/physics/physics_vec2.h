// The 2-D vector the physics speaks in: one unit is one tile, x grows to the right, y upwards.
#pragma once

#include <cmath>

namespace engine {

/// A position, offset, size or velocity in tiles (or tiles per second).
struct PhysicsVec2 {
    float x = 0.0f;
    float y = 0.0f;

    friend bool operator==(const PhysicsVec2&, const PhysicsVec2&) = default;
    friend PhysicsVec2 operator+(PhysicsVec2 a, PhysicsVec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend PhysicsVec2 operator-(PhysicsVec2 a, PhysicsVec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend PhysicsVec2 operator*(PhysicsVec2 v, float s) { return {v.x * s, v.y * s}; }
};

/// True when both coordinates are finite: the physics refuses anything else.
inline bool IsFinite(PhysicsVec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace engine
