/*
 * Checks how a viewport turns a number of units into the half-height of an orthographic camera,
 * and where the edges of the visible area then lie. The viewport is made either directly from
 * numbers, from JSON text through Parse, or from the stored asset through LoadAsset; all three set
 * the camera they are given as a side effect. Bad input must throw before that camera is touched.
 */
#include "game/level/viewport_handler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "level_core_world.h"

namespace game {
namespace {

TEST(ViewportHandlerTest, FitsTheUnitsAcrossTheConstrainedSide) {
    engine::CameraController landscapeCamera(1.0f, 2.0f);
    landscapeCamera.SetPosition({10.0f, 5.0f});
    const ViewportHandler landscape(landscapeCamera, 20.0f, ViewportHandler::Constraint::Landscape);
    // Landscape fits the 20 units across the width, so with an aspect of 2 the height is 20 / 2 =
    // 10 and the half-height 5.
    EXPECT_FLOAT_EQ(landscapeCamera.OrthographicHalfHeight(), 5.0f);
    EXPECT_FLOAT_EQ(landscape.Width(), 20.0f);
    EXPECT_FLOAT_EQ(landscape.Height(), 10.0f);
    EXPECT_EQ(landscape.TopLeft(), (engine::CameraVec2{0.0f, 10.0f}));
    EXPECT_EQ(landscape.MiddleCenter(), (engine::CameraVec2{10.0f, 5.0f}));
    EXPECT_EQ(landscape.BottomRight(), (engine::CameraVec2{20.0f, 0.0f}));

    engine::CameraController portraitCamera(1.0f, 0.5f);
    const ViewportHandler portrait(portraitCamera, 20.0f, ViewportHandler::Constraint::Portrait);
    // Portrait fits the units along the height instead: the half-height is 20 / 2 = 10, and the
    // width follows from the aspect as 20 * 0.5 = 10.
    EXPECT_FLOAT_EQ(portraitCamera.OrthographicHalfHeight(), 10.0f);
    EXPECT_FLOAT_EQ(portrait.Width(), 10.0f);
    EXPECT_EQ(portrait.TopCenter(), (engine::CameraVec2{0.0f, 10.0f}));

    EXPECT_THROW(ViewportHandler(portraitCamera, 0.0f, ViewportHandler::Constraint::Portrait),
                 std::invalid_argument);
}

// The level is drawn at 64 screen pixels per tile, as the tiles are: the main camera's authored
// viewport must give the 1280 x 720 screen a half-height of 720 / 2 / 64 tiles.
TEST(ViewportHandlerTest, TheMainCameraShowsTheLevelTileForTile) {
    const coretest::SourceAssets assets;
    engine::CameraController camera(1.0f, 1280.0f / 720.0f);
    const ViewportHandler viewport = ViewportHandler::LoadAsset(camera);
    EXPECT_EQ(camera.OrthographicHalfHeight(), 5.625f);
    EXPECT_EQ(viewport.GetConstraint(), ViewportHandler::Constraint::Landscape);

    engine::CameraController portrait(1.0f, 0.5f);
    ViewportHandler::Parse(portrait, R"({"viewport": {"unitsSize": 8, "constraint": "Portrait"}})", "camera");
    // The aspect plays no part here: 8 units of height give a half-height of 4.
    EXPECT_FLOAT_EQ(portrait.OrthographicHalfHeight(), 4.0f);
}

TEST(ViewportHandlerTest, AnAuthoringMistakeNamesTheFileAndTheField) {
    struct Case {
        const char* text;
        const char* error;
    };
    const std::vector<Case> cases{
        {R"({})", R"(Configs/main_camera: field "viewport" is missing)"},
        {R"({"viewport": {"constraint": "Landscape"}})",
         R"(Configs/main_camera: field "viewport.unitsSize" is missing)"},
        {R"({"viewport": {"unitsSize": 0, "constraint": "Landscape"}})",
         R"(Configs/main_camera: field "viewport.unitsSize" must be greater than 0)"},
        {R"({"viewport": {"unitsSize": 20}})",
         R"(Configs/main_camera: field "viewport.constraint" is missing)"},
        {R"({"viewport": {"unitsSize": 20, "constraint": "landscape"}})",
         R"(Configs/main_camera: field "viewport.constraint" must be "Landscape" or "Portrait")"},
    };
    for (const Case& test : cases) {
        // A new camera for each case, so a change made by one rejected text can't hide in the
        // next. Its half-height starts at 1, the value checked below.
        engine::CameraController camera(1.0f, 2.0f);
        try {
            ViewportHandler::Parse(camera, test.text, "Configs/main_camera");
            // ADD_FAILURE records the failure and lets the remaining cases run.
            ADD_FAILURE() << "accepted " << test.text;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), test.error);
        }
        EXPECT_EQ(camera.OrthographicHalfHeight(), 1.0f) << "a rejected viewport leaves the camera as it was";
    }
}

}  // namespace
}  // namespace game
