#include "game/level/viewport_handler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace game {
namespace {

TEST(ViewportHandlerTest, FitsTheUnitsAcrossTheConstrainedSide) {
    engine::CameraController landscapeCamera(1.0f, 2.0f);
    landscapeCamera.SetPosition({10.0f, 5.0f});
    const ViewportHandler landscape(landscapeCamera, 20.0f, ViewportHandler::Constraint::Landscape);
    EXPECT_FLOAT_EQ(landscapeCamera.OrthographicHalfHeight(), 5.0f);
    EXPECT_FLOAT_EQ(landscape.Width(), 20.0f);
    EXPECT_FLOAT_EQ(landscape.Height(), 10.0f);
    EXPECT_EQ(landscape.TopLeft(), (engine::CameraVec2{0.0f, 10.0f}));
    EXPECT_EQ(landscape.MiddleCenter(), (engine::CameraVec2{10.0f, 5.0f}));
    EXPECT_EQ(landscape.BottomRight(), (engine::CameraVec2{20.0f, 0.0f}));

    engine::CameraController portraitCamera(1.0f, 0.5f);
    const ViewportHandler portrait(portraitCamera, 20.0f, ViewportHandler::Constraint::Portrait);
    EXPECT_FLOAT_EQ(portraitCamera.OrthographicHalfHeight(), 10.0f);
    EXPECT_FLOAT_EQ(portrait.Width(), 10.0f);
    EXPECT_EQ(portrait.TopCenter(), (engine::CameraVec2{0.0f, 10.0f}));

    EXPECT_THROW(ViewportHandler(portraitCamera, 0.0f, ViewportHandler::Constraint::Portrait),
                 std::invalid_argument);
}

}  // namespace
}  // namespace game
