/*
 * Checks which neighbouring tiles a position leads to, with the step direction for each. Whole
 * lists are compared, so their order counts too.
 */
#include "game/actors/monsters/path_utils.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game {
namespace {

TEST(PathUtilsTest, FindSurroundPositionsInItsFixedOrder) {
    using Steps = std::vector<SurroundPosition>;
    struct Case {
        engine::Vec2 position;
        Steps expected;
    };
    // On a tile's centre all four neighbours are listed: up, down, right, left. At y 4.25 only
    // tiles 4 and 5 are, the lower first. Off centre on both axes, or with NaN or 1e20, the list
    // is empty.
    const Case cases[] = {
        {{3.0f, 4.0f}, Steps{{{3, 5}, {0, 1}}, {{3, 3}, {0, -1}}, {{4, 4}, {1, 0}}, {{2, 4}, {-1, 0}}}},
        {{3.0f, 4.25f}, Steps{{{3, 4}, {0, -1}}, {{3, 5}, {0, 1}}}},
        {{-1.5f, 2.0f}, Steps{{{-2, 2}, {-1, 0}}, {{-1, 2}, {1, 0}}}},
        {{0.5f, 0.5f}, Steps{}},
        {{NAN, 1.0f}, Steps{}},
        {{3.0f, 1e20f}, Steps{}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PathUtils::FindSurroundPositions(c.position), c.expected)
            << "(" << c.position.x << ", " << c.position.y << ")";
    }
}

}  // namespace
}  // namespace game
