#include "game/ui/shop/gold_shop_item.h"

#include <vector>

namespace game {

namespace {

// A bigger pack shows a bigger pile of coins.
std::vector<PackPicture> GoldPictures() {
    return {{"UI/CoinPile", 0.6f}, {"UI/CoinPile", 0.7f}, {"UI/CoinPile", 0.8f},
            {"UI/CoinPile", 0.9f}, {"UI/CoinPile", 1.0f}, {"UI/CoinPile", 1.1f}};
}

}  // namespace

GoldShopItem::GoldShopItem(engine::Node& node) : ShopPackItem(node, GoldPictures()) {}

}  // namespace game
