/*
 * Builds a skin card from its prefab and keeps its look in step with four flags: free, equipped,
 * owned and coming soon. Each flag's setter stores the value and calls ShowLook, which works out
 * the look from all four again, so the setters can be called in any order. A press runs from the
 * button through its OnBtn method to the page's callback and changes no flag here; a new look
 * needs the setters.
 */
#include "game/ui/skin/skin_item.h"

#include <stdexcept>
#include <utility>

#include "platform/engine/scene/node.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/layout.h"

namespace game {

namespace {

// Throws when the prefab lacks the part, which lets SkinItem hold references instead of pointers
// it would have to check.
engine::Node& CardPart(engine::Node& card, std::string_view name) {
    engine::Node* part = card.FindDescendant(name);
    if (part == nullptr) {
        throw std::runtime_error("The skin card " + card.Name() + " has no " + std::string(name));
    }
    return *part;
}

// Fails in two distinct ways: CardPart throws when no node has the name, this function when the
// node is there but carries no W.
template <class W>
W& CardWidget(engine::Node& card, std::string_view name) {
    W* widget = CardPart(card, name).GetBehaviour<W>();
    if (widget == nullptr) {
        throw std::runtime_error("The skin card's " + std::string(name) + " is not the widget it should be");
    }
    return *widget;
}

void RunCallback(const SkinItem::Callback& callback) {
    // Calling an empty std::function would throw std::bad_function_call, so a button without a
    // callback does nothing.
    if (callback) {
        callback();
    }
}

}  // namespace

SkinItem& SkinItem::Show(engine::Node& parent, std::string name, const engine::ViewContext* view,
                         std::shared_ptr<const engine::SkeletonData> skeleton, SkinPortraitStyle style) {
    engine::Widget& top = engine::Layout::Instantiate(Prefab, parent);
    engine::Node& card = top.GetNode();
    // Named before its parts are looked up, so an error from CardPart tells which card it was.
    card.SetName(std::move(name));
    // The portrait fills the layout's frame for it, which draws it under the card's buttons.
    auto& portrait = CardPart(card, "PortraitFrame")
                         .CreateChild("Portrait")
                         .AddBehaviour<SkinPortrait>(view, std::move(skeleton), std::move(style));
    portrait.SetStretch(true);
    // The portrait has to exist first: SkinItem keeps a reference to it, and its constructor
    // already switches the portrait's node through ShowLook.
    return card.AddBehaviour<SkinItem>(portrait);
}

SkinItem::SkinItem(engine::Node& node, SkinPortrait& portrait)
    : Behaviour(node),
      _portrait(portrait),
      _nameText(CardWidget<engine::Label>(node, "NameText")),
      _costText(CardWidget<engine::Label>(node, "CostText")),
      _btnFree(CardWidget<engine::Button>(node, "BtnFree")),
      _btnCost(CardWidget<engine::Button>(node, "BtnCost")),
      _btnEquip(CardWidget<engine::Button>(node, "BtnEquip")),
      _layerOwned(CardPart(node, "LayerOwned")),
      _layerEquipped(CardPart(node, "LayerEquipped")),
      _layerComingSoon(CardPart(node, "LayerComingSoon")),
      _bgFree(CardPart(node, "BgFree")),
      _bgCost(CardPart(node, "BgCost")) {
    SetReceivesUpdates(false);
    _btnCost.SetOnClick([this] { OnBtnBuyPressed(); });
    _btnFree.SetOnClick([this] { OnBtnWatchAdsPressed(); });
    _btnEquip.SetOnClick([this] { OnBtnEquipCallback(); });
    // With all four flags still false, a new card starts as not owned with the buy button.
    ShowLook();
}

void SkinItem::SetIconIndex(std::size_t index) {
    // ShowPicture goes first: if it throws for an index outside the list, _iconIndex keeps its old
    // value.
    _portrait.ShowPicture(index);
    _iconIndex = index;
}

void SkinItem::SetName(std::string_view name) {
    _name = name;
    _nameText.SetText(name);
}

void SkinItem::SetCost(int32_t cost) {
    _cost = cost;
    _costText.SetText(std::to_string(cost));
}

void SkinItem::SetIsFree(bool free) {
    _isFree = free;
    ShowLook();
}

void SkinItem::SetIsEquipped(bool equipped) {
    _isEquipped = equipped;
    ShowLook();
}

void SkinItem::SetIsOwned(bool owned) {
    _isOwned = owned;
    ShowLook();
}

void SkinItem::SetIsComingSoon(bool comingSoon) {
    _isComingSoon = comingSoon;
    ShowLook();
}

void SkinItem::SetCanAfford(bool affordable) {
    // Works on a copy of the current style and changes only the color, so the label's other text
    // settings stay.
    engine::TextStyle style = _costText.Style();
    style.color = affordable ? SDL_Color{255, 255, 255, 255} : SDL_Color{255, 120, 110, 255};
    _costText.SetStyle(style);
}

void SkinItem::OnBtnBuyPressed() {
    RunCallback(_pressedBuy);
}

void SkinItem::OnBtnWatchAdsPressed() {
    RunCallback(_pressedWatchAds);
}

void SkinItem::OnBtnEquipCallback() {
    RunCallback(_pressEquip);
}

engine::Button* SkinItem::OfferedButton() const {
    // ShowLook turns on at most one of BtnFree and BtnCost, and neither for an owned card, so
    // their order here does not matter.
    for (engine::Button* button : {&_btnFree, &_btnCost, &_btnEquip}) {
        if (button->IsShown()) {
            return button;
        }
    }
    return nullptr;
}

// Coming soon overrides the other flags, and equipped counts only together with owned: an equipped
// card that is not owned still gets a free or buy button. For example, owned, equipped and free
// shows BgFree and LayerEquipped without those two buttons; clearing equipped swaps LayerEquipped
// for LayerOwned.
void SkinItem::ShowLook() {
    const bool soon = _isComingSoon;
    _layerComingSoon.SetActive(soon);
    _portrait.GetNode().SetActive(!soon);
    _nameText.GetNode().SetActive(!soon);
    _bgFree.SetActive(!soon && _isFree);
    _bgCost.SetActive(!soon && !_isFree);
    _layerEquipped.SetActive(!soon && _isOwned && _isEquipped);
    _layerOwned.SetActive(!soon && _isOwned && !_isEquipped);
    _btnFree.GetNode().SetActive(!soon && !_isOwned && _isFree);
    _btnCost.GetNode().SetActive(!soon && !_isOwned && !_isFree);
}

}  // namespace game
