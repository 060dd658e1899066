// The bomb skin service: the bomb skins the player owns and the one the hero's bombs wear, under
// "skin_bomb_data". A new player owns and wears Default.
#pragma once

#include <array>
#include <string_view>
#include <tuple>
#include <vector>

#include "game/services/bomb_skin.h"
#include "game/services/skin_manager.h"

namespace game {

/// The bomb skin service interface.
class IBombSkinManager : public ISkinManager<BombSkin> {
  public:
    static constexpr std::string_view ServiceName = "IBombSkinManager";
};

/// The saved record of the bomb skin service.
struct BombSkinData {
    BombSkin currentBombSkin = BombSkin::Default;
    std::vector<BombSkin> ownedSkins{BombSkin::Default};
    static constexpr auto Fields = std::tuple{
        brenvik::Field{"currentBombSkin", &BombSkinData::currentBombSkin},
        brenvik::Field{"ownedSkins", &BombSkinData::ownedSkins},
    };
};

struct BombSkinTraits {
    using Interface = IBombSkinManager;
    using Skin = BombSkin;
    using Data = BombSkinData;
    static constexpr auto Current = &BombSkinData::currentBombSkin;
    static constexpr auto Owned = &BombSkinData::ownedSkins;
    static constexpr std::string_view DataKey = "skin_bomb_data";
    static constexpr std::string_view ValueName = "bombSkin";
    /// Not the catalogue's order.
    static constexpr std::array AllSkins{BombSkin::Default, BombSkin::Skull,  BombSkin::Purple,
                                         BombSkin::Duck,    BombSkin::Pig,    BombSkin::Frog,
                                         BombSkin::Blue,    BombSkin::Rainbow};
    static Config Catalogue() { return SkinHelper::GetBombSkinConfig(); }
};

/// The game's bomb skin service.
class DefaultBombSkinManager : public SkinManager<BombSkinTraits> {
  public:
    using Data = BombSkinData;
    using SkinManager::SkinManager;
};

}  // namespace game
