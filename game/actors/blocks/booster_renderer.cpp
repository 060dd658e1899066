/*
 * Ties one sprite picture to a scene node and shows or hides it through the node's active flag, so
 * no second visibility state is kept.
 */
#include "game/actors/blocks/booster_renderer.h"

#include "platform/engine/scene/node.h"
#include "platform/engine/view/sprite_renderer.h"

namespace game {

BoosterRenderer::BoosterRenderer(engine::Node& node, const engine::ViewContext* view, std::string sprite)
    : engine::Behaviour(node), _sprite(std::move(sprite)) {
    SetReceivesUpdates(false);
    if (view != nullptr) {
        // The member is passed because the parameter has already been moved from.
        node.AddBehaviour<engine::SpriteRenderer>(*view, _sprite);
    }
}

bool BoosterRenderer::IsVisible() const {
    return GetNode().IsActiveSelf();
}

void BoosterRenderer::SetIsVisible(bool visible) {
    GetNode().SetActive(visible);
}

}  // namespace game
