/*
 * Drives CameraController and CameraShake with fixed time steps and compares the resulting
 * positions with values worked out by hand. Walker supplies a movable target, while the two
 * adjusters stand between the computed move and the final position, so a test can see or limit
 * what the camera does. The usual path is to configure the camera, add targets or adjusters, call
 * Update, then read Position. Shake tests add no targets, so every change in position there comes
 * from the shake itself.
 */
#include "platform/engine/camera/camera_controller.h"
#include "platform/engine/camera/camera_shake.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

/// A followed object the test moves by hand.
struct Walker {
    // Read through the callback in Target, so a test can change it after registering and the
    // camera follows the new value.
    CameraVec2 at;

    // The walker's own address serves as the target's id, which is why HasTarget and RemoveTarget
    // take &hero. The callback captures the same address, so the walker must stay in place and
    // outlive the camera's updates.
    CameraTarget Target(float influenceX = 1.0f, float influenceY = 1.0f) {
        return {this, [this] { return at; }, influenceX, influenceY, {}};
    }
};

TEST(CameraControllerTest, AimsAtTheInfluenceWeightedCentre) {
    CameraController camera;
    // Zero smoothness makes the follow arrive within a single Update, so the weighted centre can
    // be checked directly.
    camera.SetFollowSmoothness(0.0f, 0.0f);
    camera.SetPosition({0.0f, 7.0f});
    Walker hero{{0.0f, 0.0f}};
    Walker boss{{8.0f, 4.0f}};
    camera.AddTarget(hero.Target(1.0f, 0.0f));
    camera.AddTarget(boss.Target(3.0f, 0.0f));

    camera.Update(1.0f / 60.0f);

    EXPECT_FLOAT_EQ(camera.Position().x, 6.0f);  // (0·1 + 8·3) / 4
    EXPECT_FLOAT_EQ(camera.Position().y, 7.0f);  // No vertical influence: stays.
}

// With smoothness s, time t covers 1 - exp(-t/s) of the distance. Horizontally, 0.5 s at
// smoothness 0.5 gives 1 - exp(-1), about 0.632, so x reaches about 6.32 of 10. One long step and
// thirty short ones must agree, because the remaining fractions multiply to the same total.
TEST(CameraControllerTest, SmoothingDoesNotDependOnTheFrameRate) {
    Walker hero{{10.0f, -4.0f}};
    CameraController coarse;
    CameraController fine;
    for (CameraController* camera : {&coarse, &fine}) {
        camera->SetFollowSmoothness(0.5f, 0.25f);
        camera->AddTarget(hero.Target());
    }

    coarse.Update(0.5f);
    for (int frame = 0; frame < 30; ++frame) {
        fine.Update(0.5f / 30.0f);
    }

    EXPECT_NEAR(coarse.Position().x, 10.0f * (1.0f - std::exp(-1.0f)), 1e-4f);
    EXPECT_NEAR(fine.Position().x, coarse.Position().x, 1e-4f);
    EXPECT_NEAR(fine.Position().y, coarse.Position().y, 1e-4f);
}

// The centre is kept half a view away from each edge. Bounds of 20 by 10 with an 8 by 4 view leave
// x in 4 to 16 and y in 2 to 8, so a target at (30, 30) gives (16, 8). Bounds 6 wide leave no
// valid range for x, so the view is centred at 3.
TEST(CameraControllerTest, BoundsKeepTheViewInsideOrCentreItWhenTooSmall) {
    struct Case {
        const char* name;
        CameraRect bounds;
        CameraVec2 target;
        CameraVec2 expected;
    };
    // Half-height 2 and aspect 2: the view is 8 wide and 4 high.
    const Case cases[] = {
        {"inside", {0, 0, 20, 10}, {10, 5}, {10, 5}},
        {"past the left and bottom", {0, 0, 20, 10}, {-30, -30}, {4, 2}},
        {"past the right and top", {0, 0, 20, 10}, {30, 30}, {16, 8}},
        {"narrower than the view", {0, 0, 6, 10}, {30, 5}, {3, 5}},
        {"exactly the view", {0, 0, 8, 4}, {30, -30}, {4, 2}},
    };
    for (const Case& c : cases) {
        CameraController camera(2.0f, 2.0f);
        camera.SetFollowSmoothness(0.0f, 0.0f);
        camera.SetBounds(c.bounds);
        Walker hero{c.target};
        camera.AddTarget(hero.Target());

        camera.Update(0.1f);

        EXPECT_FLOAT_EQ(camera.Position().x, c.expected.x) << c.name;
        EXPECT_FLOAT_EQ(camera.Position().y, c.expected.y) << c.name;
    }
}

/// Records its calls and nudges the move, so the order of adjusters shows in the result.
class RecordingAdjuster final : public ICameraPositionAdjuster {
  public:
    // The log is held by reference and shared between adjusters, so it must outlive them.
    RecordingAdjuster(std::string name, std::vector<std::string>& log, CameraVec2 nudge)
        : _name(std::move(name)), _log(log), _nudge(nudge) {}

