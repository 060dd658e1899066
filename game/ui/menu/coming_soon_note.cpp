/*
 * Runs the note on one clock: Show resets it and activates the node, and Update turns the elapsed
 * time into opacity until it switches the node off again.
 */
#include "game/ui/menu/coming_soon_note.h"

#include <algorithm>

#include "platform/engine/ui/label.h"

namespace game {

ComingSoonNote::ComingSoonNote(engine::Node& node) : Behaviour(node) {
    node.SetActive(false);
}

void ComingSoonNote::Show(std::string_view text) {
    _text = text;
    if (engine::Node* label = GetNode().FindDescendant("ComingSoonText")) {
        if (auto* widget = label->GetBehaviour<engine::Label>()) {
            widget->SetText(text);
        }
    }
    _elapsed = 0.0f;
    SetOpacity(1.0f);
    GetNode().SetActive(true);
}

void ComingSoonNote::Update(float dt) {
    if (!IsShowing()) {
        return;
    }
    _elapsed += dt;
    // Negative while the note holds. At 1.4 s it is 0.2, half of FadeSeconds, so the opacity is
    // 0.5; at 1.6 s the note hides.
    const float fading = _elapsed - HoldSeconds;
    if (fading >= FadeSeconds) {
        SetOpacity(0.0f);
        GetNode().SetActive(false);
        return;
    }
    SetOpacity(fading <= 0.0f ? 1.0f : std::clamp(1.0f - fading / FadeSeconds, 0.0f, 1.0f));
}

void ComingSoonNote::SetOpacity(float opacity) {
    engine::Color tint = GetNode().Tint();
    tint.a = opacity;
    GetNode().SetTint(tint);
}

}  // namespace game
