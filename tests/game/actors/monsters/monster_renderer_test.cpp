/*
 * Checks which skeleton skin and animation a monster's renderer plays for a skin, a facing and a
 * death. A small skeleton parsed from JSON supplies the looks of two skins. The tests drive the
 * renderer through SetSkin, SetDirection and PlayDie and read the result back through Animation().
 * No time passes in between, so each call has to take effect at once.
 */
#include "game/actors/monsters/monster_renderer.h"

#include <gtest/gtest.h>

#include "platform/engine/animation/skeleton_data.h"
#include "platform/engine/scene/scene.h"

namespace game {
namespace {

// Two monster skins in one skeleton, with the animation names the monster art uses.
constexpr const char* kSkeleton = R"({
  "bones": [{"name": "root"}],
  "slots": [{"name": "body", "bone": "root", "attachment": "Monsters/body"}],
  "skins": {"MushRoom": {}, "Bee": {}},
  "animations": {
    "Bee move side": {"duration": 1}, "Bee move up": {"duration": 1}, "Bee move down": {"duration": 1},
    "Bee die side": {"duration": 1}, "Bee die up": {"duration": 1}, "Bee die down": {"duration": 1},
    "MushRoom move down": {"duration": 1}
  }
})";

class MonsterRendererTest : public ::testing::Test {
  protected:
    engine::Scene scene{"MonsterRendererTest"};
    // Members are initialised in the order they are declared, so the scene has to come first: this
    // line already creates a node in it.
    MonsterRenderer& renderer = scene.CreateNode("Monster").AddBehaviour<MonsterRenderer>(
        nullptr, MonsterRenderer::LooksFromSkeleton(engine::SkeletonData::Parse(kSkeleton, "monsters.json")));
};

TEST_F(MonsterRendererTest, ShowsOnlyTheSkinsSkeleton) {
    renderer.SetSkin(MonsterSkin::Bee);
    EXPECT_TRUE(renderer.IsShown(MonsterSkin::Bee));
    EXPECT_EQ(renderer.Animation().Skin(), "Bee");

    renderer.SetSkin(MonsterSkin::MushRoom);
    EXPECT_TRUE(renderer.IsShown(MonsterSkin::MushRoom));
    EXPECT_FALSE(renderer.IsShown(MonsterSkin::Bee));
    // No direction has been set, so this is the facing the renderer starts with.
    EXPECT_EQ(renderer.Animation().CurrentAnimation(), "MushRoom move down");
}

TEST_F(MonsterRendererTest, EachFacingPlaysItsMoveAnimationAndRightMirrorsTheSide) {
    renderer.SetSkin(MonsterSkin::Bee);
    struct Case {
        MoveDirection direction;
        const char* animation;
        float scaleX;
    };
    // Left and Right share the side animation and differ in the sign of ScaleX. Right comes first,
    // so the later cases also show that the mirroring is undone.
    for (const Case& c :
         {Case{MoveDirection::Right, "Bee move side", -1.0f}, Case{MoveDirection::Up, "Bee move up", 1.0f},
          Case{MoveDirection::Left, "Bee move side", 1.0f},
          Case{MoveDirection::Down, "Bee move down", 1.0f}}) {
        renderer.SetDirection(c.direction);
        EXPECT_EQ(renderer.Animation().CurrentAnimation(), c.animation);
        EXPECT_TRUE(renderer.Animation().IsLooping());
        EXPECT_EQ(renderer.Animation().ScaleX(), c.scaleX) << c.animation;
    }
}

TEST_F(MonsterRendererTest, DyingPlaysTheDieAnimationOfTheFacingOnce) {
    renderer.SetSkin(MonsterSkin::Bee);
    renderer.SetDirection(MoveDirection::Right);
    renderer.PlayDie();
    EXPECT_EQ(renderer.Animation().CurrentAnimation(), "Bee die side");
    EXPECT_FALSE(renderer.Animation().IsLooping());
    EXPECT_EQ(renderer.Animation().ScaleX(), -1.0f);
}

TEST_F(MonsterRendererTest, ASkinWithoutALookShowsNothing) {
    // The skeleton has no BossIce skin, so there is no look to show, and the later calls must cope
    // without a player.
    renderer.SetSkin(MonsterSkin::BossIce);
    renderer.SetDirection(MoveDirection::Up);
    renderer.PlayDie();
    EXPECT_FALSE(renderer.Animation().HasPlayer());
}

}  // namespace
}  // namespace game
