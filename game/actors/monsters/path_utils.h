// Where an actor on the grid may step next. Monsters walk from tile centre to tile centre, so an
// actor is either on a centre (four neighbours) or between two centres on one axis (the two ends
// of that stretch).
#pragma once

#include <vector>

#include "game/level/vec2_int.h"
#include "platform/engine/render/geometry.h"

namespace game {

/// One candidate step: the tile to go to and the unit step that leads there.
struct SurroundPosition {
    Vec2Int Tile;
    Vec2Int Direction;

    friend bool operator==(const SurroundPosition&, const SurroundPosition&) = default;
};

struct PathUtils {
    /// The tiles an actor at `position` may step to, in a fixed order that callers picking "the
    /// first" or sorting stably rely on:
    /// - on a tile centre: up, down, right, left;
    /// - x whole, y between rows: the lower tile (down), then the upper one (up);
    /// - y whole, x between columns: the left tile (left), then the right one (right);
    /// - off both axes (or a position no level reaches, such as a non-finite one): none.
    static std::vector<SurroundPosition> FindSurroundPositions(engine::Vec2 position);
    /// The same into `out` (emptied first), so a caller that keeps its buffer allocates nothing once
    /// the buffer has room for four.
    static void FindSurroundPositions(engine::Vec2 position, std::vector<SurroundPosition>& out);
};

}  // namespace game
