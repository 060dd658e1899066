#include "platform/engine/view/sprite_item.h"

#include <SDL.h>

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

DrawItem MakeSpriteItem(const ViewContext& view, DrawLayer layer, const SpriteRef& sprite,
                        const SpritePlacement& placement) {
    const SDL_Rect& source = sprite.sprite->source;
    const bool world = layer == DrawLayer::World;
    const float unitsPerPixel = world ? 1.0f / static_cast<float>(sprite.atlas->PixelsPerTile()) : 1.0f;
    const Vec2 size{static_cast<float>(source.w) * unitsPerPixel * std::abs(placement.scale.x),
                    static_cast<float>(source.h) * unitsPerPixel * std::abs(placement.scale.y)};
    const bool flipX = placement.scale.x < 0.0f;
    const bool flipY = placement.scale.y < 0.0f;

    const SpriteAtlas* atlas = sprite.atlas;
    const Sprite* picture = sprite.sprite;
    const WorldCamera* camera = world ? &view.Camera() : nullptr;
    const Vec2 anchor = placement.position;
    const float rotation = placement.rotation;
    const bool centred = placement.centred;
    const SDL_Color tint{ColorByte(placement.tint.r), ColorByte(placement.tint.g),
                         ColorByte(placement.tint.b), ColorByte(placement.tint.a)};

    DrawItem item = DrawItem::Custom(
        [atlas, picture, camera, anchor, size, rotation, centred, tint, flipX,
         flipY](SDL_Renderer* renderer) {
            if (tint.a == 0 || size.x <= 0.0f || size.y <= 0.0f) {
                return;
            }
            const Vec2 at = camera != nullptr ? camera->WorldToScreen(anchor) : anchor;
            const float pixels = camera != nullptr ? camera->PixelsPerUnit() : 1.0f;
            const float width = size.x * pixels;
            const float height = size.y * pixels;
            SpriteDrawOptions options;
            options.tint = tint;
            options.flipX = flipX;
            options.flipY = flipY;
            // Our angles turn counter-clockwise on screen, SDL's clockwise.
            options.angle = -rotation;
            if (!picture->pivot) {
                const SDL_FRect dest{at.x - width * 0.5f, at.y - height * 0.5f, width, height};
                DrawSprite(renderer, *atlas, *picture, dest, options);
            } else if (centred) {
                // DrawSprite mirrors and turns about the pivot; a copy without one turns about the middle.
                Sprite middle = *picture;
                middle.pivot.reset();
                const SDL_FRect dest{at.x - width * 0.5f, at.y - height * 0.5f, width, height};
                DrawSprite(renderer, *atlas, middle, dest, options);
            } else {
                const SDL_FPoint pivot = *picture->pivot;
                const SDL_FRect dest{at.x - pivot.x * width, at.y - pivot.y * height, width, height};
                DrawSprite(renderer, *atlas, *picture, dest, options);
            }
        },
        placement.depth);
    item.center = anchor;
    item.size = size;
    item.rotation = rotation;
    item.tint = placement.tint;
    item.flipX = flipX;
    item.flipY = flipY;
    return item;
}

}  // namespace engine
