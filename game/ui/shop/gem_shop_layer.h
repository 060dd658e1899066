// The gem page: six gem packs and ad removal bought for money through the purchase service, and free
// gems for a rewarded ad. Prices are the app store's own texts; a store that gets ready after the
// page was filled fills them in then, and ad removal shows as owned from the moment it is.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "framework/core/observer_handle.h"
#include "game/ui/shop/gem_shop_item.h"
#include "game/ui/shop/shop_layer.h"

namespace game {

class GemShopLayer : public ShopLayer {
  public:
    static constexpr std::string_view ItemPrefab = "Prefabs/UI/ShopGemItem";
    /// The pack identifiers by position: each names both the catalogue item and the product.
    static constexpr std::array<std::string_view, 6> PackIds = {"gem_pack_0", "gem_pack_1", "gem_pack_2",
                                                                "gem_pack_3", "gem_pack_4", "gem_pack_5"};

    /// Builds the offers' cards "GemPack0".."GemPack5", "FreeGem" and "NoAds" into the page's slots
    /// "GemSlot0".."GemSlot5", "FreeGemSlot" and "NoAdsSlot".
    GemShopLayer(engine::Node& node, ShopServices services);

    GemShopItem* PackItem(std::size_t index) const { return _iapItems.at(index); }
    GemShopItem* FreeGemItem() const { return _watchAdsItems; }
    GemShopItem* NoAdsItem() const { return _noAdsItems; }

    void OnDestroy() override;

  protected:
    void Fill() override;

  private:
    /// The prices of the filled offers and whether ad removal is owned, as the services say now.
    void ShowPrices();
    void ShowNoAdsOwned(bool owned);
    void OnGemPackPressed(std::string_view itemId);
    void OnFreeGemPressed();
    void OnNoAdsPressed();

    std::array<GemShopItem*, 6> _iapItems{};
    GemShopItem* _watchAdsItems = nullptr;
    GemShopItem* _noAdsItems = nullptr;
    std::array<bool, 6> _packFilled{};
    brenvik::ObserverHandle _handle;
};

}  // namespace game
