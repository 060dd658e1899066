// The six offers of the shop's booster page, in the order the page shows them: each sells its amount
// of one booster type for 1000 gold, or gives the same amount for a rewarded ad watched to the end.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/services/booster_type.h"

namespace game {

struct BoosterOffer {
    BoosterType type;
    std::string_view description;
    /// In gold.
    int32_t price;
    /// How many of the type one purchase adds to the stock.
    int32_t amount;
};

inline constexpr int32_t BoosterOfferPrice = 1000;

inline constexpr std::array<BoosterOffer, 6> BoosterOffers = {{
    {BoosterType::Heart, "Extra lives potions", BoosterOfferPrice, 2},
    {BoosterType::Shield, "Shield", BoosterOfferPrice, 1},
    {BoosterType::ThroughSoftBlock, "Soft block pass", BoosterOfferPrice, 1},
    {BoosterType::ThroughBomb, "Bomb pass", BoosterOfferPrice, 1},
    {BoosterType::Fire, "Fire up", BoosterOfferPrice, 1},
    {BoosterType::Bomb, "Bomb up", BoosterOfferPrice, 1},
}};

}  // namespace game
