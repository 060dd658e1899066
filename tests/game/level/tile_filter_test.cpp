/*
 * Checks how a filter made of several matchers picks tiles out of a cell. Each matcher accepts a
 * set of tile types, and the filter answers with one tile per matcher, in matcher order, or with
 * nothing when a matcher stays without a tile. The cells are run as parameters against one filter
 * of two matchers; the matcher and the filter's constructor are then tested by themselves.
 */
#include "game/level/tile_filter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace game {
namespace {

using ::testing::ElementsAreArray;

struct FilterCase {
    const char* what;
    std::vector<TileType> cell;
    std::vector<TileType> picked;

    // GoogleTest finds this friend through the argument's type and prints the description in its
    // output instead of the raw bytes of the struct.
    friend void PrintTo(const FilterCase& c, std::ostream* out) { *out << c.what; }
};

class TileFilterTest : public ::testing::TestWithParam<FilterCase> {};

// The filter the hidden exit uses: a soft block, then the exit tile.
TileFilter SoftBlockThenExit() {
    auto softBlocks = std::make_shared<TileMatcher>(
        std::initializer_list<TileType>{TileType::Forest_SoftBlock_1, TileType::Lava_SoftBlock_1});
    auto exit = std::make_shared<TileMatcher>(std::initializer_list<TileType>{TileType::LevelExit});
    return TileFilter({softBlocks, exit});
}

TEST_P(TileFilterTest, PicksOneTilePerMatcherOnlyWhenAllArePresent) {
    EXPECT_THAT(SoftBlockThenExit().Filter(GetParam().cell), ElementsAreArray(GetParam().picked))
        << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Cells, TileFilterTest,
                         ::testing::Values(FilterCase{"both, in matcher order whatever the cell order",
                                                      {TileType::LevelExit, TileType::Forest_BG_1,
                                                       TileType::Lava_SoftBlock_1},
                                                      {TileType::Lava_SoftBlock_1, TileType::LevelExit}},
                                           FilterCase{"the first accepted tile of the cell wins",
                                                      {TileType::Lava_SoftBlock_1,
                                                       TileType::Forest_SoftBlock_1, TileType::LevelExit},
                                                      {TileType::Lava_SoftBlock_1, TileType::LevelExit}},
                                           FilterCase{"exit alone", {TileType::LevelExit}, {}},
                                           FilterCase{"soft block alone", {TileType::Forest_SoftBlock_1}, {}},
                                           FilterCase{"empty cell", {}, {}}));

TEST(TileMatcherTest, MatchesExactlyItsMembersAndSharedValuesAlike) {
    const TileMatcher matcher{TileType::Boss_Wall, TileType::Forest_Statue};
    EXPECT_TRUE(matcher.Match(TileType::Bomb));  // same value as Boss_Wall
    // Tile_11 is another name for the value of Forest_Statue, so it matches although the list
    // above does not spell it.
    EXPECT_TRUE(matcher.Match(TileType::Tile_11));
    EXPECT_FALSE(matcher.Match(TileType::Tile_12));
    // A null matcher is refused when the filter is built, not later when a cell is first filtered.
    EXPECT_THROW(TileFilter({nullptr}), std::invalid_argument);
}

}  // namespace
}  // namespace game
