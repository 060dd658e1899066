/*
 * Checks that the current level is written to the saved data when it changes and is read back by a
 * service built in a later run.
 */
#include "game/services/level_service.h"

#include <gtest/gtest.h>

#include "tests/game/services/saved_store.h"

namespace game {
namespace {

using LevelServiceTest = servicetest::SavedStore;

TEST_F(LevelServiceTest, ANewPlayerStartsAtZeroAndEachWinIsSavedAndResumed) {
    DefaultLevelService levels(data);
    Ready(levels);
    EXPECT_EQ(levels.CurrentLevel(), 0);
    EXPECT_EQ(prefs->writes, 0);

    levels.SetCurrentLevel(levels.CurrentLevel() + 1);
    EXPECT_EQ(levels.CurrentLevel(), 1);
    EXPECT_EQ(Stored("level_data"), R"({"currentLevel":1})");

    // Writing the value already stored writes nothing.
    levels.SetCurrentLevel(1);
    EXPECT_EQ(prefs->writes, 1);

    levels.SetCurrentLevel(levels.CurrentLevel() + 1);
    Restart();
    // A new service over the restarted data has only the save to go by, so the 2 must come from
    // there.
    DefaultLevelService nextRun(data);
    Ready(nextRun);
    EXPECT_EQ(nextRun.CurrentLevel(), 2);
}

TEST_F(LevelServiceTest, EveryInitializeReadsTheStoreAgain) {
    DefaultLevelService levels(data);
    Ready(levels);
    prefs->SetString("level_data", R"({"currentLevel":27})");
    // The save changed without the service being told, so a level kept from the first read would
    // fail here.
    Ready(levels);
    EXPECT_EQ(levels.CurrentLevel(), 27);
}

}  // namespace
}  // namespace game
