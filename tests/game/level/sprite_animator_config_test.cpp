/*
 * Checks how a looping sprite animation turns a time into a frame name, including times below zero
 * and configurations with no frames or no length.
 */
#include "game/level/sprite_animator_config.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace game {
namespace {

TEST(SpriteAnimatorConfigTest, ShowsTheFrameOfTheTimeAndLoops) {
    const SpriteAnimatorConfig config(1.0f, {"a", "b", "c", "d"});
    struct Case {
        float time;
        const char* sprite;
    };
    // Four frames in a cycle of 1.0 last 0.25 each, so 0.26 is already "b". Time 2.6 wraps to 0.6,
    // which is "c", and -0.1 wraps back to 0.9, which is "d".
    for (const Case& test : std::vector<Case>{
             {0.0f, "a"}, {0.26f, "b"}, {0.99f, "d"}, {1.0f, "a"}, {3.0f, "a"}, {2.6f, "c"}, {-0.1f, "d"}}) {
        const std::string* sprite = config.GetSprite(test.time);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(*sprite, test.sprite) << "time " << test.time;
    }
}

TEST(SpriteAnimatorConfigTest, DegenerateAnimationsShowNothingOrTheFirstPicture) {
    EXPECT_EQ(SpriteAnimatorConfig(1.0f, {}).GetSprite(0.5f), nullptr);
    // A cycle of no length would divide by zero.
    EXPECT_EQ(*SpriteAnimatorConfig(0.0f, {"a", "b"}).GetSprite(0.5f), "a");
}

}  // namespace
}  // namespace game
