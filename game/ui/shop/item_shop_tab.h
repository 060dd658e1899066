// One tab of the shop: a button with its page's label ("GEM PACK", "COIN PACK", "BOOSTER PACK").
// The selected tab shows it as every tab of the game does (TabLook).
#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "game/ui/shop/shop_tab_type.h"
#include "platform/engine/scene/behaviour.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class ItemShopTab : public engine::Behaviour {
  public:
    /// The node is the tab's button; its descendant "Highlight" is the selected look.
    explicit ItemShopTab(engine::Node& node);

    ShopTabType TabType() const { return _tabType; }
    /// Shows the type's label.
    void SetTabType(ShopTabType type);
    bool IsSelected() const { return _isSelected; }
    void SetSelected(bool selected);
    /// Runs on each press (initially nothing).
    void SetPressedCallback(std::function<void()> callback) { _pressed = std::move(callback); }

    engine::Button& GetButton() const { return _button; }

    static std::string_view Label(ShopTabType type);

  private:
    engine::Button& _button;
    engine::Node* _highlightBackground = nullptr;
    engine::Label* _text = nullptr;
    ShopTabType _tabType = ShopTabType::Gem;
    bool _isSelected = false;
    std::function<void()> _pressed;
};

}  // namespace game
