/*
 * Converts between tiles and logical pixels with one scale for both axes, derived from the
 * half-height and screen height. The constructor and setter admit only positive sizes, which keeps
 * the divisions here defined.
 */
#include "platform/engine/render/world_camera.h"

#include <stdexcept>

namespace engine {

WorldCamera::WorldCamera(Vec2 screenSize) : _screenSize(screenSize) {
    if (!(screenSize.x > 0.0f) || !(screenSize.y > 0.0f)) {
        throw std::invalid_argument("screenSize");
    }
}

void WorldCamera::SetHalfHeight(float halfHeight) {
    // The negated test also refuses NaN, which would silently blank the whole world.
    if (!(halfHeight > 0.0f)) {
        throw std::invalid_argument("halfHeight");
    }
    _halfHeight = halfHeight;
}

float WorldCamera::HalfWidth() const {
    return _halfHeight * _screenSize.x / _screenSize.y;
}

float WorldCamera::PixelsPerUnit() const {
    return _screenSize.y * 0.5f / _halfHeight;
}

Vec2 WorldCamera::WorldToScreen(Vec2 world) const {
    const float ppu = PixelsPerUnit();
    // With the defaults the scale is 720 * 0.5 / 5 = 72, so world (1, 1) lands on (712, 288); y is
    // subtracted because it flips.
    return {_screenSize.x * 0.5f + (world.x - _center.x) * ppu,
            _screenSize.y * 0.5f - (world.y - _center.y) * ppu};
}

Vec2 WorldCamera::ScreenToWorld(Vec2 screen) const {
    const float ppu = PixelsPerUnit();
    return {_center.x + (screen.x - _screenSize.x * 0.5f) / ppu,
            _center.y - (screen.y - _screenSize.y * 0.5f) / ppu};
}

}  // namespace engine
