/*
 * Gathers the services registered at the moment of the call into one struct of shared pointers, so
 * one registered later does not appear in a struct already made.
 */
#include "game/ui/shop/shop_services.h"

#include "framework/core/audio_manager.h"
#include "game/services/ads_manager.h"
#include "game/services/iap_manager.h"
#include "game/services/registered_service.h"
#include "game/services/shop_booster_manager.h"
#include "game/services/store_manager.h"

namespace game {

ShopServices ShopServices::Registered() {
    return {.store = RegisteredService<IStoreManager>(),
            .iap = RegisteredService<IIapManager>(),
            .ads = RegisteredService<IAdsManager>(),
            .boosters = RegisteredService<IShopBoosterManager>(),
            .audio = RegisteredService<brenvik::IAudioManager>()};
}

}  // namespace game
