/*
 * Keeps a pack card's picture index, amount and cost, and writes each to its widget when it is
 * set. The button is required, while icon, amount and cost widgets may be null: the value is then
 * stored but not shown. ShowCost asks the virtual CostText, so a derived card can word its price
 * differently.
 */
#include "game/ui/shop/shop_pack_item.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "game/ui/shop/find_part.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"

namespace game {

std::string PackAmountText(int32_t amount) {
    return amount == 0 ? std::string() : fmt::format("x{}", amount);
}

ShopPackItem::ShopPackItem(engine::Node& node, std::vector<PackPicture> iconSprites)
    : Behaviour(node),
      _iconSprites(std::move(iconSprites)),
      _button(*node.GetBehaviour<engine::Button>()),
      _icon(FindPart<engine::Image>(node, "Icon")),
      _amountText(FindPart<engine::Label>(node, "Amount")),
      _costText(FindPart<engine::Label>(node, "Cost")) {
    SetReceivesUpdates(false);
    if (_icon != nullptr) {
        // The layout's size stays the base for each scaling, so switching pictures does not
        // multiply one scale onto another.
        _iconSize = _icon->Size();
    }
    _button.SetOnClick([this] {
        if (_pressed) {
            _pressed();
        }
    });
    SetIconIndex(_iconIndex);
}

void ShopPackItem::SetIconIndex(int32_t index) {
    const auto last = static_cast<int32_t>(_iconSprites.size()) - 1;
    // With three pictures last is 2, so index 5 shows picture 2 and -1 shows picture 0. An empty
    // list makes last -1, an upper bound below 0 that std::clamp does not allow, hence the
    // separate case.
    _iconIndex = last < 0 ? 0 : std::clamp(index, 0, last);
    if (_icon == nullptr || last < 0) {
        return;
    }
    const PackPicture& picture = _iconSprites[static_cast<size_t>(_iconIndex)];
    _icon->SetSprite(std::string(picture.sprite));
    _icon->SetSize({_iconSize.x * picture.scale, _iconSize.y * picture.scale});
}

void ShopPackItem::SetAmount(int32_t amount) {
    _amount = amount;
    if (_amountText != nullptr) {
        _amountText->SetText(PackAmountText(amount));
    }
}

void ShopPackItem::SetCost(std::string cost) {
    _cost = std::move(cost);
    ShowCost();
}

void ShopPackItem::ShowCost() {
    if (_costText != nullptr) {
        _costText->SetText(CostText());
    }
}

}  // namespace game
