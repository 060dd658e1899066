// A product the game sells for real money: its own identifier, the identifier the app stores know
// it by, and whether it can be bought again and again.
#pragma once

#include <string>
#include <string_view>

namespace game {

struct IapItem {
    std::string Id;
    std::string ProductId;
    bool IsConsumable = true;

    friend bool operator==(const IapItem&, const IapItem&) = default;
};

/// The game's product identifiers.
struct IapItemId {
    static constexpr std::string_view GemPack0 = "gem_pack_0";
    static constexpr std::string_view GemPack1 = "gem_pack_1";
    static constexpr std::string_view GemPack2 = "gem_pack_2";
    static constexpr std::string_view GemPack3 = "gem_pack_3";
    static constexpr std::string_view GemPack4 = "gem_pack_4";
    static constexpr std::string_view GemPack5 = "gem_pack_5";
    static constexpr std::string_view RemoveAds = "remove_ads";
};

}  // namespace game
