/*
 * Applies one selected flag to a tab's button, highlight and caption, so the three always change
 * together.
 */
#include "game/ui/tab_look.h"

#include "platform/engine/scene/node.h"
#include "platform/engine/text/text_style.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/label.h"

namespace game::TabLook {

void Show(engine::Button& button, engine::Node* highlight, engine::Label& caption, bool selected) {
    button.SetSelected(selected);
    if (highlight != nullptr) {
        highlight->SetActive(selected);
    }
    const engine::Color color = selected ? SelectedColor : NormalColor;
    // Edits a copy of the caption's current style, so everything in it but the colour is kept.
    engine::TextStyle style = caption.Style();
    style.color = {engine::ColorByte(color.r), engine::ColorByte(color.g), engine::ColorByte(color.b),
                   engine::ColorByte(color.a)};
    caption.SetStyle(style);
}

}  // namespace game::TabLook
