// The services a level uses (audio, progression, shop boosters, hero and bomb skins), resolved once
// when the level is assembled, and the shape of the factory through which the hero's room makes the
// level's character manager from them.
#pragma once

#include <functional>
#include <memory>

#include "framework/core/audio_manager.h"
#include "platform/engine/scene/node.h"

namespace game {

class IBombSkinManager;
class ICharacterManager;
class IHeroSkinManager;
class ILevelManager;
class ILevelService;
class IShopBoosterManager;

/// The services a level uses, resolved once when it is assembled.
struct LevelServices {
    std::shared_ptr<brenvik::IAudioManager> AudioManager;
    std::shared_ptr<ILevelService> LevelService;
    std::shared_ptr<IShopBoosterManager> ShopBoosterManager;
    std::shared_ptr<IHeroSkinManager> HeroSkinManager;
    std::shared_ptr<IBombSkinManager> BombSkinManager;

    /// Every one of them from the service registry (fails as ServiceLocator::Resolve does).
    static LevelServices Resolve();
};

/// Makes the character manager over the level and its render layer. The skins it draws the hero and
/// bombs in are set by whoever builds the level, from the skin services.
using CharacterManagerFactory = std::function<std::shared_ptr<ICharacterManager>(
    ILevelManager& levelManager, engine::Node& renderLayer, const LevelServices& services)>;

}  // namespace game
