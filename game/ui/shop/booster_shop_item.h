// One offer of the booster page: the booster's picture, "+2" when one purchase gives more than one,
// its description, a buy button with the gold price and a button that gives it for a rewarded ad.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/services/booster_type.h"
#include "platform/engine/scene/behaviour.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class BoosterShopItem : public engine::Behaviour {
  public:
    /// The node's descendants "Icon", "Amount", "Cost", "Description", "Buy" and "Ads" show the offer.
    explicit BoosterShopItem(engine::Node& node);

    BoosterType Type() const { return _type; }
    /// Shows the first picture of the list made for `type` (none: the picture stays).
    void SetType(BoosterType type);
    int32_t Amount() const { return _amount; }
    /// "+{0}", shown only above 1.
    void SetAmount(int32_t amount);
    const std::string& Cost() const { return _cost; }
    void SetCost(std::string cost);
    const std::string& Description() const { return _desc; }
    void SetDescription(std::string description);

    void SetBuyPressedCallback(std::function<void()> callback) { _buyPressed = std::move(callback); }
    void SetWatchAdsPressedCallback(std::function<void()> callback) {
        _watchAdsPressed = std::move(callback);
    }

  private:
    std::vector<std::pair<BoosterType, std::string>> _iconSprites;
    engine::Image* _icon = nullptr;
    engine::Label* _amountText = nullptr;
    engine::Label* _costText = nullptr;
    engine::Label* _description = nullptr;
    BoosterType _type = BoosterType::Heart;
    int32_t _amount = 0;
    std::string _cost;
    std::string _desc;
    std::function<void()> _buyPressed;
    std::function<void()> _watchAdsPressed;
};

}  // namespace game
