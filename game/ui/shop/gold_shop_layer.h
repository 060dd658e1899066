// The coin page: six packs of gold bought with gems through the store's catalogue. The gold is added
// first and the gems taken after; a player without the gems is offered the not-enough dialog, whose
// shop button turns this shop to its gem page.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/ui/shop/gold_shop_item.h"
#include "game/ui/shop/shop_layer.h"

namespace game {

class GoldShopLayer : public ShopLayer {
  public:
    static constexpr std::string_view ItemPrefab = "Prefabs/UI/ShopGoldItem";
    static constexpr std::array<std::string_view, 6> PackIds = {"gold_pack_0", "gold_pack_1", "gold_pack_2",
                                                                "gold_pack_3", "gold_pack_4", "gold_pack_5"};

    /// Builds the packs' cards "GoldPack0".."GoldPack5" into the page's slots "GoldSlot0".."GoldSlot5".
    GoldShopLayer(engine::Node& node, ShopServices services);

    GoldShopItem* PackItem(std::size_t index) const { return _items.at(index); }

  protected:
    void Fill() override;

  private:
    /// What a pack costs: the balance paid and how much of it.
    struct PackPrice {
        std::string itemId;
        int32_t amount = 0;
    };

    void OnGoldPackPressed(std::size_t index);

    std::array<GoldShopItem*, 6> _items{};
    std::array<PackPrice, 6> _prices{};
};

}  // namespace game
