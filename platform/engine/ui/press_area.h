// A picture that can be pressed but never takes the focus: the dim background behind a dialog, the
// whole screen of a "tap to continue". Keyboard and pad players never land on it.
#pragma once

#include <functional>

#include "platform/engine/ui/image.h"

namespace engine {

class PressArea : public Image {
  public:
    explicit PressArea(Node& node) : Image(node) {}

    bool IsInteractive() const override { return true; }
    bool TakesFocus() const override { return false; }

    void SetOnPress(std::function<void()> action) { _onPress = std::move(action); }

  protected:
    void OnPress() override {
        if (_onPress) {
            _onPress();
        }
    }

  private:
    std::function<void()> _onPress;
};

}  // namespace engine
