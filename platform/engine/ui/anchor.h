// The nine points of a rectangle a widget can be pinned to: its parent's corners, edge middles and
// centre. A widget keeps its offset from that point, so a button pinned to the top right stays in the
// top right corner whatever the shape of the window.
#pragma once

#include <optional>
#include <string_view>

#include "platform/engine/render/geometry.h"

namespace engine {

enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Where the anchor sits inside a rectangle, as fractions of its width and height from the top left.
Vec2 AnchorFraction(Anchor anchor);
/// The anchor of a layout file's name ("top-left", "top", "top-right", "left", "center", "right",
/// "bottom-left", "bottom", "bottom-right"); nothing for any other text.
std::optional<Anchor> ParseAnchor(std::string_view name);

}  // namespace engine
