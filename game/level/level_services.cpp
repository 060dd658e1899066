/*
 * Collects the services a level needs from the service registry into one struct of shared
 * pointers.
 */
#include "game/level/level_services.h"

#include "framework/core/service_locator.h"
#include "game/services/bomb_skin_manager.h"
#include "game/services/hero_skin_manager.h"
#include "game/services/level_service.h"
#include "game/services/shop_booster_manager.h"

namespace game {

LevelServices LevelServices::Resolve() {
    using brenvik::ServiceLocator;
    // The shared pointers keep each service alive for as long as the struct is held. If a lookup
    // throws, the partly filled struct is discarded.
    LevelServices services;
    services.AudioManager = ServiceLocator::Resolve<brenvik::IAudioManager>();
    services.LevelService = ServiceLocator::Resolve<ILevelService>();
    services.ShopBoosterManager = ServiceLocator::Resolve<IShopBoosterManager>();
    services.HeroSkinManager = ServiceLocator::Resolve<IHeroSkinManager>();
    services.BombSkinManager = ServiceLocator::Resolve<IBombSkinManager>();
    return services;
}

}  // namespace game
