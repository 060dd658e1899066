/*
 * Puts a shop page's label on a tab button and passes the button's clicks on to one replaceable
 * callback. A press does not change the tab's own selection: that takes a call to SetSelected,
 * which stores the flag and has TabLook restyle button, highlight and text.
 */
#include "game/ui/shop/item_shop_tab.h"

#include "game/ui/tab_look.h"

#include "platform/engine/scene/node.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/label.h"

namespace game {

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
    // _pressed is read at click time, so a callback set after construction works without rewiring
    // the button.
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
    TabLook::Show(_button, _highlightBackground, *_text, selected);
}

}  // namespace game
