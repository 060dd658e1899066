/*
 * Poses a skeleton and draws its parts as sprites inside a widget. The constructor starts the
 * style's animation when there is skeleton data, ShowPicture picks the skeleton's skin, and Draw
 * turns the pose into sprites for the UI layer. Nothing here advances the animation. Draw submits
 * nothing until ShowPicture has recorded a picture.
 */
#include "game/ui/skin/skin_portrait.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "platform/engine/log/platform_log.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/view/sprite_item.h"

namespace game {

SkinPortrait::SkinPortrait(engine::Node& node, const engine::ViewContext* view,
                           std::shared_ptr<const engine::SkeletonData> data, SkinPortraitStyle style)
    : Widget(node), _view(view), _style(std::move(style)) {
    if (data == nullptr) {
        return;
    }
    _animation.emplace(std::move(data));
    try {
        _animation->Play(_style.animation, true);
    } catch (const std::invalid_argument& error) {
        // The rest pose still shows the skin.
        engine::PlatformLog::Warning(std::string("Skin screen: ") + error.what());
    }
}

void SkinPortrait::ShowPicture(std::size_t index) {
    if (index >= _style.skins.size()) {
        throw std::out_of_range("index");
    }
    // Recorded before the skin is applied, so Picture() reports the new index even without an
    // animation or when SetSkin rejects the name. An index out of range has already thrown,
    // leaving the old picture.
    _picture = index;
    if (!_animation) {
        return;
    }
    try {
        _animation->SetSkin(_style.skins[index]);
    } catch (const std::invalid_argument& error) {
        engine::PlatformLog::Warning(std::string("Skin screen: ") + error.what());
    }
}

void SkinPortrait::Draw(engine::DrawQueue& queue) {
    if (_view == nullptr || !_animation || !_picture) {
        return;
    }
    const engine::WidgetPlacement placement = Placement();
    const float scale = placement.scale * _style.scale;
    const engine::Rect& rect = placement.rect;
    const engine::Vec2 origin{rect.x + rect.w * _style.originX, rect.y + rect.h * _style.originY};
    const engine::Color tint = GetNode().WorldTint();
    for (const engine::SkeletonDrawItem& part : _animation->Pose()) {
        const std::optional<engine::SpriteRef> sprite =
            _lookup.Find(_view->Sprites(), part.sprite, "SkinPortrait", GetNode().Name());
        // A part whose sprite is not found is skipped alone; the rest of the pose is still drawn.
        if (!sprite) {
            continue;
        }
        // Skeleton space counts tiles, y up; the canvas counts pixels, y down.
        const auto unit = static_cast<float>(sprite->atlas->PixelsPerTile()) * scale;
        engine::SpritePlacement at;
        at.position = {origin.x + part.x * unit, origin.y - part.y * unit};
        at.scale = {part.scaleX * scale, part.scaleY * scale};
        at.rotation = part.rotation;
        at.tint = tint * engine::Color{part.tint.r, part.tint.g, part.tint.b, part.tint.a};
        queue.Submit(engine::DrawLayer::Ui,
                     engine::MakeSpriteItem(*_view, engine::DrawLayer::Ui, *sprite, at));
    }
}

}  // namespace game
