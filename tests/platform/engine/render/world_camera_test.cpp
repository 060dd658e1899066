/*
 * Checks the camera's mapping between world units and the 1280 by 720 logical screen, in both
 * directions, and its refusal of unusable half heights.
 */
#include "platform/engine/render/world_camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

TEST(WorldCameraTest, MapsTilesToLogicalPixelsWithYUp) {
    WorldCamera camera;
    camera.SetCenter({10.0f, 4.0f});
    camera.SetHalfHeight(6.0f);  // 12 tiles over 720 pixels: 60 pixels a tile

    EXPECT_FLOAT_EQ(60.0f, camera.PixelsPerUnit());
    EXPECT_FLOAT_EQ(6.0f * 1280.0f / 720.0f, camera.HalfWidth());
    EXPECT_EQ(camera.WorldToScreen({10.0f, 4.0f}), (Vec2{640.0f, 360.0f}));
    // One tile right and one up from the centre: 640 + 60 = 700 and 360 - 60 = 300.
    EXPECT_EQ(camera.WorldToScreen({11.0f, 5.0f}), (Vec2{700.0f, 300.0f}))
        << "up in the world is up on screen";
    EXPECT_EQ(camera.WorldToScreen({10.0f, 10.0f}), (Vec2{640.0f, 0.0f}));
    EXPECT_EQ(camera.ScreenToWorld({700.0f, 300.0f}), (Vec2{11.0f, 5.0f}));
}

TEST(WorldCameraTest, RefusesAHalfHeightThatShowsNothing) {
    WorldCamera camera;
    // NaN is listed because it compares false with everything, so a plain "<= 0" test would let it
    // in.
    for (float bad : {0.0f, -1.0f, std::nanf("")}) {
        EXPECT_THROW(camera.SetHalfHeight(bad), std::invalid_argument);
    }
    // The refused calls leave the default in place.
    EXPECT_FLOAT_EQ(5.0f, camera.HalfHeight());
}

}  // namespace
}  // namespace engine
