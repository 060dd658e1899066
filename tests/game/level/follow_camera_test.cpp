#include "game/level/follow_camera.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "level_core_world.h"

namespace game {
namespace {

TEST(FollowCameraTest, BoundsCentreOnTheMapAndShrinkByTheView) {
    // View: 10 high, 16 wide.
    engine::CameraController controller(5.0f, 1.6f);
    FollowCamera camera(controller);
    camera.SetBoundary(31.0f, 13.0f, 5.0f, 0.0f);
    // x: max(2*5 + 31, 16) - 16 = 25 wide around 15; y: max(13, 10) - 10 = 3 high around 6.
    EXPECT_EQ(camera.Boundary(), (engine::CameraRect{2.5f, 4.5f, 27.5f, 7.5f}));
    EXPECT_EQ(controller.PositionAdjusterCount(), 1u);

    // A map smaller than the view: the bounds collapse onto its centre.
    camera.SetBoundary(9.0f, 7.0f, 0.0f, 0.0f);
    EXPECT_EQ(camera.Boundary(), (engine::CameraRect{4.0f, 3.0f, 4.0f, 3.0f}));
    camera.ClearBoundary();
    EXPECT_EQ(controller.PositionAdjusterCount(), 0u);
}

TEST(FollowCameraTest, AStripCoveredAtTheTopFitsTheMapBelowIt) {
    // The level screen's view: 20 wide, 11.25 high, its top 1.125 under the HUD's bar.
    engine::CameraController controller(5.625f, 16.0f / 9.0f);
    FollowCamera camera(controller);
    camera.SetBoundary(15.0f, 11.0f, 0.0f, 0.0f, 1.125f);
    const engine::CameraRect bounds = camera.Boundary();
    // At the top bound the top row's upper edge (10.5) meets the bar; at the bottom bound the
    // bottom row's lower edge (-0.5) meets the screen's.
    EXPECT_FLOAT_EQ(bounds.maxY + 5.625f - 1.125f, 10.5f);
    EXPECT_FLOAT_EQ(bounds.minY - 5.625f, -0.5f);
    // A map that fits below the bar sits in the middle of what is left.
    camera.SetBoundary(15.0f, 9.0f, 0.0f, 0.0f, 1.125f);
    EXPECT_FLOAT_EQ(camera.Boundary().minY, 4.0f + 0.5625f);
    EXPECT_FLOAT_EQ(camera.Boundary().maxY, 4.0f + 0.5625f);
}

TEST(FollowCameraTest, ClampsProposedMovesIntoTheBounds) {
    engine::CameraController controller(5.0f, 1.6f);
    FollowCamera camera(controller);
    camera.SetBoundary(31.0f, 13.0f, 5.0f, 0.0f);
    EXPECT_EQ(camera.AdjustMove(0.0f, {3.0f, 5.0f}, {-2.0f, 4.0f}), (engine::CameraVec2{-0.5f, 2.5f}));
    EXPECT_EQ(camera.AdjustMove(0.0f, {10.0f, 6.0f}, {1.0f, -1.0f}), (engine::CameraVec2{1.0f, -1.0f}));
}

TEST(FollowCameraTest, TakesTheHeroAsItsOnlyTargetAndJumpsToItTheFirstTime) {
    engine::Scene scene("CameraTest");
    engine::CameraController controller(5.0f, 1.6f);
    FollowCamera camera(controller);
    camera.SetBoundary(31.0f, 13.0f, 5.0f, 0.0f);
    engine::Node& heroNode = scene.CreateNode();
    heroNode.SetLocalPosition(20.0f, 6.0f, 0.0f);
    coretest::Crate& hero = heroNode.AddBehaviour<coretest::Crate>();

    camera.Process(hero, 0.02f);
    EXPECT_TRUE(controller.HasTarget(&hero));
    EXPECT_EQ(controller.UnshakenPosition(), (engine::CameraVec2{20.0f, 6.0f}));

    // A new hero after a revival replaces the old one.
    engine::Node& nextNode = scene.CreateNode();
    nextNode.SetLocalPosition(40.0f, 0.0f, 0.0f);
    coretest::Crate& next = nextNode.AddBehaviour<coretest::Crate>();
    camera.Process(next, 0.02f);
    EXPECT_EQ(controller.TargetCount(), 1u);
    EXPECT_TRUE(controller.HasTarget(&next));
    // Following smoothly, and never beyond the right bound.
    for (int frame = 0; frame < 300; ++frame) {
        camera.Process(next, 0.02f);
    }
    EXPECT_NEAR(controller.UnshakenPosition().x, 27.5f, 1e-3f);
    EXPECT_NEAR(controller.UnshakenPosition().y, 4.5f, 1e-3f);
}

}  // namespace
}  // namespace game
