#include "game/app/level_backdrop.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include "platform/engine/view/sprite_item.h"

namespace game {

namespace {

// A hair wider than the view, so rounding to pixels never leaves a seam at an edge.
constexpr float kCoverMargin = 1.01f;

// Centred on the camera and scaled, keeping the picture's proportions, to cover all it shows.
engine::SpritePlacement CoverPlacement(const engine::WorldCamera& camera, float width, float height) {
    const float scale =
        kCoverMargin * std::max(2.0f * camera.HalfWidth() / width, 2.0f * camera.HalfHeight() / height);
    engine::SpritePlacement placement;
    placement.position = camera.Center();
    placement.scale = {scale, scale};
    placement.depth = LevelBackdrop::kDepth;
    placement.centred = true;
    return placement;
}

}  // namespace

LevelBackdrop::LevelBackdrop(engine::Node& node, const engine::ViewContext& view, std::string spriteName)
    : Behaviour(node), _view(view), _spriteName(std::move(spriteName)) {
    SetReceivesUpdates(false);
}

void LevelBackdrop::Draw(engine::DrawQueue& queue) {
    if (_spriteName.empty()) {
        return;
    }
    const std::optional<engine::SpriteRef> sprite =
        _lookup.Find(_view.Sprites(), _spriteName, "LevelBackdrop", GetNode().Name());
    if (!sprite) {
        return;
    }
    const float unitsPerPixel = 1.0f / static_cast<float>(sprite->atlas->PixelsPerTile());
    const float width = static_cast<float>(sprite->sprite->source.w) * unitsPerPixel;
    const float height = static_cast<float>(sprite->sprite->source.h) * unitsPerPixel;
    if (width <= 0.0f || height <= 0.0f) {
        return;
    }
    // Placed when the frame is painted, from the camera as it is then, like everything else of the
    // world: the camera binding copies the level's camera in later in this draw pass, and a picture
    // placed now would sit where the camera was before (on a level's first frame, nowhere near).
    if (!_cover || _cover->picture.sprite != sprite->sprite || _cover->picture.atlas != sprite->atlas) {
        // Made again only when the picture changes; the item keeps it alive, so the callback holds
        // one pointer and queuing it allocates nothing.
        _cover = std::make_shared<const Cover>(Cover{_view, *sprite, width, height});
    }
    const Cover* cover = _cover.get();
    engine::DrawItem item = engine::DrawItem::Custom(
        [cover](SDL_Renderer* renderer) {
            const engine::SpritePlacement placement =
                CoverPlacement(cover->view.Camera(), cover->width, cover->height);
            engine::DrawQueue::DrawOne(
                renderer,
                engine::MakeSpriteItem(cover->view, engine::DrawLayer::World, cover->picture, placement),
                &cover->view.Camera());
        },
        kDepth);
    item.keepAlive = _cover;
    const engine::SpriteRef picture = cover->picture;
    // The picture follows from the sprite and the camera alone, which the renderer compares itself.
    item.contentKey = reinterpret_cast<std::uintptr_t>(picture.sprite);
    item.still = true;
    // No place of its own: where it lands follows the camera, which the renderer compares itself.
    // A centre taken from the camera here would be the one before this pass binds it, a frame
    // behind, and would make the still world look changed (and repaint whole) on the frame after
    // every camera move.
    item.center = {};
    item.size = {width, height};
    queue.Submit(engine::DrawLayer::World, std::move(item));
}

}  // namespace game
