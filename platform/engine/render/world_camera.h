// The world camera: which part of the tile world the screen shows. World units are tiles and y grows
// upwards; the camera is orthographic, looking at `Center()` and showing `HalfHeight()` tiles above
// and below it. The visible width follows from the logical screen's aspect ratio.
#pragma once

#include "platform/engine/render/geometry.h"

namespace engine {

class WorldCamera {
  public:
    /// A camera over a logical screen of the given size in pixels, centred on (0, 0), half-height 5.
    explicit WorldCamera(Vec2 screenSize = {1280.0f, 720.0f});

    /// World point shown in the middle of the screen.
    Vec2 Center() const { return _center; }
    void SetCenter(Vec2 center) { _center = center; }

    /// Tiles visible from the centre to the top edge of the screen.
    float HalfHeight() const { return _halfHeight; }
    /// Throws std::invalid_argument("halfHeight") unless halfHeight > 0.
    void SetHalfHeight(float halfHeight);
    /// Tiles visible from the centre to the right edge of the screen.
    float HalfWidth() const;

    /// Logical screen size in pixels.
    Vec2 ScreenSize() const { return _screenSize; }
    /// Logical pixels per world unit.
    float PixelsPerUnit() const;

    /// Maps a world point to logical screen pixels (origin top-left, y down).
    Vec2 WorldToScreen(Vec2 world) const;
    /// Maps logical screen pixels back to a world point.
    Vec2 ScreenToWorld(Vec2 screen) const;

  private:
    Vec2 _screenSize;
    Vec2 _center{0.0f, 0.0f};
    float _halfHeight = 5.0f;
};

}  // namespace engine
