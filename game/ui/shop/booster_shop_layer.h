// The booster page: the six booster offers, each bought for 1000 gold (taken before the boosters are
// added to the stock) or given for a rewarded ad. A player short of gold is offered the not-enough
// dialog, whose shop button turns this shop to its coin page.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "game/ui/shop/booster_shop_item.h"
#include "game/ui/shop/shop_layer.h"

namespace game {

class BoosterShopLayer : public ShopLayer {
  public:
    static constexpr std::string_view ItemPrefab = "Prefabs/UI/ShopBoosterItem";

    /// Builds the offers' cards into the page's slots "BoosterSlot0".."BoosterSlot5", each named by
    /// its booster: "HeartOffer", "ShieldOffer", "ThroughSoftBlockOffer", "ThroughBombOffer",
    /// "FireOffer", "BombOffer".
    BoosterShopLayer(engine::Node& node, ShopServices services);

    BoosterShopItem* OfferItem(std::size_t index) const { return _items.at(index); }

  protected:
    void Fill() override;

  private:
    void OnBuyPressed(std::size_t index);
    void OnWatchAdsPressed(std::size_t index);

    std::array<BoosterShopItem*, 6> _items{};
};

}  // namespace game
