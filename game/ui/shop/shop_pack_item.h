// What a gem pack and a coin pack have in common on their pages: one pressable card with a picture
// chosen by the offer's position, the amount it gives ("x80", nothing for 0) and its price text,
// shown as given.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/render/geometry.h"
#include "platform/engine/scene/behaviour.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

/// One picture of a card's list: the sprite, and its size against the layout's icon (a bigger pack
/// shows a bigger pile).
struct PackPicture {
    std::string_view sprite;
    float scale = 1.0f;
};

class ShopPackItem : public engine::Behaviour {
  public:
    /// The node is the card's button; its descendants "Icon", "Amount" and "Cost" show the offer.
    ShopPackItem(engine::Node& node, std::vector<PackPicture> iconSprites);

    int32_t IconIndex() const { return _iconIndex; }
    /// Shows entry `index` of the picture list, held to the list's range.
    void SetIconIndex(int32_t index);
    int32_t Amount() const { return _amount; }
    void SetAmount(int32_t amount);
    const std::string& Cost() const { return _cost; }
    void SetCost(std::string cost);
    /// Runs on each press of the card (initially nothing).
    void SetPressedCallback(std::function<void()> callback) { _pressed = std::move(callback); }

    engine::Button& GetButton() const { return _button; }

  protected:
    engine::Image* Icon() const { return _icon; }
    /// Writes CostText into the price label.
    void ShowCost();
    /// What the price label shows: the price, unless a card says otherwise.
    virtual std::string CostText() const { return _cost; }

  private:
    std::vector<PackPicture> _iconSprites;
    engine::Button& _button;
    engine::Image* _icon = nullptr;
    engine::Vec2 _iconSize;
    engine::Label* _amountText = nullptr;
    engine::Label* _costText = nullptr;
    int32_t _iconIndex = 0;
    int32_t _amount = 0;
    std::string _cost;
    std::function<void()> _pressed;
};

/// "x{0}" of an amount, or the empty text for 0.
std::string PackAmountText(int32_t amount);

}  // namespace game
