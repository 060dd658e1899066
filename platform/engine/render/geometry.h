// Small value types shared by drawing, the scene graph and input: 2-D and 3-D float vectors, a
// float rectangle and an RGBA colour with components from 0 to 1.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

/// A 2-D float vector (world units, logical pixels or stick axes, depending on the user).
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    friend bool operator==(const Vec2&, const Vec2&) = default;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
};

/// A 3-D float vector; in the scene graph z is the drawing depth.
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    friend bool operator==(const Vec3&, const Vec3&) = default;
};

/// An axis-aligned float rectangle given by its top-left corner and size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// An RGBA colour, each component from 0 to 1; alpha 0 is fully transparent.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    /// Opaque white, the neutral tint.
    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    /// A colour from 8-bit components.
    static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    /// Component-wise product, the way tints combine down the scene graph.
    friend Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
    friend bool operator==(const Color&, const Color&) = default;
};

/// Converts a 0..1 colour component to a byte, clamping values outside the range.
inline std::uint8_t ColorByte(float component) {
    if (!(component > 0.0f)) {
        return 0;
    }
    if (component >= 1.0f) {
        return 255;
    }
    return static_cast<std::uint8_t>(std::lround(component * 255.0f));
}

}  // namespace engine
