// How a tab of the game's screens shows whether it is selected: its highlight shown and its caption
// white when it is, the highlight hidden and the caption cyan when it is not. The shop and the skin
// screen both use it, so their tabs look alike.
#pragma once

#include "platform/engine/render/geometry.h"

namespace engine {
class Button;
class Label;
class Node;
}  // namespace engine

namespace game::TabLook {

inline constexpr engine::Color SelectedColor{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color NormalColor{0.0f, 1.0f, 1.0f, 1.0f};

/// Shows `selected` on the tab's button, its highlight (may be null) and its caption.
void Show(engine::Button& button, engine::Node* highlight, engine::Label& caption, bool selected);

}  // namespace game::TabLook
