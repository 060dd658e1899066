// One thing to draw this frame: a texture region, a filled or outlined rectangle or circle, or a
// callback that draws by itself (sprites from atlases, text). Positions are centres: in world units
// (y up) on the World layer, in logical pixels (origin top-left, y down) on the UI and Overlay layers.
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "platform/engine/render/geometry.h"
#include "platform/engine/render/texture.h"

namespace engine {

/// Layers are drawn in this order, each one over the previous.
enum class DrawLayer { World, Ui, Overlay };

enum class DrawKind { Texture, FilledRect, OutlineRect, FilledCircle, OutlineCircle, Callback };

struct DrawItem {
    DrawKind kind = DrawKind::FilledRect;
    /// Texture items: the texture, and the region of it to draw (whole texture when empty).
    std::shared_ptr<Texture> texture;
    std::optional<SDL_Rect> source;
    /// Centre and full size of the destination; circles use size.x as the diameter.
    Vec2 center;
    Vec2 size;
    /// Degrees, counter-clockwise as seen on screen, about the centre.
    float rotation = 0.0f;
    /// Colour of shapes; colour and alpha modulation of textures.
    Color tint = Color::White();
    bool flipX = false;
    bool flipY = false;
    /// Outline thickness in logical pixels.
    float lineWidth = 1.0f;
    /// Larger depth is drawn first; equal depths keep the order they were submitted in.
    float depth = 0.0f;
    /// Callback items: draws in logical pixels on the renderer it is given.
    std::function<void(SDL_Renderer*)> draw;

    /// A texture (or a region of it) drawn into the destination centred at `center`.
    static DrawItem Image(std::shared_ptr<Texture> texture, Vec2 center, Vec2 size,
                          std::optional<SDL_Rect> source = std::nullopt) {
        DrawItem item;
        item.kind = DrawKind::Texture;
        item.texture = std::move(texture);
        item.source = source;
        item.center = center;
        item.size = size;
        return item;
    }
    /// A rectangle, filled or drawn as an outline.
    static DrawItem Rectangle(Vec2 center, Vec2 size, Color color, bool filled = true) {
        DrawItem item;
        item.kind = filled ? DrawKind::FilledRect : DrawKind::OutlineRect;
        item.center = center;
        item.size = size;
        item.tint = color;
        return item;
    }
    /// A circle, filled or drawn as a ring.
    static DrawItem Circle(Vec2 center, float radius, Color color, bool filled = true) {
        DrawItem item;
        item.kind = filled ? DrawKind::FilledCircle : DrawKind::OutlineCircle;
        item.center = center;
        item.size = {radius * 2.0f, radius * 2.0f};
        item.tint = color;
        return item;
    }
    /// An item that draws itself; `depth` still decides its place on its layer.
    static DrawItem Custom(std::function<void(SDL_Renderer*)> draw, float depth = 0.0f) {
        DrawItem item;
        item.kind = DrawKind::Callback;
        item.draw = std::move(draw);
        item.depth = depth;
        return item;
    }
};

}  // namespace engine
