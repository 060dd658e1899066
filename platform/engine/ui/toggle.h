// A button that shows an on or an off state: a switch drawn at its right-hand side, and for toggles
// with pictures, the on or the off sprite. Pressing it runs its click action; whoever owns the
// setting it shows flips the setting and then tells the toggle (SetOn), so the toggle never shows a
// state the setting does not have.
#pragma once

#include <string>

#include "platform/engine/ui/button.h"

namespace engine {

class Toggle : public Button {
  public:
    explicit Toggle(Node& node);

    bool IsOn() const { return _on; }
    void SetOn(bool on);
    /// Sprites of the two states; empty keeps the flat look.
    void SetStateSprites(std::string onSprite, std::string offSprite);

    void Draw(DrawQueue& queue) override;

  private:
    bool _on = false;
    std::string _onSprite;
    std::string _offSprite;
};

}  // namespace engine
