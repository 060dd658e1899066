// The state of one on-screen action button of the level screen: which action it is, the count of
// uses left (shown as "x3" when the counter is on), and the icon and background the rules pick.
// Drawing belongs to the screen: it sets a redraw hook and draws Icon(), Background() and
// CounterText() whenever the hook runs.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/actors/input/button_controller.h"

namespace game {

class ButtonControllerView : public IButtonController {
  public:
    /// `icons` holds one picture name per ButtonControllerType, indexed by its value;
    /// `backgrounds` are the picture for a button with uses left ([0]) and without ([1]).
    /// std::out_of_range "type" when `icons` has no entry for `type`.
    ButtonControllerView(ButtonControllerType type, std::vector<std::string> icons,
                         std::array<std::string, 2> backgrounds);

    ButtonControllerType Type() const override { return _type; }
    /// Redraws. std::out_of_range "type" when there is no icon for it.
    void SetType(ButtonControllerType type);
    int32_t Count() const { return _count; }
    /// Redraws.
    void SetCount(int32_t count);
    bool CounterVisible() const { return _counterVisible; }
    /// Redraws.
    void SetCounterVisible(bool visible);

    bool IsPressed() const override { return _isPressed; }
    void SetIsPressed(bool pressed) override { _isPressed = pressed; }
    /// Bound to the button's tap: remembers the press until a detector reads it.
    void OnPressed() { _isPressed = true; }

    /// The icon of the current type.
    const std::string& Icon() const { return _icon; }
    /// The bomb button keeps backgrounds[0]; the others show backgrounds[1] once no use is left.
    const std::string& Background() const { return _background; }
    /// "x{count}".
    const std::string& CounterText() const { return _counterText; }
    /// Whether the counter text is shown at all.
    bool IsCounterShown() const { return _counterVisible; }

    /// Called after every change of type, count or counter visibility, once the picture names
    /// above are up to date.
    void SetOnRedraw(std::function<void(const ButtonControllerView&)> onRedraw) {
        _onRedraw = std::move(onRedraw);
    }

  private:
    void Redraw();

    ButtonControllerType _type;
    int32_t _count = 0;
    bool _counterVisible = false;
    bool _isPressed = false;
    std::vector<std::string> _icons;
    std::array<std::string, 2> _backgrounds;
    std::string _icon;
    std::string _background;
    std::string _counterText;
    std::function<void(const ButtonControllerView&)> _onRedraw;
};

}  // namespace game
