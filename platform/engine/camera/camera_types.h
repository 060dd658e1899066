#pragma once

// Small value types of the camera controller, in world units (tiles), y up.

#include <cmath>

namespace engine {

/// True for a finite value above zero, the only sizes, ratios and durations the camera accepts.
inline bool IsPositiveFinite(float value) {
    return std::isfinite(value) && value > 0.0f;
}

struct CameraVec2 {
    float x = 0.0f;
    float y = 0.0f;

    friend bool operator==(const CameraVec2&, const CameraVec2&) = default;
    friend CameraVec2 operator+(CameraVec2 a, CameraVec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend CameraVec2 operator-(CameraVec2 a, CameraVec2 b) { return {a.x - b.x, a.y - b.y}; }
};

/// An axis-aligned rectangle by its corners.
struct CameraRect {
    float minX = 0.0f;
    float minY = 0.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;

    friend bool operator==(const CameraRect&, const CameraRect&) = default;
};

}  // namespace engine
