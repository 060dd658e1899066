/*
 * Exercises single tweens with neither runner nor sequence: each test builds one on the stack,
 * calls Advance itself and reads the fake target or the values a callback recorded. The tests
 * cover when the start value is read, how easing, loops and Stop decide the final value, and that
 * completion is reported once. Time beyond the end of a tween is returned to the caller.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/engine/tween/count_tween.h"
#include "platform/engine/tween/target_tweens.h"
#include "tests/platform/engine/tween/fake_tween_target.h"

namespace engine {
namespace {

using engine::testing::FakeTweenTarget;

TEST(TargetTweenTest, StartsFromTheValueAtItsFirstStepNotAtConstruction) {
    FakeTweenTarget target;
    ScaleTween tween(target, {3.0f, 5.0f}, 1.0f);
    target.scale = {2.0f, 2.0f};  // Changed after the tween was made, before it ran.

    tween.Advance(0.5f);

    // Halfway from 2 to 3 is 2.5, and from 2 to 5 is 3.5. A start taken at construction, when the
    // scale was 1, would have given 2 and 3.
    EXPECT_FLOAT_EQ(target.scale.x, 2.5f);
    EXPECT_FLOAT_EQ(target.scale.y, 3.5f);
}

TEST(TargetTweenTest, FromOverridesTheCurrentValueAndEaseShapesTheMiddle) {
    FakeTweenTarget target;
    ColorTween tween(target, {1.0f, 1.0f, 1.0f, 1.0f}, 1.0f);
    tween.From({0.0f, 0.5f, 1.0f, 0.0f}).SetEase(Ease::BackOut);

    tween.Advance(0.5f);

    // About 1.0877. Red and alpha run from 0 to 1 and so equal it, which shows that channels are
    // not clamped to 1. Blue starts and ends at 1, so the overshoot has nothing to scale.
    const float t = EaseValue(Ease::BackOut, 0.5f);  // Overshoots past 1.
    EXPECT_FLOAT_EQ(target.color.r, t);
    EXPECT_FLOAT_EQ(target.color.g, 0.5f + 0.5f * t);
    EXPECT_FLOAT_EQ(target.color.b, 1.0f);
    EXPECT_FLOAT_EQ(target.color.a, t);
}

TEST(TargetTweenTest, FadeChangesOnlyAlpha) {
    FakeTweenTarget target;
    target.color = {0.2f, 0.4f, 0.6f, 1.0f};
    FadeTween tween(target, 0.0f, 0.3f);

    EXPECT_FLOAT_EQ(tween.Advance(0.5f), 0.2f);  // The rest of the frame is handed back.

    // The whole colour is compared exactly, so a fade that rewrote red, green or blue with even a
    // slight change would fail.
    EXPECT_EQ(target.color, (TweenColor{0.2f, 0.4f, 0.6f, 0.0f}));
    EXPECT_TRUE(tween.IsComplete());
}

TEST(CountTweenTest, ReportsWholeNumbersAndLandsExactlyOnTheEnd) {
    std::vector<int32_t> values;
    CountTween tween(0, 250, 1.0f, [&](int32_t value) { values.push_back(value); });

    // The frames end at 0.4, 0.8 and 1.2 s: 250 * 0.4 is 100, 250 * 0.8 is 200, and the last one
    // stops at 250.
    for (int frame = 0; frame < 3; ++frame) {
        tween.Advance(0.4f);  // The last frame runs past the end.
    }

    EXPECT_EQ(values, (std::vector<int32_t>{100, 200, 250}));
    EXPECT_TRUE(tween.IsComplete());
}

// The distance between these two ends does not fit in an int32_t, and an eased progress of about
// 1.0877 lands beyond INT32_MAX. Converting such a value to int32_t is undefined in C++, so it has
// to be limited first.
TEST(CountTweenTest, StaysInsideTheInt32RangeWhenTheEaseOvershoots) {
    int32_t last = 0;
    CountTween tween(INT32_MIN, INT32_MAX, 1.0f, [&](int32_t value) { last = value; });
    tween.SetEase(Ease::BackOut);

    tween.Advance(0.5f);  // BackOut is above 1 here.

    EXPECT_EQ(last, INT32_MAX);
}

// Here time is the total time played, and playing tells whether the tween should still be running
// then. It also decides whether one completion is expected or none.
struct LoopCase {
    const char* name;
    int32_t loops;
    LoopType type;
    float time;
    float expectedX;
    bool playing;
};

TEST(TweenLoopTest, CyclesRestartOrYoyo) {
    // With yoyo, every second cycle runs backwards. At 101.25 s, 101 cycles are over and the 102nd
    // runs back, giving 1 - 0.25 = 0.75. Time past the last cycle changes nothing: two cycles end
    // at 2.0 s, so 2.5 s still shows the start value.
    const LoopCase cases[] = {
        {"restart, second cycle", 2, LoopType::Restart, 1.25f, 0.25f, true},
        {"restart, ends on the end value", 2, LoopType::Restart, 2.0f, 1.0f, false},
        {"yoyo, second cycle runs back", 2, LoopType::Yoyo, 1.25f, 0.75f, true},
        {"yoyo, even count ends at the start", 2, LoopType::Yoyo, 2.5f, 0.0f, false},
        {"yoyo, odd count ends at the end", 3, LoopType::Yoyo, 3.0f, 1.0f, false},
        {"endless yoyo keeps going", kInfiniteLoops, LoopType::Yoyo, 101.25f, 0.75f, true},
        {"endless restart keeps going", kInfiniteLoops, LoopType::Restart, 100.5f, 0.5f, true},
    };
    for (const LoopCase& c : cases) {
        FakeTweenTarget target;
        int completions = 0;
        ScaleTween tween(target, {1.0f, 1.0f}, 1.0f);
        tween.From({0.0f, 0.0f}).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });

        // Frames of 3/8 s (exact in binary), so cycle boundaries fall inside frames.
        float elapsed = 0.0f;
        // Stops short of the requested time, so the final Advance always has a remainder to play.
        // For 1.25 s, three frames reach 1.125 and the last one adds 0.125.
        while (elapsed + 0.375f < c.time) {
            tween.Advance(0.375f);
            elapsed += 0.375f;
        }
        tween.Advance(c.time - elapsed);

        EXPECT_NEAR(target.scale.x, c.expectedX, 1e-4f) << c.name;
        EXPECT_EQ(tween.IsPlaying(), c.playing) << c.name;
        EXPECT_EQ(completions, c.playing ? 0 : 1) << c.name;
    }
}

TEST(TweenCompletionTest, RunsOnceAfterTheEndValueIsShown) {
    FakeTweenTarget target;
    std::vector<float> seenAtCompletion;
    ScaleTween tween(target, {2.0f, 2.0f}, 0.5f);
    tween.OnComplete([&] { seenAtCompletion.push_back(target.scale.x); });

    // Already passes the end at 0.5 s. The further Advance and the completing Stop must not call
    // the callback again, and the recorded 2.0 shows that the end value was written first.
    tween.Advance(0.6f);
    tween.Advance(1.0f);
    tween.Stop(true);

    EXPECT_EQ(seenAtCompletion, std::vector<float>{2.0f});
}

TEST(TweenStopTest, PlainStopFreezesWithoutCompleting) {
    FakeTweenTarget target;
    bool completed = false;
    ScaleTween tween(target, {2.0f, 2.0f}, 1.0f);
    tween.OnComplete([&] { completed = true; });
    tween.Advance(0.5f);

    // Stopped and complete are different states: afterwards the tween neither plays nor counts as
    // complete, and later Advance calls leave the scale at 1.5.
    tween.Stop();
    tween.Advance(1.0f);

    EXPECT_FLOAT_EQ(target.scale.x, 1.5f);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_FALSE(tween.IsComplete());
    EXPECT_FALSE(completed);
}

TEST(TweenStopTest, CompletingJumpsToTheStateTheLastCycleEndsIn) {
    struct Case {
        const char* name;
        int32_t loops;
        LoopType type;
        float expectedX;
    };
    // Four yoyo cycles finish back at the start, so completing writes 0. An endless tween has no
    // last cycle and takes the end of a single one instead.
    const Case cases[] = {
        {"single", 1, LoopType::Restart, 1.0f},
        {"even yoyo", 4, LoopType::Yoyo, 0.0f},
        {"endless restart", kInfiniteLoops, LoopType::Restart, 1.0f},
    };
    for (const Case& c : cases) {
        FakeTweenTarget target;
        target.scale = {0.0f, 0.0f};
        int completions = 0;
        ScaleTween tween(target, {1.0f, 1.0f}, 1.0f);  // Never advanced: the start is read on Stop.
        tween.SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });

        // The even yoyo case needs the start value although no step ever ran, so Stop has to read
        // it from the target before it writes.
        tween.Stop(true);

        EXPECT_FLOAT_EQ(target.scale.x, c.expectedX) << c.name;
        EXPECT_TRUE(tween.IsComplete()) << c.name;
        EXPECT_EQ(completions, 1) << c.name;
    }
}

TEST(TweenArgumentsTest, RejectsImpossibleSettings) {
    FakeTweenTarget target;
    EXPECT_THROW(ScaleTween(target, {}, -1.0f), std::invalid_argument);
    ScaleTween tween(target, {}, 1.0f);
    // Neither zero nor a stray negative count is accepted as a way to loop for ever;
    // kInfiniteLoops does that.
    EXPECT_THROW(tween.SetLoops(0), std::invalid_argument);
    EXPECT_THROW(tween.SetLoops(-2), std::invalid_argument);
}

}  // namespace
}  // namespace engine
