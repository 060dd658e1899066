/*
 * Turns type and count into the strings a screen draws: the setters store a value and end in
 * Redraw, which recomputes the strings and then calls the hook. The constructor goes through
 * SetType too, so the strings are ready before a hook can be set.
 */
#include "game/play/button_controller_view.h"

#include <fmt/format.h>

#include <stdexcept>

namespace game {

ButtonControllerView::ButtonControllerView(ButtonControllerType type, std::vector<std::string> icons,
                                           std::array<std::string, 2> backgrounds)
    : _type(type),
      _icons(std::move(icons)),
      _backgrounds(std::move(backgrounds)),
      _background(_backgrounds[0]) {
    SetType(type);
}

void ButtonControllerView::SetType(ButtonControllerType type) {
    const auto index = static_cast<int32_t>(type);
    // Checked before _type changes, so a rejected type leaves the button as it was and Redraw can
    // index _icons directly. With 3 icons, values 0 to 2 pass.
    if (index < 0 || static_cast<std::size_t>(index) >= _icons.size()) {
        throw std::out_of_range("type");
    }
    _type = type;
    Redraw();
}

void ButtonControllerView::SetCount(int32_t count) {
    _count = count;
    Redraw();
}

void ButtonControllerView::SetCounterVisible(bool visible) {
    _counterVisible = visible;
    Redraw();
}

void ButtonControllerView::Redraw() {
    _icon = _icons[static_cast<std::size_t>(_type)];
    _counterText = fmt::format("x{0}", _count);
    // Bombs never run out, so the bomb button never shows the empty background.
    if (_type != ButtonControllerType::Bomb) {
        _background = _count <= 0 ? _backgrounds[1] : _backgrounds[0];
    }
    if (_onRedraw) {
        _onRedraw(*this);
    }
}

}  // namespace game
