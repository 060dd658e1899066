#include "game/actors/monsters/path_utils.h"

#include <cmath>

namespace game {

namespace {

// No level is anywhere near this wide; beyond it a coordinate cannot be a tile (and would not fit
// a tile index), so such a position has no neighbours.
constexpr float kMaxCoordinate = 1e6f;

}  // namespace

std::vector<SurroundPosition> PathUtils::FindSurroundPositions(engine::Vec2 position) {
    std::vector<SurroundPosition> positions;
    FindSurroundPositions(position, positions);
    return positions;
}

void PathUtils::FindSurroundPositions(engine::Vec2 position, std::vector<SurroundPosition>& out) {
    out.clear();
    if (!(std::fabs(position.x) <= kMaxCoordinate) || !(std::fabs(position.y) <= kMaxCoordinate)) {
        return;
    }
    const auto fx = static_cast<int32_t>(std::floor(position.x));
    const auto cx = static_cast<int32_t>(std::ceil(position.x));
    const auto fy = static_cast<int32_t>(std::floor(position.y));
    const auto cy = static_cast<int32_t>(std::ceil(position.y));
    const bool wholeX = fx == cx;
    const bool wholeY = fy == cy;

    if (wholeX && wholeY) {
        out.push_back({{fx, fy + 1}, {0, 1}});
        out.push_back({{fx, fy - 1}, {0, -1}});
        out.push_back({{fx + 1, fy}, {1, 0}});
        out.push_back({{fx - 1, fy}, {-1, 0}});
    } else if (wholeX) {
        out.push_back({{fx, fy}, {0, -1}});
        out.push_back({{fx, cy}, {0, 1}});
    } else if (wholeY) {
        out.push_back({{fx, fy}, {-1, 0}});
        out.push_back({{cx, fy}, {1, 0}});
    }
}

}  // namespace game
