// The game's name drawn in chunky block letters, for the screens that show it before the real art
// and fonts are in: the splash picture and the stand-in menu.
#pragma once

#include "platform/engine/render/draw_queue.h"
#include "platform/engine/render/geometry.h"

namespace game {

/// Draws "BOOMGRID" on the UI layer.
class TitleArt {
  public:
    /// Draws the name centred on `center` (logical pixels) with letter blocks of `cell` pixels,
    /// a dark shadow under the gold face, at the given opacity (0..1).
    static void Draw(engine::DrawQueue& queue, engine::Vec2 center, float cell, float opacity = 1.0f);

    /// Width and height the name takes at that block size.
    static engine::Vec2 Size(float cell);
};

}  // namespace game
