// The pictures the game asks for by name outside the skeletons: a tile per map id, the booster
// badges and icons, the door, the flames of every bomb skin, the shield, the death puff, the boss
// avatars and the backdrops. A tile of the wrong size would sit off its cell, so sizes are checked too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "tests/assets/built_atlases.h"

namespace {

using boomgrid_test::BuiltAtlases;

void ExpectSprite(const std::string& name, double tilesWide = 0, double tilesHigh = 0) {
    const auto size = BuiltAtlases::Get().Find(name);
    ASSERT_TRUE(size) << "no sprite \"" << name << "\" in the atlases";
    if (tilesWide > 0) {
        EXPECT_EQ(size->w, tilesWide * size->pixelsPerTile) << name;
        EXPECT_EQ(size->h, tilesHigh * size->pixelsPerTile) << name;
    }
}

TEST(SpriteContent, EveryTileIdOfTheMapsHasAPictureFillingItsCells) {
    // Floors, blocks, frame pieces, stairs, bridges, the overlay, the boss wall and the candy ids.
    const std::vector<int> tiles = {1,   2,   3,   4,   5,   6,   12,  13,  14,  16,  19,  20,  21,  22,  23,
                                    24,  25,  26,  30,  31,  32,  33,  34,  35,  36,  37,  38,  39,  40,  41,
                                    42,  43,  44,  45,  46,  48,  49,  52,  58,  59,  60,  61,  62,  63,  65,
                                    66,  67,  68,  69,  70,  71,  72,  73,  74,  77,  79,  80,  81,  82,  87,
                                    88,  89,  90,  95,  96,  97,  98,  99,  100, 105, 106, 107, 109, 110, 111,
                                    112, 113, 115, 117, 118, 119, 120, 121, 122, 123};
    for (int id : tiles) {
        ExpectSprite(fmt::format("Tiles/{}", id), 1, 1);
    }
    ExpectSprite("Tiles/11", 4, 2);  // the statue covers four tiles by two
}

TEST(SpriteContent, ItemsEffectsAvatarsAndBackdropsAreThere) {
    for (const char* type :
         {"Fire", "Bomb", "Skate", "Heart", "Shield", "Clock", "Skull", "MegaSpeed", "Slow", "Dizzy",
          "Exhausted", "Kick", "ThroughSoftBlock", "ThroughBomb", "MegaHeart"}) {
        ExpectSprite(fmt::format("Items/Boosters/{}", type), 1, 1);
        ExpectSprite(fmt::format("Items/Icons/{}", type));
    }
    for (const char* icon : {"Gold", "Gem", "Time"}) {
        ExpectSprite(fmt::format("Items/Icons/{}", icon));
    }
    ExpectSprite("Items/Door/open", 1, 1);
    ExpectSprite("Items/Door/closed", 1, 1);
    for (const char* skin : {"Default", "Skull", "Purple", "Duck", "Pig", "Blue", "Rainbow", "Frog"}) {
        for (int frame = 0; frame < 4; ++frame) {
            ExpectSprite(fmt::format("Items/Flames/{}/{}", skin, frame), 1, 1);
        }
    }
    for (int frame = 0; frame < 3; ++frame) {
        ExpectSprite(fmt::format("Items/Shield/bubble_{}", frame));
    }
    for (int frame = 0; frame < 6; ++frame) {
        ExpectSprite(fmt::format("Monsters/puff_{}", frame), 1, 1);
    }
    for (const char* boss : {"BossForest", "BossGalaxy", "BossFire", "BossIce"}) {
        ExpectSprite(fmt::format("Bosses/{}/avatar", boss), 1, 1);
    }
    for (const char* theme : {"forest", "lava", "ice", "galaxy"}) {
        ExpectSprite(fmt::format("Backgrounds/{}", theme), 16, 9);
    }
}

}  // namespace
