// One coin pack of the coin page: a pile of gold, the gold it gives and its price in gems.
#pragma once

#include "game/ui/shop/shop_pack_item.h"

namespace game {

class GoldShopItem : public ShopPackItem {
  public:
    explicit GoldShopItem(engine::Node& node);
};

}  // namespace game
