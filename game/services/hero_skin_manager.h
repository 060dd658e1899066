// The hero skin service: the hero skins the player owns and the one the hero wears, under
// "skin_data". A new player owns and wears Zoro.
#pragma once

#include <array>
#include <string_view>
#include <tuple>
#include <vector>

#include "game/services/character_skin.h"
#include "game/services/skin_manager.h"

namespace game {

/// The hero skin service interface.
class IHeroSkinManager : public ISkinManager<CharacterSkin> {
  public:
    static constexpr std::string_view ServiceName = "IHeroSkinManager";
};

/// The saved record of the hero skin service.
struct HeroSkinData {
    CharacterSkin currentCharacterSkin = CharacterSkin::Zoro;
    std::vector<CharacterSkin> ownedSkins{CharacterSkin::Zoro};
    static constexpr auto Fields = std::tuple{
        brenvik::Field{"currentCharacterSkin", &HeroSkinData::currentCharacterSkin},
        brenvik::Field{"ownedSkins", &HeroSkinData::ownedSkins},
    };
};

struct HeroSkinTraits {
    using Interface = IHeroSkinManager;
    using Skin = CharacterSkin;
    using Data = HeroSkinData;
    static constexpr auto Current = &HeroSkinData::currentCharacterSkin;
    static constexpr auto Owned = &HeroSkinData::ownedSkins;
    static constexpr std::string_view DataKey = "skin_data";
    static constexpr std::string_view ValueName = "characterSkin";
    static constexpr std::array AllSkins{CharacterSkin::Zoro,    CharacterSkin::Helmer, CharacterSkin::Serena,
                                         CharacterSkin::Artemis, CharacterSkin::Louisa, CharacterSkin::Oriana,
                                         CharacterSkin::Barnaby};
    static Config Catalogue() { return SkinHelper::GetHeroSkinConfig(); }
};

/// The game's hero skin service.
class DefaultHeroSkinManager : public SkinManager<HeroSkinTraits> {
  public:
    using Data = HeroSkinData;
    using SkinManager::SkinManager;
};

}  // namespace game
