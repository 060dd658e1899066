// Turns one sprite of the atlases into a draw item: where its anchor goes, how it is scaled,
// mirrored, turned and tinted, and at which depth. Every sprite-drawing behaviour goes through here,
// so world and screen-space sprites follow one set of rules.
#pragma once

#include "platform/engine/render/draw_item.h"
#include "platform/engine/render/geometry.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/sprites/sprite_library.h"
#include "platform/engine/view/view_context.h"

namespace engine {

struct SpritePlacement {
    /// Where the sprite's anchor (its pivot, or its centre without one) goes: world units on the
    /// World layer, logical pixels on the UI and Overlay layers.
    Vec2 position;
    /// Multiplies the sprite's own size; a negative factor mirrors it on that axis.
    Vec2 scale{1.0f, 1.0f};
    /// Degrees, counter-clockwise as seen on screen, about the anchor.
    float rotation = 0.0f;
    Color tint = Color::White();
    float depth = 0.0f;
    /// Anchors at the sprite's centre even when it has a pivot: tiles turn about their middle.
    bool centred = false;
};

/// A sprite drawn at `node`: its world position, world scale, world tint and world z as depth.
SpritePlacement PlacementAt(const Node& node);

/// An item that draws `sprite` as placed. The sprite's own size is its pixel size on the UI and
/// Overlay layers (one sprite pixel to one logical pixel) and its pixel size over the atlas' pixels
/// per tile on the World layer. The item also describes what it draws, for tests and tools: center is
/// the anchor, size the drawn size (never negative), flipX / flipY the mirroring, and rotation, tint
/// and depth as placed. A World item is placed through the renderer's world camera when painted;
/// the atlas must still exist then.
DrawItem MakeSpriteItem(const ViewContext& view, DrawLayer layer, const SpriteRef& sprite,
                        const SpritePlacement& placement);

}  // namespace engine
