/*
 * Shared last step from a node and an atlas sprite to a draw item. PlacementAt gathers the node's
 * world values, callers may adjust them, and MakeSpriteItem turns the result into size, pivot and
 * flips.
 */
#include "platform/engine/view/sprite_item.h"

#include <cmath>

namespace engine {

SpritePlacement PlacementAt(const Node& node) {
    const Vec3 position = node.WorldPosition();
    SpritePlacement placement;
    placement.position = {position.x, position.y};
    placement.scale = node.WorldScale();
    placement.tint = node.WorldTint();
    placement.depth = position.z;
    return placement;
}

DrawItem MakeSpriteItem(const ViewContext& /*view*/, DrawLayer layer, const SpriteRef& sprite,
                        const SpritePlacement& placement) {
    const SDL_Rect& source = sprite.sprite->source;
    const bool world = layer == DrawLayer::World;
    // A source 128 pixels wide at 64 pixels per tile and scale 0.5 is 1 unit wide in the world,
    // but 64 pixels wide on the UI layer.
    const float unitsPerPixel = world ? 1.0f / static_cast<float>(sprite.atlas->PixelsPerTile()) : 1.0f;
    const Vec2 size{static_cast<float>(source.w) * unitsPerPixel * std::abs(placement.scale.x),
                    static_cast<float>(source.h) * unitsPerPixel * std::abs(placement.scale.y)};
    // The size above drops the sign of the scale, so mirroring survives only in these flags.
    const bool flipX = placement.scale.x < 0.0f;
    const bool flipY = placement.scale.y < 0.0f;

    // Without a pivot, or for tiles, the anchor is the middle: mirroring and turning keep it there.
    const SDL_FPoint pivot =
        sprite.sprite->pivot && !placement.centred ? *sprite.sprite->pivot : SDL_FPoint{0.5f, 0.5f};
    DrawItem item = DrawItem::SpriteImage(sprite.atlas->Texture(), source, pivot, placement.position, size);
    item.depth = placement.depth;
    item.rotation = placement.rotation;
    item.tint = placement.tint;
    item.flipX = flipX;
    item.flipY = flipY;
    return item;
}

}  // namespace engine
