/*
 * Builds the switch picture as a child of the button's own node. State and picture changes both
 * end in SetOn, which repaints it.
 */
#include "platform/engine/ui/toggle.h"

#include "platform/engine/scene/node.h"

namespace engine {

Toggle::Toggle(Node& node) : Button(node) {
    _switch = &node.CreateChild("Switch").AddBehaviour<Image>();
    _switch->SetAnchor(Anchor::Right);
    // The offset runs to the switch's centre: 60 in from the right edge, less half of 80, leaves a
    // gap of 20.
    _switch->SetOffset({-60.0f, 0.0f});
    _switch->SetSize({80.0f, 40.0f});
    _switch->SetColorTintsSprite(false);
    SetOn(false);
}

void Toggle::SetOn(bool on) {
    _on = on;
    _switch->SetSprite(_on ? _onSprite : _offSprite);
    // Seen only where the pictures are missing.
    _switch->SetColor(_on ? Color::FromBytes(76, 200, 96) : Color::FromBytes(120, 120, 132));
}

void Toggle::SetStateSprites(std::string onSprite, std::string offSprite) {
    _onSprite = std::move(onSprite);
    _offSprite = std::move(offSprite);
    SetOn(_on);
}

}  // namespace engine