    // Adds to the incoming move instead of replacing it, so the nudges of adjusters run one after
    // another add up.
    CameraVec2 AdjustMove(float, CameraVec2, CameraVec2 move) override {
        _log.push_back(_name);
        return move + _nudge;
    }

  private:
    std::string _name;
    std::vector<std::string>& _log;
    CameraVec2 _nudge;
};

/// The level camera's rule: clamp where the move would land into a box.
class BoxAdjuster final : public ICameraPositionAdjuster {
  public:
    explicit BoxAdjuster(CameraRect box) : _box(box) {}

    // The box limits positions, but an adjuster returns a move, so the landing point is clamped
    // and the position subtracted again. From (0, 0) with move (9, 1) and a box up to (5, 3), the
    // landing becomes (5, 1) and so does the move.
    CameraVec2 AdjustMove(float, CameraVec2 position, CameraVec2 move) override {
        const CameraVec2 landing = position + move;
        return CameraVec2{std::clamp(landing.x, _box.minX, _box.maxX),
                          std::clamp(landing.y, _box.minY, _box.maxY)} -
               position;
    }

  private:
    CameraRect _box;
};

TEST(CameraControllerTest, AdjustersRunInOrderingOrder) {
    std::vector<std::string> log;
    RecordingAdjuster late("late", log, {1.0f, 0.0f});
    RecordingAdjuster early("early", log, {0.0f, 1.0f});
    RecordingAdjuster alsoEarly("also early", log, {0.0f, 1.0f});
    CameraController camera;
    // Registered first but with the highest ordering, so running last proves that ordering beats
    // registration. The two adjusters at -5 show that equal orderings keep their registration
    // order.
    camera.AddPositionAdjuster(late, 10);
    camera.AddPositionAdjuster(early, -5);
    camera.AddPositionAdjuster(alsoEarly, -5);
    camera.AddPositionAdjuster(late, 1234);  // Registering again moves it, never doubles it.

    camera.Update(0.1f);

    EXPECT_EQ(log, (std::vector<std::string>{"early", "also early", "late"}));
    // Without targets the move comes from the nudges alone: x gets 1 from late, y gets 1 from each
    // of the two early ones.
    EXPECT_EQ(camera.Position(), (CameraVec2{1.0f, 2.0f}));

    camera.RemovePositionAdjuster(early);
    log.clear();
    camera.Update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"also early", "late"}));
}

