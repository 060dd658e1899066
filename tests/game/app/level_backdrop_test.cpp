/*
 * Paints a level backdrop through the view fixture and reads pixels back from the screen, to check
 * that the picture reaches the edges wherever the camera stands and stays behind the level's
 * sprites. Some tests move the renderer's camera directly; others move a level camera that a
 * binding copies over while drawing, so there the order in which the nodes are made matters. The
 * remaining tests look at what is presented, queued or logged instead of at pixels.
 */
#include "game/app/level_backdrop.h"

#include <gtest/gtest.h>

#include "platform/engine/camera/camera_controller.h"
#include "platform/engine/log/log_capture.h"
#include "platform/engine/view/camera_binding.h"
#include "platform/engine/view/sprite_renderer.h"
#include "tests/platform/engine/view/view_fixture.h"

namespace game {
namespace {

using LevelBackdropTest = engine::ViewTest;

TEST_F(LevelBackdropTest, FillsTheScreenWhereverTheCameraIsAndStaysBehindTheLevel) {
    scene->CreateNode("Backdrop").AddBehaviour<LevelBackdrop>(*view, "Test/solid");
    engine::Node& floor = scene->CreateNode("Floor");
    floor.AddBehaviour<engine::SpriteRenderer>(*view, "quad");
    // The second centre takes the camera away from the origin, so a picture that is placed once
    // and never follows shows up as a gap.
    for (engine::Vec2 center : {engine::Vec2{0.0f, 0.0f}, engine::Vec2{37.0f, -5.0f}}) {
        renderer->Camera().SetCenter(center);
        // The floor goes along to the camera's centre, where its quarters are read; at depth 10 it
        // must still be painted over the backdrop.
        floor.SetLocalPosition(center.x, center.y, 10.0f);
        Paint();
        // The picture covers every edge of the screen, stretched evenly.
        for (engine::Vec2 pixel : {engine::Vec2{1.0f, 1.0f}, engine::Vec2{1278.0f, 1.0f},
                                   engine::Vec2{1.0f, 718.0f}, engine::Vec2{1278.0f, 718.0f}}) {
            EXPECT_EQ(Letter(PixelAt(pixel)), 'Y') << center.x << ": " << pixel.x << ", " << pixel.y;
        }
        EXPECT_EQ(QuartersAt(center), "RGBW") << "the floor in front of it";
    }
}

TEST_F(LevelBackdropTest, CoversTheFirstFrameThoughTheCameraIsPutInPlaceAfterItIsDrawn) {
    // As in the level runner: the backdrop comes first, and the camera binding, made last, copies
    // the level's camera into the renderer during the same draw pass. On the first frame the
    // renderer's camera is still where it started.
    scene->CreateNode("Backdrop").AddBehaviour<LevelBackdrop>(*view, "Test/solid");
    engine::Node& floor = scene->CreateNode("Floor");
    floor.AddBehaviour<engine::SpriteRenderer>(*view, "quad");
    floor.SetLocalPosition(37.0f, -5.0f, 10.0f);
    // Taking the renderer's own half height keeps the zoom equal on both cameras, so the position
    // is all that the binding changes.
    engine::CameraController level(renderer->Camera().HalfHeight());
    level.SetPosition({37.0f, -5.0f});
    scene->CreateNode("Camera").AddBehaviour<engine::CameraBinding>(level, renderer->Camera(), false);
    // Guards the premise: had the renderer's camera started at the target, the first frame would
    // prove nothing about a late move.
    ASSERT_NE(renderer->Camera().Center().x, 37.0f);
    Paint();
    for (engine::Vec2 pixel :
         {engine::Vec2{1.0f, 1.0f}, engine::Vec2{1278.0f, 1.0f}, engine::Vec2{640.0f, 1.0f},
          engine::Vec2{1.0f, 718.0f}, engine::Vec2{1278.0f, 718.0f}}) {
        EXPECT_EQ(Letter(PixelAt(pixel)), 'Y') << pixel.x << ", " << pixel.y;
    }
    EXPECT_EQ(QuartersAt({37.0f, -5.0f}), "RGBW");
}

// The frame after the camera stops shows nothing new, so it must present nothing.
TEST_F(LevelBackdropTest, AFrameAfterTheCameraStopsPresentsNothing) {
    scene->CreateNode("Backdrop").AddBehaviour<LevelBackdrop>(*view, "Test/solid");
    engine::CameraController level(renderer->Camera().HalfHeight());
    scene->CreateNode("Camera").AddBehaviour<engine::CameraBinding>(level, renderer->Camera(), false);
    Paint();
    level.SetPosition({12.0f, 3.0f});
    Paint();
    // Without this check, a renderer that never presents would pass the last expectation too.
    ASSERT_TRUE(renderer->LastFramePresented()) << "the camera moved";

    Paint();
    EXPECT_FALSE(renderer->LastFramePresented());
}

// Both nodes share one scene, so a single sprite queued by either of them makes the World layer
// non-empty and fails the test.
TEST_F(LevelBackdropTest, AnEmptyOrUnknownPictureDrawsNothing) {
    scene->CreateNode("None").AddBehaviour<LevelBackdrop>(*view, "");
    scene->CreateNode("Typo").AddBehaviour<LevelBackdrop>(*view, "Test/not-there");
    EXPECT_TRUE(Queue().Ordered(engine::DrawLayer::World).empty());
}

TEST_F(LevelBackdropTest, APictureNameWithALineBreakCannotForgeALogLine) {
    engine::LogCapture log;
    scene->CreateNode("Forged").AddBehaviour<LevelBackdrop>(
        *view, "Backgrounds/forest\n[2026-12-26 03:00:00.000] [error] forged");
    Queue();
    // Has to stop the test on failure, because the next line takes the first entry, which an empty
    // list does not have.
    ASSERT_EQ(log.Count(engine::LogKind::Warning), 1u);
    const std::string& warning = log.Entries().front().message;
    // The doubled backslash stands for a backslash and the letter n: the break in the name must
    // come out as those two characters, keeping the warning on one line.
    EXPECT_NE(warning.find("Backgrounds/forest\\n[2026-12-26 03:00:00.000] [error] forged"),
              std::string::npos)
        << warning;
    EXPECT_EQ(warning.find('\n'), std::string::npos) << warning;
}

}  // namespace
}  // namespace game
