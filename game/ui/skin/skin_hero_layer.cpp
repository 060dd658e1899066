/*
 * Builds the hero cards' portrait style: the enum value picks the name from kSkinNames, while the
 * position in AllSkins sets the picture's index.
 */
#include "game/ui/skin/skin_hero_layer.h"

#include <string>

#include "game/actors/hero/character_renderer.h"

namespace game {

SkinPortraitStyle SkinHeroLayerTraits::PortraitStyle() {
    SkinPortraitStyle style{.animation = "idle down", .scale = 1.6f, .originX = 0.5f, .originY = 0.6f};
    for (const CharacterSkin skin : HeroSkinTraits::AllSkins) {
        style.skins.emplace_back(CharacterRenderer::kSkinNames[static_cast<int32_t>(skin)]);
    }
    return style;
}

}  // namespace game
