#include "game/ui/shop/item_shop_tab.h"

#include <cmath>

#include "platform/engine/scene/node.h"
#include "platform/engine/text/text_style.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/label.h"

namespace game {

namespace {

Uint8 TabColorByte(float component) {
    return static_cast<Uint8>(std::lround(component * 255.0f));
}

}  // namespace

std::string_view ItemShopTab::Label(ShopTabType type) {
    switch (type) {
        case ShopTabType::Gem:
            return "GEM PACK";
        case ShopTabType::Gold:
            return "COIN PACK";
        case ShopTabType::Booster:
            return "BOOSTER PACK";
    }
    return "";
}

ItemShopTab::ItemShopTab(engine::Node& node)
    : Behaviour(node),
      _button(*node.GetBehaviour<engine::Button>()),
      _highlightBackground(node.FindDescendant("Highlight")) {
    SetReceivesUpdates(false);
    _text = &_button.Caption();
    _button.SetOnClick([this] {
        if (_pressed) {
            _pressed();
        }
    });
    SetSelected(false);
}

void ItemShopTab::SetTabType(ShopTabType type) {
    _tabType = type;
    _text->SetText(Label(type));
}

void ItemShopTab::SetSelected(bool selected) {
    _isSelected = selected;
    _button.SetSelected(selected);
    if (_highlightBackground != nullptr) {
        _highlightBackground->SetActive(selected);
    }
    const engine::Color color = selected ? _selectedColor : _normalColor;
    engine::TextStyle style = _text->Style();
    style.color =
        SDL_Color{TabColorByte(color.r), TabColorByte(color.g), TabColorByte(color.b), TabColorByte(color.a)};
    _text->SetStyle(style);
}

}  // namespace game
