// One thing to draw this frame: a texture region, a sprite of an atlas page, a filled or outlined
// rectangle or circle, or a callback that draws by itself (text). Every kind but the callback is
// plain data: queuing it allocates nothing, and two frames of equal items look the same, which is
// how a still screen is told from a moving one (see Renderer). Positions are centres: in world units
// (y up) on the World layer, in logical pixels (origin top-left, y down) on the UI and Overlay layers.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "platform/engine/render/geometry.h"
#include "platform/engine/render/texture.h"

namespace engine {

/// Layers are drawn in this order, each one over the previous.
enum class DrawLayer { World, Ui, Overlay };

enum class DrawKind { Texture, Sprite, FilledRect, OutlineRect, FilledCircle, OutlineCircle, Callback };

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
    /// Sprite items: the atlas page (owned by its atlas, which must outlive the frame), the region
    /// in `source`, and the anchor as fractions of the size from the top-left: `center` is where
    /// the anchor goes, and mirroring and turning keep it there.
    SDL_Texture* page = nullptr;
    SDL_FPoint pivot{0.5f, 0.5f};
    /// Callback items: draws in logical pixels on the renderer it is given.
    std::function<void(SDL_Renderer*)> draw;
    /// Callback items: whatever the callback needs kept alive until the item is gone. A callback
    /// that captures only plain pointers (into this) fits std::function without a heap block.
    std::shared_ptr<const void> keepAlive;
    /// Callback items: non-zero when the callback draws exactly the same picture for the same key
    /// and the same fields above (and world camera). A frame holding a callback without a key
    /// always counts as changed.
    std::uint64_t contentKey = 0;
    /// Callback items: the logical pixels of the canvas (whatever the layer) the callback draws
    /// within. Without it the callback may draw anywhere, so a frame that changes anything while
    /// it is queued is painted whole.
    std::optional<SDL_FRect> drawnArea;
    /// World items only: the item belongs to the still background of the world (a map's floor, a
    /// backdrop). The still items drawn before every other world item are painted once into a
    /// cached picture and reused while they, the camera and the background colour stay the same.
    bool still = false;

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
    /// The region `source` of an atlas page, its anchor `pivot` (fractions of the size from the
    /// top-left) placed at `anchor`, drawn `size` large (world units on the World layer).
    static DrawItem SpriteImage(SDL_Texture* page, const SDL_Rect& source, SDL_FPoint pivot, Vec2 anchor,
                                Vec2 size) {
        DrawItem item;
        item.kind = DrawKind::Sprite;
        item.page = page;
        item.source = source;
        item.pivot = pivot;
        item.center = anchor;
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
