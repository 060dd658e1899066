/*
 * Runs single activity updates against a level with a fake hero manager and checks what happens to
 * the hero and in which order the helpers are called. The fake controller and camera write into
 * one shared list, so the order of its entries is the order of the calls. An update lets the
 * controller act, moves the hero, and then lets the camera follow.
 */
#include "game/actors/hero/character_activity.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/actors/hero/character.h"
#include "game/level/camera.h"
#include "tests/game/level/level_core_world.h"

namespace game::coretest {
namespace {

using ::testing::ElementsAre;

class NotingCamera : public ICamera {
  public:
    explicit NotingCamera(std::vector<std::string>& notes) : _notes(notes) {}
    void Process(Entity&, float) override { _notes.push_back("camera"); }

  private:
    std::vector<std::string>& _notes;
};

class CharacterActivityTest : public ::testing::Test {
  protected:
    CharacterActivityTest() {
        // Members are built before this body runs, so the activity already exists when the level
        // receives its managers. It must look them up through the level during an update.
        level.SetConfigManager(
            std::make_shared<DefaultConfigManager>(TestConfigData()));  // speed 3 + 0.5/level
        level.SetCharacterManager(heroManager);
        heroManager->hero = &scene.CreateNode().AddBehaviour<Character>();
    }

    // Declared before the activity because the camera keeps a reference to this list.
    std::vector<std::string> notes;
    engine::Scene scene{"ActivityTest"};
    DefaultLevelManager level;
    std::shared_ptr<TestHeroManager> heroManager = std::make_shared<TestHeroManager>();
    CharacterActivity activity{level, std::make_shared<NotingController>(notes),
                               std::make_shared<NotingCamera>(notes)};
};

TEST_F(CharacterActivityTest, MovesTheHeroAtTheSpeedOfItsLevelThenLetsTheCameraFollow) {
    heroManager->SetPosition({2.0f, 3.0f});
    heroManager->SetDirection({1.0f, 0.0f});
    heroManager->speedLevel = 3;
    activity.ProcessUpdate(0.1f);
    EXPECT_THAT(notes, ElementsAre("controller", "camera"));
    EXPECT_TRUE(heroManager->IsMoving());
    // Speed level 3 gives 3 + 0.5 * 2 = 4 units per second, so 0.1 s moves the hero from 2.0 to
    // 2.4.
    EXPECT_FLOAT_EQ(heroManager->Position().x, 2.0f + (3.0f + 0.5f * 2.0f) * 0.1f);
    EXPECT_FLOAT_EQ(heroManager->Position().y, 3.0f);

    heroManager->SetDirection({0.0f, 0.0f});
    activity.ProcessUpdate(0.1f);
    EXPECT_FALSE(heroManager->IsMoving());
    EXPECT_FLOAT_EQ(heroManager->Position().x, 2.4f);
}

TEST_F(CharacterActivityTest, AStunnedOrMissingHeroNeitherActsNorMovesTheCamera) {
    heroManager->SetDirection({0.0f, 1.0f});
    heroManager->stunned = true;
    activity.ProcessUpdate(0.1f);
    heroManager->stunned = false;
    heroManager->hero = nullptr;
    activity.ProcessUpdate(0.1f);
    // The list is not cleared between the two updates, so this one check covers both the stunned
    // and the missing hero.
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(heroManager->Position(), (engine::Vec2{0.0f, 0.0f}));
}

}  // namespace
}  // namespace game::coretest
