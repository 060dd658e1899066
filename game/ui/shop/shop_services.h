// The services the shop and its pages sell through. Each may be missing (a test scene): a page then
// leaves what needs it alone.
#pragma once

#include <memory>

namespace brenvik {
class IAudioManager;
}

namespace game {

class IAdsManager;
class IIapManager;
class IShopBoosterManager;
class IStoreManager;

struct ShopServices {
    std::shared_ptr<IStoreManager> store;
    std::shared_ptr<IIapManager> iap;
    std::shared_ptr<IAdsManager> ads;
    std::shared_ptr<IShopBoosterManager> boosters;
    std::shared_ptr<brenvik::IAudioManager> audio;

    /// The registered ones.
    static ShopServices Registered();
};

}  // namespace game
