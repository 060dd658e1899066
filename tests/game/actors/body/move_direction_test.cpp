/*
 * Table tests for the conversions between a MoveDirection and vectors, angles and speeds. Each row
 * pairs an input with its expected result, and the failure message prints the input, since a loop
 * would otherwise hide which row broke. Angles are in degrees, with Right at 0 and Up at 90.
 */
#include "game/actors/body/move_direction.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Stands outside the four directions, to reach the fallback of each function.
constexpr auto kBadDirection = static_cast<MoveDirection>(7);

TEST(MoveDirectionUtilsTest, FromDirectionPrefersVerticalUnlessHorizontalIsStrictlyLarger) {
    struct Case {
        engine::Vec2 vector;
        MoveDirection expected;
    };
    // Magnitudes decide the axis and the sign decides the way along it: (-2, 1) is Left because 2
    // > 1. A tie goes to the vertical, so (1, 1) is Up, and a zero vector ends as Down because its
    // y is not positive.
    const Case cases[] = {
        {{2.0f, 1.0f}, MoveDirection::Right}, {{-2.0f, 1.0f}, MoveDirection::Left},
        {{0.1f, 0.5f}, MoveDirection::Up},    {{0.1f, -0.5f}, MoveDirection::Down},
        {{1.0f, 1.0f}, MoveDirection::Up},    {{-1.0f, -1.0f}, MoveDirection::Down},
        {{0.0f, 0.0f}, MoveDirection::Down},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MoveDirectionUtils::FromDirection(c.vector), c.expected)
            << "(" << c.vector.x << ", " << c.vector.y << ")";
    }
}

TEST(MoveDirectionUtilsTest, FromAngleWrapsAndFallsBackToRight) {
    struct Case {
        float angle;
        MoveDirection expected;
    };
    // Full turns are removed first: 450 - 360 = 90 is Up, and -90 + 360 = 270 is Down. There is no
    // rounding to the nearest direction: 90.0009 still counts as 90, but 90.01 and 45 match
    // nothing and fall back to Right.
    const Case cases[] = {
        {0.0f, MoveDirection::Right},  {360.0f, MoveDirection::Right}, {90.0f, MoveDirection::Up},
        {90.0009f, MoveDirection::Up}, {180.0f, MoveDirection::Left},  {270.0f, MoveDirection::Down},
        {-90.0f, MoveDirection::Down}, {450.0f, MoveDirection::Up},    {-180.0f, MoveDirection::Left},
        {45.0f, MoveDirection::Right}, {90.01f, MoveDirection::Right}, {720.0f, MoveDirection::Right},
        {-270.0f, MoveDirection::Up},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MoveDirectionUtils::FromAngle(c.angle), c.expected) << c.angle;
    }
}

TEST(MoveDirectionUtilsTest, PerDirectionValuesAndTheFallbackForABadValue) {
    struct Case {
        MoveDirection direction;
        float angle;
        MoveDirection opposite;
        bool vertical;
        engine::Vec2 velocity;  // at speed 2
    };
    // The last row fixes the fallback: angle 0, its own opposite, not vertical and no velocity.
    const Case cases[] = {
        {MoveDirection::Left, 180.0f, MoveDirection::Right, false, {-2.0f, 0.0f}},
        {MoveDirection::Right, 0.0f, MoveDirection::Left, false, {2.0f, 0.0f}},
        {MoveDirection::Up, 90.0f, MoveDirection::Down, true, {0.0f, 2.0f}},
        {MoveDirection::Down, 270.0f, MoveDirection::Up, true, {0.0f, -2.0f}},
        {kBadDirection, 0.0f, kBadDirection, false, {0.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        // Printed as a number because the bad value has no name to show.
        const auto value = static_cast<int>(c.direction);
        EXPECT_EQ(MoveDirectionUtils::ComputeAngle(c.direction), c.angle) << value;
        EXPECT_EQ(MoveDirectionUtils::GetOpposite(c.direction), c.opposite) << value;
        EXPECT_EQ(MoveDirectionUtils::IsVertical(c.direction), c.vertical) << value;
        EXPECT_EQ(MoveDirectionUtils::ComputeVelocity(c.direction, 2.0f), c.velocity) << value;
        // At speed 2 every component is a whole number, so the casts below lose nothing and both
        // versions must agree exactly.
        const Vec2Int velocityInt = MoveDirectionUtils::ComputeVelocityInt(c.direction, 2);
        EXPECT_EQ(velocityInt.x, static_cast<int32_t>(c.velocity.x)) << value;
        EXPECT_EQ(velocityInt.y, static_cast<int32_t>(c.velocity.y)) << value;
        // The speed along a direction undoes the velocity of that direction.
        EXPECT_EQ(MoveDirectionUtils::ComputeSpeed(c.direction, c.velocity),
                  c.direction == kBadDirection ? 0.0f : 2.0f)
            << value;
    }
    // Speed is signed and ignores the other axis: (3, 1) moves against Left, giving -3, and
    // against Down, giving -1.
    EXPECT_EQ(MoveDirectionUtils::ComputeSpeed(MoveDirection::Left, {3.0f, 1.0f}), -3.0f);
    EXPECT_EQ(MoveDirectionUtils::ComputeSpeed(MoveDirection::Down, {3.0f, 1.0f}), -1.0f);
}

}  // namespace
}  // namespace game
