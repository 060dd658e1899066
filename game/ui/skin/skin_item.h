// One card of the skin screen: a skin's portrait, its name and, by its state, one of these looks:
//
//   coming soon                   the coming-soon look only
//   owned and equipped            the equipped mark
//   owned, not equipped           the owned look with the equip button
//   not owned, cost 0             the watch-ad button
//   not owned, cost above 0       the buy button with the cost in gems
//
// The card only shows; its buttons hand the press to the page through the three callbacks (no sound,
// no click event). The hero and bomb pages use the same card with their own portraits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/ui/skin/skin_portrait.h"
#include "platform/engine/scene/behaviour.h"

namespace engine {
class Button;
class Label;
class Node;
}  // namespace engine

namespace game {

class SkinItem : public engine::Behaviour {
  public:
    static constexpr std::string_view Prefab = "Prefabs/UI/SkinItem";
    using Callback = std::function<void()>;

    /// Builds a card from the prefab under `parent`, named `name`, with a portrait of `style`.
    static SkinItem& Show(engine::Node& parent, std::string name, const engine::ViewContext* view,
                          std::shared_ptr<const engine::SkeletonData> skeleton, SkinPortraitStyle style);

    /// The card's widgets are the prefab's, found on `node`; the portrait is the card's picture list.
    SkinItem(engine::Node& node, SkinPortrait& portrait);

    /// Shows only picture `index` of the card's list. std::out_of_range("index").
    void SetIconIndex(std::size_t index);
    std::size_t IconIndex() const { return _iconIndex; }
    const std::string& Name() const { return _name; }
    void SetName(std::string_view name);
    int32_t Cost() const { return _cost; }
    /// The cost text is the number itself.
    void SetCost(int32_t cost);
    bool IsFree() const { return _isFree; }
    void SetIsFree(bool free);
    bool IsEquipped() const { return _isEquipped; }
    void SetIsEquipped(bool equipped);
    bool IsOwned() const { return _isOwned; }
    void SetIsOwned(bool owned);
    bool IsComingSoon() const { return _isComingSoon; }
    void SetIsComingSoon(bool comingSoon);
    /// A price the player's gems do not cover shows in red; pressing it still does nothing more than
    /// the page decides.
    void SetCanAfford(bool affordable);

    void SetPressedBuyCallback(Callback callback) { _pressedBuy = std::move(callback); }
    void SetPressedBtnWatchAdsCallback(Callback callback) { _pressedWatchAds = std::move(callback); }
    void SetPressBtnEquipCallback(Callback callback) { _pressEquip = std::move(callback); }

    void OnBtnBuyPressed();
    void OnBtnWatchAdsPressed();
    void OnBtnEquipCallback();

    /// The button the card's look offers now, or null (equipped, coming soon).
    engine::Button* OfferedButton() const;

  private:
    void ShowLook();

    SkinPortrait& _portrait;
    engine::Label& _nameText;
    engine::Label& _costText;
    engine::Button& _btnFree;
    engine::Button& _btnCost;
    engine::Button& _btnEquip;
    engine::Node& _layerOwned;
    engine::Node& _layerEquipped;
    engine::Node& _layerComingSoon;
    engine::Node& _bgFree;
    engine::Node& _bgCost;
    std::size_t _iconIndex = 0;
    std::string _name;
    int32_t _cost = 0;
    bool _isFree = false;
    bool _isEquipped = false;
    bool _isOwned = false;
    bool _isComingSoon = false;
    Callback _pressedBuy;
    Callback _pressedWatchAds;
    Callback _pressEquip;
};

}  // namespace game
