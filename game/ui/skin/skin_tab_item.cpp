/*
 * Turns a button's node into a tab that forwards presses to a callback and redraws its look
 * whenever its selection is set. A press does not select the tab by itself; the callback's owner
 * has to call SetIsSelected.
 */
#include "game/ui/skin/skin_tab_item.h"

#include "game/ui/tab_look.h"

#include <stdexcept>

#include "platform/engine/scene/node.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/label.h"

namespace game {

namespace {

engine::Button& TabButton(engine::Node& node) {
    auto* button = node.GetBehaviour<engine::Button>();
    if (button == nullptr) {
        throw std::runtime_error("The skin tab " + node.Name() + " is not a button");
    }
    return *button;
}

}  // namespace

// _text is taken from _button, so _button must stay declared before it: members are initialised in
// declaration order.
SkinTabItem::SkinTabItem(engine::Node& node)
    : Behaviour(node), _button(TabButton(node)), _text(_button.Caption()) {
    SetReceivesUpdates(false);
    _highlightBackground = node.FindDescendant("Highlight");
    _button.SetOnClick([this] { OnPressed(); });
    ShowState();
}

void SkinTabItem::SetTabType(TabType type) {
    _tabType = type;
    const auto label = _tabParser.find(type);
    _text.SetText(label != _tabParser.end() ? label->second : std::string());
}

void SkinTabItem::SetIsSelected(bool selected) {
    _isSelected = selected;
    ShowState();
}

void SkinTabItem::OnPressed() {
    if (_pressedCallback) {
        _pressedCallback();
    }
}

void SkinTabItem::ShowState() {
    TabLook::Show(_button, _highlightBackground, _text, _isSelected);
}

}  // namespace game
