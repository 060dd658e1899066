// A pressable picture with a caption. It shows its state: lighter while the pointer hovers over it,
// darker and pushed in while held, grey while disabled; a press made from the keyboard or a pad
// pushes it in briefly, so every press is seen. A press runs its click action.
#pragma once

#include <functional>
#include <string_view>

#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"

namespace engine {

class Button : public Image {
  public:
    /// How far a held button is pushed in, and for how long a key press pushes it.
    static constexpr float PressedScale = 0.92f;
    static constexpr float PulseSeconds = 0.12f;

    explicit Button(Node& node);

    bool IsInteractive() const override { return true; }
    bool TakesFocus() const override { return _takesFocus; }
    /// Off for a button only the pointer should press: a screen whose keys mean something else
    /// (Space drops a bomb) must not press it through the focus.
    void SetTakesFocus(bool takes) { _takesFocus = takes; }

    /// Runs on every press while enabled.
    void SetOnClick(std::function<void()> action) { _onClick = std::move(action); }

    /// The caption (a child label named "Text", stretched over the button).
    Label& Caption() const { return *_caption; }
    void SetText(std::string_view text) { _caption->SetText(text); }
    /// The look of the chosen one of a group (a selected tab): lighter, with a bright edge.
    bool IsSelected() const { return _selected; }
    void SetSelected(bool selected) { _selected = selected; }

    void Draw(DrawQueue& queue) override;

    void Update(float dt) override;

  protected:
    Color FillColor() const override;
    void OnPress() override;
    void OnPointerHeldChanged(bool held) override;

  private:
    void Animate();

    std::function<void()> _onClick;
    Label* _caption = nullptr;
    float _pulse = 0.0f;
    float _pushed = 0.0f;
    bool _selected = false;
    bool _takesFocus = true;
};

}  // namespace engine
