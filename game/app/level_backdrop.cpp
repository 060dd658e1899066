#include "game/app/level_backdrop.h"

#include <algorithm>

#include "platform/engine/view/sprite_item.h"

namespace game {

namespace {

// A little wider than the screen: the camera may still move between this draw pass and painting.
constexpr float kCoverMargin = 1.05f;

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
    const engine::WorldCamera& camera = _view.Camera();
    const float unitsPerPixel = 1.0f / static_cast<float>(sprite->atlas->PixelsPerTile());
    const float width = static_cast<float>(sprite->sprite->source.w) * unitsPerPixel;
    const float height = static_cast<float>(sprite->sprite->source.h) * unitsPerPixel;
    if (width <= 0.0f || height <= 0.0f) {
        return;
    }
    // Cover the view, keeping the picture's proportions.
    const float scale =
        kCoverMargin * std::max(2.0f * camera.HalfWidth() / width, 2.0f * camera.HalfHeight() / height);
    engine::SpritePlacement placement;
    placement.position = camera.Center();
    placement.scale = {scale, scale};
    placement.depth = kDepth;
    placement.centred = true;
    queue.Submit(engine::DrawLayer::World,
                 engine::MakeSpriteItem(_view, engine::DrawLayer::World, *sprite, placement));
}

}  // namespace game