TEST(CameraControllerTest, AdjusterClampsTheFollowAndCentringJumpsThroughIt) {
    BoxAdjuster box({0.0f, 0.0f, 5.0f, 3.0f});
    CameraController camera;
    camera.AddPositionAdjuster(box, 1234);
    Walker hero{{9.0f, 1.0f}};
    camera.AddTarget(hero.Target());

    // No Update runs before the check, and the default smoothness is left in place, so reaching
    // (5, 1) proves a jump that still passes through the adjuster.
    camera.CenterOnTargets();

    EXPECT_EQ(camera.Position(), (CameraVec2{5.0f, 1.0f}));
    hero.at = {-3.0f, 7.0f};
    // Ten simulated seconds let the smoothed follow settle at (0, 3), the point of the box nearest
    // to (-3, 7).
    for (int frame = 0; frame < 600; ++frame) {
        camera.Update(1.0f / 60.0f);
    }
    EXPECT_NEAR(camera.Position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(camera.Position().y, 3.0f, 1e-4f);
}

TEST(CameraControllerTest, TargetsAreFoundAndReplacedById) {
    CameraController camera;
    Walker hero;
    Walker other;
    camera.AddTarget(hero.Target());
    // Same id with other influences: the entry is replaced, so the count stays at one and a second
    // removal finds nothing.
    camera.AddTarget(hero.Target(0.5f, 0.5f));
    EXPECT_EQ(camera.TargetCount(), 1u);
    EXPECT_TRUE(camera.HasTarget(&hero));
    EXPECT_FALSE(camera.HasTarget(&other));
    EXPECT_TRUE(camera.RemoveTarget(&hero));
    EXPECT_FALSE(camera.RemoveTarget(&hero));
}

// Runs a shake from a fixed start and returns the position after each frame. Thirty frames of 1/60
// s span the whole 0.5 s shake.
std::vector<CameraVec2> ShakeFrames(uint32_t seed, int frames) {
    CameraController camera;
    camera.SetPosition({3.0f, 4.0f});
    camera.SetShakeSeed(seed);
    camera.Shake(0.5f, 1.5f, 1.5f);
    std::vector<CameraVec2> positions;
    for (int frame = 0; frame < frames; ++frame) {
        camera.Update(1.0f / 60.0f);
        positions.push_back(camera.Position());
    }
    return positions;
}

TEST(CameraShakeTest, SameSeedSameShake) {
    EXPECT_EQ(ShakeFrames(7, 30), ShakeFrames(7, 30));
    EXPECT_NE(ShakeFrames(7, 30), ShakeFrames(8, 30));
}

TEST(CameraShakeTest, StaysWithinItsStrengthAndEndsExactlyOnTimeAtRest) {
    CameraController camera;
    camera.SetPosition({3.0f, 4.0f});
    // Zero vertical strength must leave y exactly untouched, which the loop checks on each frame.
    camera.Shake(0.5f, 1.5f, 0.0f);

    float largestX = 0.0f;
    for (int frame = 1; frame < 30; ++frame) {
        camera.Update(1.0f / 60.0f);
        const CameraVec2 offset = camera.Position() - camera.UnshakenPosition();
        largestX = std::max(largestX, std::abs(offset.x));
        // The limit shrinks linearly to zero: at frame 15 of 30 it is 1.5 * 0.5 = 0.75. The small
        // extra term absorbs float rounding.
        EXPECT_LE(std::abs(offset.x), 1.5f * (1.0f - static_cast<float>(frame) / 30.0f) + 1e-5f) << frame;
        EXPECT_EQ(offset.y, 0.0f);
        EXPECT_TRUE(camera.IsShaking()) << frame;
    }
    EXPECT_GT(largestX, 0.1f);  // It did shake.

    camera.Update(1.0f / 60.0f);  // 0.5 s.

    EXPECT_FALSE(camera.IsShaking());
    EXPECT_EQ(camera.Position(), (CameraVec2{3.0f, 4.0f}));
}

// The jitter is a straight line between points drawn in order from the seed, the first at rest.
// Whatever the frame lengths, including frames that skip several points at once, the offset at a
// moment is the one this plain reading of that rule gives.
TEST(CameraShakeTest, FollowsTheSeededPointsWhateverTheFrameLengths) {
    constexpr uint32_t kSeed = 11;
    constexpr float kDuration = 2.0f;
    constexpr float kFrequency = 25.0f;
    std::mt19937 random(kSeed);
    std::vector<CameraVec2> points{CameraVec2{}};
    // The steps below add up to 1.094 s, which at 25 points per second reaches index 27, so 60
    // drawn points leave ample room for index + 1.
    for (int i = 0; i < 60; ++i) {
        // Separate statements fix the draw order, x before y. Dividing by the generator's largest
        // value maps its range onto -1 to 1.
        const float x = static_cast<float>(random() / 4294967295.0 * 2.0 - 1.0);
        const float y = static_cast<float>(random() / 4294967295.0 * 2.0 - 1.0);
        points.push_back({x, y});
    }

    CameraShake shake(kDuration, 1.5f, 0.5f, kSeed, kFrequency);
    double elapsed = 0.0;
    // The zero step must change nothing, and 0.21 s passes over five points at once. After the
    // first step the position is 0.013 * 25 = 0.325, between points 0 and 1, with a fade of
    // 0.9935.
    for (const float dt : {0.013f, 0.02f, 0.0f, 0.21f, 0.004f, 0.5f, 0.017f, 0.33f}) {
        shake.Advance(dt);
        elapsed += dt;
        const double position = elapsed * kFrequency;
        const auto index = static_cast<std::size_t>(position);
        const auto along = static_cast<float>(position - static_cast<double>(index));
        const auto fade = static_cast<float>(1.0 - elapsed / kDuration);
        const CameraVec2 from = points[index];
        const CameraVec2 to = points[index + 1];
        EXPECT_FLOAT_EQ(shake.Offset().x, (from.x + (to.x - from.x) * along) * 1.5f * fade) << elapsed;
        EXPECT_FLOAT_EQ(shake.Offset().y, (from.y + (to.y - from.y) * along) * 0.5f * fade) << elapsed;
    }
}

TEST(CameraControllerTest, RejectsSettingsThatCannotWork) {
    EXPECT_THROW(CameraController(0.0f, 1.0f), std::invalid_argument);
    EXPECT_THROW(CameraController(5.0f, -1.0f), std::invalid_argument);
    CameraController camera;
    EXPECT_THROW(camera.SetBounds({5.0f, 0.0f, 1.0f, 1.0f}), std::invalid_argument);
    // An empty target gives the camera nothing to follow, so it is refused when added instead of
    // failing in a later Update.
    EXPECT_THROW(camera.AddTarget({}), std::invalid_argument);
    Walker hero;
    EXPECT_THROW(camera.AddTarget(hero.Target(-1.0f, 1.0f)), std::invalid_argument);
    EXPECT_THROW(camera.Shake(0.0f, 1.0f, 1.0f), std::invalid_argument);
    EXPECT_THROW(camera.Shake(1.0f, -1.0f, 1.0f), std::invalid_argument);
}

}  // namespace
}  // namespace engine
