// One offer of the gem page. It wears one of three looks at a time: priced (a gem pack, with the app
// store's price), free (the free gem, for a rewarded ad) and no-ads (the ad removal, without a
// picture). Ad removal the player owns says so in place of its price and takes no presses.
#pragma once

#include <cstdint>
#include <string>

#include "game/ui/shop/shop_pack_item.h"

namespace game {

class GemShopItem : public ShopPackItem {
  public:
    /// The text shown in place of the price of ad removal once it is owned.
    static constexpr std::string_view OwnedText = "OWNED";
    enum class Look { Priced, Free, NoAds };

    explicit GemShopItem(engine::Node& node);

    const std::string& ItemName() const { return _itemName; }
    void SetItemName(std::string name);
    Look GetLook() const { return _look; }
    void SetLook(Look look);
    bool IsFree() const { return _look == Look::Free; }
    bool IsNoAds() const { return _look == Look::NoAds; }
    /// Ad removal only: owned, it shows OwnedText and cannot be pressed; otherwise its price.
    void SetOwned(bool owned);
    bool IsOwned() const { return _owned; }

  protected:
    std::string CostText() const override;

  private:
    engine::Label* _nameText = nullptr;
    engine::Node* _costLayer = nullptr;
    engine::Node* _freeLayer = nullptr;
    engine::Node* _noAdsLayer = nullptr;
    std::string _itemName;
    Look _look = Look::Priced;
    bool _owned = false;
};

}  // namespace game
