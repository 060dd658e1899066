// The hero page of the skin screen: seven cards, position k showing CharacterSkin value k (Zoro
// first, Barnaby last), each with the hero standing in that skin.
#pragma once

#include <array>

#include "game/services/character_skin.h"
#include "game/services/hero_skin_manager.h"
#include "game/ui/skin/skin_layer.h"
#include "game/ui/skin/skin_portrait.h"

namespace game {

struct SkinHeroLayerTraits {
    using Skin = CharacterSkin;
    using Service = IHeroSkinManager;
    static constexpr std::array CardSkins{
        CharacterSkin::Zoro,   CharacterSkin::Helmer, CharacterSkin::Serena, CharacterSkin::Artemis,
        CharacterSkin::Louisa, CharacterSkin::Oriana, CharacterSkin::Barnaby};
    /// The hero facing the player, one picture per skin in the service's listing order.
    static SkinPortraitStyle PortraitStyle();
};

class SkinHeroLayer : public SkinLayer<SkinHeroLayerTraits> {
  public:
    static constexpr std::string_view Name = "SkinHeroLayer";
    using SkinLayer::SkinLayer;
};

}  // namespace game
