// What the level screen shows: the clock, the intro banner, and which level a saved number plays.
#include "game/play/level_scene.h"

#include <gtest/gtest.h>

#include <limits>

namespace game {
namespace {

TEST(LevelSceneTest, TheClockShowsWholeMinutesAndTwoDigitsOfSeconds) {
    struct Case {
        float seconds;
        const char* shown;
    };
    // Seconds are cut off, not rounded: 65.9 shows 1:05 and 9.999 shows 0:09. Time below zero
    // shows as zero.
    for (const Case& c :
         {Case{150.0f, "2:30"}, Case{65.9f, "1:05"}, Case{10.99f, "0:10"}, Case{9.999f, "0:09"},
          Case{0.4f, "0:00"}, Case{0.0f, "0:00"}, Case{-3.0f, "0:00"}, Case{600.0f, "10:00"}}) {
        EXPECT_EQ(LevelScene::ClockText(c.seconds), c.shown) << c.seconds;
    }
}

TEST(LevelSceneTest, TheBannerNamesTheStageOrTheBoss) {
    EXPECT_EQ(LevelScene::IntroText(0, false, ""), "STAGE 1-1\nSTART");
    // Levels count from 0 and each world has seven: 8 / 7 = 1 with 1 left over, which shown from 1
    // is 2-2. The name counts only for a boss, where it is put in capitals.
    EXPECT_EQ(LevelScene::IntroText(8, false, "Ignored"), "STAGE 2-2\nSTART");
    EXPECT_EQ(LevelScene::IntroText(13, false, ""), "STAGE 2-7\nSTART");
    EXPECT_EQ(LevelScene::IntroText(6, true, "Mossback"), "BOSS MOSSBACK\nSTART");
}

TEST(LevelSceneTest, ASavedLevelOutsideTheCampaignPlaysTheNearestRealOne) {
    struct Case {
        int32_t saved;
        int32_t played;
    };
    for (const Case& c :
         {Case{0, 0}, Case{26, 26}, Case{27, 26}, Case{28, 26}, Case{-3, 0},
          Case{std::numeric_limits<int32_t>::min(), 0}, Case{std::numeric_limits<int32_t>::max(), 26}}) {
        EXPECT_EQ(LevelScene::NearestLevel(c.saved, 27), c.played) << c.saved;
    }
    // With no levels the last index would be -1, so the result has to be held at 0 rather than at
    // count - 1.
    EXPECT_EQ(LevelScene::NearestLevel(5, 0), 0) << "an empty campaign";
}

}  // namespace
}  // namespace game
