// An entry of the store's catalogue: what one unit of it costs and what it gives. A cost or gain
// names either a balance ("gold", "gem", ...) or another catalogue item.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

/// The identifiers of the game's balances and catalogue items.
struct StoreItemId {
    static constexpr std::string_view Gem = "gem";
    static constexpr std::string_view FreeGem = "free_gem";
    static constexpr std::string_view GemPack0 = "gem_pack_0";
    static constexpr std::string_view GemPack1 = "gem_pack_1";
    static constexpr std::string_view GemPack2 = "gem_pack_2";
    static constexpr std::string_view GemPack3 = "gem_pack_3";
    static constexpr std::string_view GemPack4 = "gem_pack_4";
    static constexpr std::string_view GemPack5 = "gem_pack_5";
    static constexpr std::string_view RemoveAds = "remove_ads";
    static constexpr std::string_view RemoveAdsPack = "remove_ads_pack";
    static constexpr std::string_view Gold = "gold";
    static constexpr std::string_view GoldPack0 = "gold_pack_0";
    static constexpr std::string_view GoldPack1 = "gold_pack_1";
    static constexpr std::string_view GoldPack2 = "gold_pack_2";
    static constexpr std::string_view GoldPack3 = "gold_pack_3";
    static constexpr std::string_view GoldPack4 = "gold_pack_4";
    static constexpr std::string_view GoldPack5 = "gold_pack_5";
};

/// One (identifier, amount) pair of a cost or gain list.
using StoreAmount = std::pair<std::string, int32_t>;
using StoreAmounts = std::vector<StoreAmount>;

class IStoreItem {
  public:
    virtual ~IStoreItem() = default;

    virtual const std::string& ItemId() const = 0;
    /// What one unit costs, in order.
    virtual const StoreAmounts& Costs() const = 0;
    /// What one unit gives, in order.
    virtual const StoreAmounts& Gains() const = 0;
};

/// A catalogue item defined in a chain: StoreItem("gold_pack_0").AddCost("gem", 40).AddGain("gold", 1000).
class StoreItem : public IStoreItem {
  public:
    explicit StoreItem(std::string itemId) : _itemId(std::move(itemId)) {}

    StoreItem& AddCost(std::string itemId, int32_t amount) {
        _costs.emplace_back(std::move(itemId), amount);
        return *this;
    }
    StoreItem& AddGain(std::string itemId, int32_t amount) {
        _gains.emplace_back(std::move(itemId), amount);
        return *this;
    }

    const std::string& ItemId() const override { return _itemId; }
    const StoreAmounts& Costs() const override { return _costs; }
    const StoreAmounts& Gains() const override { return _gains; }

  private:
    std::string _itemId;
    StoreAmounts _costs;
    StoreAmounts _gains;
};

}  // namespace game
