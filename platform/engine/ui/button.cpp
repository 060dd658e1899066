/*
 * Draws a button in the colour of its state and animates its push. Presses and changes of the held
 * state call Animate, which switches on Update; Update then moves _pushed towards its target,
 * scales the node to match, and switches itself off once the button is at rest.
 */
#include "platform/engine/ui/button.h"

#include <algorithm>

#include "platform/engine/scene/node.h"

namespace engine {

namespace {

// Fraction of the way from unpushed to pushed a button moves per second.
constexpr float PushSpeed = 1.0f / 0.06f;

// Moves each channel the given part of its way to 1: 0.5 with an amount of 0.3 becomes 0.65. Alpha
// is kept.
Color Lighter(Color color, float amount) {
    return {color.r + (1.0f - color.r) * amount, color.g + (1.0f - color.g) * amount,
            color.b + (1.0f - color.b) * amount, color.a};
}

Color Darker(Color color, float amount) {
    return {color.r * (1.0f - amount), color.g * (1.0f - amount), color.b * (1.0f - amount), color.a};
}

}  // namespace

Button::Button(Node& node) : Image(node) {
    Node& text = node.CreateChild("Text");
    TextStyle style;
    style.font = "Fonts/LeagueSpartan-Bold";
    style.size = 30;
    style.horizontal = HorizontalAlign::Center;
    style.vertical = VerticalAlign::Middle;
    style.outline = {2, {30, 30, 40, 255}};
    _caption = &text.AddBehaviour<Label>(std::string{}, style);
    _caption->SetStretch(true);
}

// The order of the tests is the priority: disabled hides every other state, held beats selected,
// and selected beats hovered.
Color Button::FillColor() const {
    const Color base = GetColor();
    if (!IsEnabled()) {
        const float grey = (base.r + base.g + base.b) / 3.0f;
        return {grey * 0.7f, grey * 0.7f, grey * 0.7f, base.a * 0.6f};
    }
    if (IsPointerHeld()) {
        return Darker(base, 0.2f);
    }
    if (_selected) {
        return Lighter(base, 0.3f);
    }
    if (IsHovered()) {
        return Lighter(base, 0.15f);
    }
    return base;
}

void Button::Draw(DrawQueue& queue) {
    Image::Draw(queue);
    if (_selected) {
        const Rect rect = ScreenRect();
        DrawItem edge =
            DrawItem::Rectangle({rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f}, {rect.w, rect.h},
                                Color::FromBytes(255, 224, 138) * GetNode().WorldTint(), false);
        edge.lineWidth = 3.0f;
        queue.Submit(DrawLayer::Ui, edge);
    }
}

void Button::OnPress() {
    // A pointer has pushed it in already; a key or pad press gets a short push of its own.
    if (!IsPointerHeld()) {
        _pulse = PulseSeconds;
    }
    // Started before the click action, so that the action is the last thing to run here.
    Animate();
    if (_onClick) {
        _onClick();
    }
}

void Button::OnPointerHeldChanged(bool /*held*/) {
    Animate();
}

void Button::Animate() {
    SetReceivesUpdates(true);
}

void Button::Update(float dt) {
    _pulse = std::max(0.0f, _pulse - dt);
    const float target = IsPointerHeld() || _pulse > 0.0f ? 1.0f : 0.0f;
    const float step = PushSpeed * dt;
    // A full push takes 0.06 seconds, half of PulseSeconds, so a key press has time to go all the
    // way in. The clamp lands exactly on the target, which the equality test below relies on.
    _pushed = _pushed < target ? std::min(target, _pushed + step) : std::max(target, _pushed - step);
    // Half pushed, with PressedScale at 0.92, gives 1 - 0.08 * 0.5 = 0.96.
    const float scale = 1.0f - (1.0f - PressedScale) * _pushed;
    GetNode().SetLocalScale({scale, scale});
    if (_pushed == target && _pulse == 0.0f && !IsPointerHeld()) {
        // At rest: a still button costs the frame nothing.
        SetReceivesUpdates(false);
    }
}

}  // namespace engine
