// The bomb page of the skin screen: eight cards showing Default, Skull, Purple, Duck, Pig, Frog, Blue
// and Rainbow (the bomb service's listing order, not the order of its catalogue), each with a bomb
// in that skin.
#pragma once

#include <array>

#include "game/services/bomb_skin.h"
#include "game/services/bomb_skin_manager.h"
#include "game/ui/skin/skin_layer.h"
#include "game/ui/skin/skin_portrait.h"

namespace game {

struct SkinBombLayerTraits {
    using Skin = BombSkin;
    using Service = IBombSkinManager;
    static constexpr std::array CardSkins{BombSkin::Default, BombSkin::Skull,  BombSkin::Purple,
                                          BombSkin::Duck,    BombSkin::Pig,    BombSkin::Frog,
                                          BombSkin::Blue,    BombSkin::Rainbow};
    /// A bomb at rest, one picture per skin in the service's listing order.
    static SkinPortraitStyle PortraitStyle();
};

class SkinBombLayer : public SkinLayer<SkinBombLayerTraits> {
  public:
    static constexpr std::string_view Name = "SkinBombLayer";
    using SkinLayer::SkinLayer;
};

}  // namespace game
