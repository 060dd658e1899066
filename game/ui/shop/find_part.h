// The widget of kind W on the descendant `name` of a shop item's node, or null when the item's layout
// has none: an item shows what its layout has and leaves the rest.
#pragma once

#include <string_view>

#include "platform/engine/scene/node.h"

namespace game {

template <class W>
W* FindPart(const engine::Node& node, std::string_view name) {
    engine::Node* part = node.FindDescendant(name);
    return part != nullptr ? part->GetBehaviour<W>() : nullptr;
}

}  // namespace game
