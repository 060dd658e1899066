#include "game/ui/skin/skin_tab_item.h"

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
    if (_highlightBackground != nullptr) {
        _highlightBackground->SetActive(_isSelected);
    }
    _button.SetSelected(_isSelected);
    const engine::Color color = _isSelected ? _selectedColor : _normalColor;
    engine::TextStyle style = _text.Style();
    style.color = {engine::ColorByte(color.r), engine::ColorByte(color.g), engine::ColorByte(color.b),
                   engine::ColorByte(color.a)};
    _text.SetStyle(style);
}

}  // namespace game
