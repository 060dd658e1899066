// A button that shows an on or an off state: a switch at its right-hand side (a child image named
// "Switch") shows the on or the off picture, or a green or grey patch where the pictures are missing.
// Pressing it runs its click action; whoever owns the setting it shows flips the setting and then
// tells the toggle (SetOn), so the toggle never shows a state the setting does not have.
#pragma once

#include <string>

#include "platform/engine/ui/button.h"

namespace engine {

class Toggle : public Button {
  public:
    explicit Toggle(Node& node);

    bool IsOn() const { return _on; }
    void SetOn(bool on);
    /// Pictures of the two states of the switch ("UI/ToggleOn" and "UI/ToggleOff" unless set).
    void SetStateSprites(std::string onSprite, std::string offSprite);
    Image& Switch() const { return *_switch; }

  private:
    bool _on = false;
    std::string _onSprite = "UI/ToggleOn";
    std::string _offSprite = "UI/ToggleOff";
    Image* _switch = nullptr;
};

}  // namespace engine
