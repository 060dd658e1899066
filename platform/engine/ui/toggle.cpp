#include "platform/engine/ui/toggle.h"

#include "platform/engine/scene/node.h"

namespace engine {

Toggle::Toggle(Node& node) : Button(node) {}

void Toggle::SetOn(bool on) {
    _on = on;
    const std::string& sprite = _on ? _onSprite : _offSprite;
    if (!sprite.empty() && sprite != SpriteName()) {
        SetSprite(sprite);
    }
}

void Toggle::SetStateSprites(std::string onSprite, std::string offSprite) {
    _onSprite = std::move(onSprite);
    _offSprite = std::move(offSprite);
    SetOn(_on);
}

void Toggle::Draw(DrawQueue& queue) {
    Button::Draw(queue);
    if (!_onSprite.empty()) {
        return;
    }
    // The switch: a track, green when on, with its knob at the end it points to.
    const WidgetPlacement placement = Placement();
    const Rect& rect = placement.rect;
    const float k = placement.scale;
    const Color tint = GetNode().WorldTint();
    const Vec2 track{rect.x + rect.w - 58.0f * k, rect.y + rect.h * 0.5f};
    const Color trackColor = _on ? Color::FromBytes(76, 200, 96) : Color::FromBytes(120, 120, 132);
    queue.Submit(DrawLayer::Ui, DrawItem::Rectangle(track, {72.0f * k, 32.0f * k}, trackColor * tint));
    const Vec2 knob{track.x + (_on ? 18.0f : -18.0f) * k, track.y};
    queue.Submit(DrawLayer::Ui, DrawItem::Circle(knob, 15.0f * k, Color::White() * tint));
}

}  // namespace engine
