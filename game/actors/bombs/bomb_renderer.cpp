/*
 * Plays a bomb's skeleton animation and keeps its skin. The constructor attaches a drawn skeleton
 * when there is a view and otherwise owns a player of its own, and both are reached through the
 * same animation helper. Restart begins the normal loop, and SetRemainingFuse changes it for the
 * hurry loop once per restart.
 */
#include "game/actors/bombs/bomb_renderer.h"

#include <array>
#include <stdexcept>

#include "platform/engine/scene/node.h"
#include "platform/engine/view/skeleton_renderer.h"
#include "platform/engine/view/view_context.h"

namespace game {

namespace {

// Indexed by the BombSkin value, so the order must match the enum: Duck is 3 and gives "Bomb Vit".
constexpr std::array<std::string_view, 8> kSkinNames = {
    "Bomb Basic", "Bomb DauLau", "Bomb Tim", "Bomb Vit", "Bomb Heo", "Bomb Ice", "Bomb Rainbow", "Bomb Ech",
};

}  // namespace

std::string_view BombRenderer::SkinName(BombSkin skin) {
    const auto index = static_cast<int32_t>(skin);
    if (index < 0 || index >= static_cast<int32_t>(kSkinNames.size())) {
        throw std::out_of_range("skin");
    }
    return kSkinNames[static_cast<std::size_t>(index)];
}

BombRenderer::BombRenderer(engine::Node& node, const engine::ViewContext* view,
                           const std::shared_ptr<const engine::SkeletonData>& data)
    : engine::Behaviour(node) {
    SetReceivesUpdates(false);
    if (data == nullptr) {
        return;
    }
    _hasHurry = data->FindAnimation(kHurryAnimation) != nullptr;
    if (view != nullptr) {
        _animation = AnimationHelper(node.AddBehaviour<engine::SkeletonRenderer>(*view, data).Animation());
    } else {
        _headlessPlayer = std::make_unique<engine::SkeletonAnimation>(data);
        _animation = AnimationHelper(*_headlessPlayer);
    }
    _animation.SetSkin(SkinName(_skin));
}

void BombRenderer::SetSkin(BombSkin skin) {
    // Looked up before anything is stored: a value out of range throws here and leaves the old
    // skin in place.
    const std::string_view name = SkinName(skin);
    _skin = skin;
    _animation.SetSkin(name);
}

void BombRenderer::Restart() {
    _hurrying = false;
    _animation.Play(kAnimation, true);
}

void BombRenderer::SetRemainingFuse(float seconds) {
    // The flag lets repeated calls through without starting the hurry loop again: 0.7 does
    // nothing, 0.6 switches, 0.5 does nothing.
    if (!_hurrying && _hasHurry && seconds <= kHurrySeconds) {
        _hurrying = true;
        _animation.Play(kHurryAnimation, true);
    }
}

}  // namespace game
