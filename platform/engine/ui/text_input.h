// A one-line text field. While it has the focus it takes what the player types (Backspace removes
// the last character, Enter or the pad's A submits), and shows a caret; an empty field shows its
// placeholder, greyed.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"

namespace engine {

class TextInput : public Image {
  public:
    explicit TextInput(Node& node);

    bool IsInteractive() const override { return true; }
    bool TakesText() const override { return IsFocused(); }
    void HandleText(InputState& input) override;

    const std::string& Value() const { return _value; }
    void SetValue(std::string value);
    void SetPlaceholder(std::string placeholder);
    /// Longest text in characters; 0 for no limit.
    void SetMaxLength(std::size_t characters) { _maxLength = characters; }
    /// Runs with the text when the field is submitted.
    void SetOnSubmit(std::function<void(const std::string&)> action) { _onSubmit = std::move(action); }

    void Draw(DrawQueue& queue) override;

  protected:
    void OnPress() override;
    void OnPointerHeldChanged(bool held) override;

  private:
    void Refresh();

    Label* _label = nullptr;
    std::string _value;
    std::string _placeholder;
    std::size_t _maxLength = 0;
    std::function<void(const std::string&)> _onSubmit;
    bool _shownFocused = false;
    bool _dirty = true;
    /// A press by the pointer only gives the field the focus; Enter submits.
    bool _pointerPress = false;
};

}  // namespace engine
