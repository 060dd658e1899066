// The part of the shop-booster service the level draws from: the player's stock of boosters kept
// between levels, read and spent one press at a time by the hero's controller. The shop-booster
// service (IShopBoosterManager) provides these two operations; the controller asks for no more,
// so tests can hand it a small stock of their own.
#pragma once

#include <cstdint>

#include "game/services/booster_type.h"

namespace game {

class IShopBoosterStock {
  public:
    virtual ~IShopBoosterStock() = default;

    /// The stored count of `type`, 0 when there is none.
    virtual int32_t CountBooster(BoosterType type) const = 0;
    /// Removes up to `amount` of `type` (never below 0); a type never bought is left alone.
    virtual void UseBooster(BoosterType type, int32_t amount) = 0;
};

}  // namespace game
