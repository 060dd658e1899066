/*
 * Shows one booster offer on a card and passes its two presses on to callbacks set from outside.
 * The constructor looks up the card's parts. Each setter stores its value first and then writes it
 * to the part if the layout has one, so the getters answer even when a part is missing.
 */
#include "game/ui/shop/booster_shop_item.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/ui/shop/find_part.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"

namespace game {

BoosterShopItem::BoosterShopItem(engine::Node& node)
    : Behaviour(node),
      // The pictures the level shows of the boosters lying on the ground.
      _iconSprites{{BoosterType::Heart, "Boosters/Heart"},
                   {BoosterType::Shield, "Boosters/Shield"},
                   {BoosterType::ThroughSoftBlock, "Boosters/ThroughSoftBlock"},
                   {BoosterType::ThroughBomb, "Boosters/ThroughBomb"},
                   {BoosterType::Fire, "Boosters/Fire"},
                   {BoosterType::Bomb, "Boosters/Bomb"}},
      _icon(FindPart<engine::Image>(node, "Icon")),
      _amountText(FindPart<engine::Label>(node, "Amount")),
      _costText(FindPart<engine::Label>(node, "Cost")),
      _description(FindPart<engine::Label>(node, "Description")) {
    // The card changes only through its setters, so it needs no updates.
    SetReceivesUpdates(false);
    if (auto* buy = FindPart<engine::Button>(node, "Buy")) {
        buy->SetOnClick([this] {
            // Read at the press, not at construction: the callback is set later, and until then a
            // press does nothing.
            if (_buyPressed) {
                _buyPressed();
            }
        });
    }
    if (auto* ads = FindPart<engine::Button>(node, "Ads")) {
        ads->SetOnClick([this] {
            if (_watchAdsPressed) {
                _watchAdsPressed();
            }
        });
    }
    // Starts at 0, which keeps the amount label hidden until an offer is filled in.
    SetAmount(_amount);
}

void BoosterShopItem::SetType(BoosterType type) {
    _type = type;
    const auto picture = std::find_if(_iconSprites.begin(), _iconSprites.end(),
                                      [type](const auto& entry) { return entry.first == type; });
    if (_icon != nullptr && picture != _iconSprites.end()) {
        _icon->SetSprite(picture->second);
    }
}

void BoosterShopItem::SetAmount(int32_t amount) {
    _amount = amount;
    if (_amountText != nullptr) {
        _amountText->SetText(fmt::format("+{}", amount));
        // The text is written even when it is hidden: 2 shows "+2", while 1 sets "+1" and hides
        // the label's node.
        _amountText->GetNode().SetActive(amount > 1);
    }
}

void BoosterShopItem::SetCost(std::string cost) {
    _cost = std::move(cost);
    if (_costText != nullptr) {
        _costText->SetText(_cost);
    }
}

void BoosterShopItem::SetDescription(std::string description) {
    _desc = std::move(description);
    if (_description != nullptr) {
        _description->SetText(_desc);
    }
}

}  // namespace game
