/*
 * Adds to a pack card what the gem page needs: a name, one of three looks, and an owned state. A
 * look is a choice of which layers are active, and owning swaps the cost text and disables the
 * button. The two are independent, so setting one leaves the other as it was.
 */
#include "game/ui/shop/gem_shop_item.h"

#include <utility>

#include "platform/engine/scene/node.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"

namespace game {

namespace {

// A bigger pack shows a bigger pile of gems.
std::vector<PackPicture> GemPictures() {
    return {{"UI/GemPile", 0.6f}, {"UI/GemPile", 0.7f}, {"UI/GemPile", 0.8f},
            {"UI/GemPile", 0.9f}, {"UI/GemPile", 1.0f}, {"UI/GemPile", 1.1f}};
}

}  // namespace

GemShopItem::GemShopItem(engine::Node& node) : ShopPackItem(node, GemPictures()) {
    if (engine::Node* name = node.FindDescendant("Name")) {
        _nameText = name->GetBehaviour<engine::Label>();
    }
    _costLayer = node.FindDescendant("CostLayer");
    _freeLayer = node.FindDescendant("FreeLayer");
    _noAdsLayer = node.FindDescendant("NoAdsLayer");
    // Brings the layers in line with the default look, Priced, before the page chooses another.
    SetLook(_look);
}

void GemShopItem::SetItemName(std::string name) {
    _itemName = std::move(name);
    if (_nameText != nullptr) {
        _nameText->SetText(_itemName);
    }
}

void GemShopItem::SetLook(Look look) {
    _look = look;
    // Ad removal shows its price too, over its own look.
    if (_costLayer != nullptr) {
        _costLayer->SetActive(look != Look::Free);
    }
    if (_freeLayer != nullptr) {
        _freeLayer->SetActive(look == Look::Free);
    }
    if (_noAdsLayer != nullptr) {
        _noAdsLayer->SetActive(look == Look::NoAds);
    }
    if (Icon() != nullptr) {
        Icon()->GetNode().SetActive(look != Look::NoAds);
    }
}

void GemShopItem::SetOwned(bool owned) {
    // Must be set before ShowCost, because CostText reads it to choose the text.
    _owned = owned;
    GetButton().SetEnabled(!owned);
    ShowCost();
}

std::string GemShopItem::CostText() const {
    // The stored cost is left alone while owned, so clearing the flag brings the price back
    // without another SetCost.
    return _owned ? std::string(OwnedText) : Cost();
}

}  // namespace game
