#include "game/actors/monsters/health_monster_renderer.h"

#include <gtest/gtest.h>

#include "platform/engine/scene/scene.h"
#include "platform/engine/tween/tween_runner.h"

namespace game {
namespace {

class HealthMonsterRendererTest : public ::testing::Test {
  protected:
    void Advance(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.01f + 0.5f); ++i) {
            tweens.Advance(0.01f);
        }
    }

    // The heart display stops its tweens as the scene goes, so the runner must outlive the scene.
    engine::TweenRunner tweens;
    engine::Scene scene{"HeartTest"};
    HealthMonsterRenderer& hearts = scene.CreateNode("Monster").AddBehaviour<HealthMonsterRenderer>(
        nullptr, &tweens, engine::TextStyle{}, engine::Vec2{0.0f, 0.7f});
};

TEST_F(HealthMonsterRendererTest, AHitThatLeavesItAlivePopsTheNumber) {
    hearts.SetHealth(3);  // the start
    EXPECT_FALSE(hearts.IsShown());

    hearts.SetHealth(2);
    EXPECT_EQ(hearts.Text(), "2");
    Advance(0.25f);
    EXPECT_NEAR(hearts.Label().LocalScale().x, HealthMonsterRenderer::kPopScale, 1e-4f);
    Advance(1.5f);
    EXPECT_TRUE(hearts.IsShown());
    Advance(0.26f);
    EXPECT_FALSE(hearts.IsShown());
}

TEST_F(HealthMonsterRendererTest, DeathAndGainsHideItAtOnce) {
    hearts.SetHealth(3);
    hearts.SetHealth(2);
    Advance(0.3f);
    hearts.SetHealth(0);
    EXPECT_FALSE(hearts.IsShown());
    Advance(2.0f);  // the stopped pop does not bring it back
    EXPECT_FALSE(hearts.IsShown());

    hearts.SetHealth(2);
    EXPECT_FALSE(hearts.IsShown());
}

}  // namespace
}  // namespace game
