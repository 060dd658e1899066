/*
 * Keeps names, enum values and fractions of the nine anchors in one table, which both lookups
 * search from the top, so a name and its position cannot drift apart.
 */
#include "platform/engine/ui/anchor.h"

#include <array>
#include <utility>

namespace engine {

namespace {

struct AnchorEntry {
    std::string_view name;
    Anchor anchor;
    Vec2 fraction;
};

constexpr std::array<AnchorEntry, 9> Anchors{{
    {"top-left", Anchor::TopLeft, {0.0f, 0.0f}},
    {"top", Anchor::Top, {0.5f, 0.0f}},
    {"top-right", Anchor::TopRight, {1.0f, 0.0f}},
    {"left", Anchor::Left, {0.0f, 0.5f}},
    {"center", Anchor::Center, {0.5f, 0.5f}},
    {"right", Anchor::Right, {1.0f, 0.5f}},
    {"bottom-left", Anchor::BottomLeft, {0.0f, 1.0f}},
    {"bottom", Anchor::Bottom, {0.5f, 1.0f}},
    {"bottom-right", Anchor::BottomRight, {1.0f, 1.0f}},
}};

}  // namespace

// For a 200 by 100 rectangle, Right gives {1, 0.5}, the point (200, 50) from its top left.
Vec2 AnchorFraction(Anchor anchor) {
    for (const AnchorEntry& entry : Anchors) {
        if (entry.anchor == anchor) {
            return entry.fraction;
        }
    }
    // Reached only for a value outside the enum, which is treated as the centre.
    return {0.5f, 0.5f};
}

std::optional<Anchor> ParseAnchor(std::string_view name) {
    for (const AnchorEntry& entry : Anchors) {
        if (entry.name == name) {
            return entry.anchor;
        }
    }
    return std::nullopt;
}

}  // namespace engine
