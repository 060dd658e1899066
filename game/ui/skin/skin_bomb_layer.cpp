/*
 * Builds the bomb cards' portrait style with one skin name per entry of AllSkins, so a picture's
 * index is the skin's position in that list.
 */
#include "game/ui/skin/skin_bomb_layer.h"

#include <string>

#include "game/actors/bombs/bomb_renderer.h"

namespace game {

SkinPortraitStyle SkinBombLayerTraits::PortraitStyle() {
    SkinPortraitStyle style{
        .animation = std::string(BombRenderer::kAnimation), .scale = 1.5f, .originX = 0.5f, .originY = 0.62f};
    for (const BombSkin skin : BombSkinTraits::AllSkins) {
        style.skins.emplace_back(BombRenderer::SkinName(skin));
    }
    return style;
}

}  // namespace game
