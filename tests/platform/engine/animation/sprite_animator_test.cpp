/*
 * Checks how a sprite animator turns elapsed time into one of its sprite names, and when it
 * reports completion. SpriteAt is asked about given times directly, while Update, SetElapsed and
 * Restart move the animator's own clock, which CurrentSprite follows. The four flame sprites are
 * played at 4 per second, so a frame lasts 0.25 s and a cycle 1 s.
 */
#include "platform/engine/animation/sprite_animator.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

const std::vector<std::string> kFlame = {"Fire/0", "Fire/1", "Fire/2", "Fire/3"};

TEST(SpriteAnimatorTest, PicksTheFrameForATime) {
    struct Case {
        bool loop;
        float time;
        const char* expected;
    };
    // At 2.6 s the frame number is 10, which wraps to 2 in a loop of four. Without looping, the
    // last frame holds from its start onwards, and a negative time gives the first frame.
    const Case cases[] = {
        {true, 0.0f, "Fire/0"},   {true, 0.24f, "Fire/0"}, {true, 0.25f, "Fire/1"},  {true, 0.99f, "Fire/3"},
        {true, 1.0f, "Fire/0"},   {true, 2.6f, "Fire/2"},  {false, 0.99f, "Fire/3"}, {false, 1.0f, "Fire/3"},
        {false, 50.0f, "Fire/3"}, {true, -1.0f, "Fire/0"},
    };
    for (const Case& c : cases) {
        const SpriteAnimator animator(kFlame, 4.0f, c.loop);
        ASSERT_NE(animator.SpriteAt(c.time), nullptr);
        EXPECT_EQ(*animator.SpriteAt(c.time), c.expected) << (c.loop ? "loop" : "once") << " at " << c.time;
    }
}

TEST(SpriteAnimatorTest, WholeCyclesShowTheFirstFrameDespiteRounding) {
    // These lengths have no exact binary form, so a time of whole cycles may come out just below
    // the boundary, where plain truncation would pick the last frame, such as Boom/6 of seven.
    for (float cycle : {0.3f, 0.7f, 1.3f}) {
        for (std::size_t count : {3u, 6u, 7u}) {
            std::vector<std::string> sprites;
            for (std::size_t i = 0; i < count; ++i) {
                sprites.push_back("Boom/" + std::to_string(i));
            }
            const SpriteAnimator animator = SpriteAnimator::WithCycleDuration(sprites, cycle);
            for (int cycles = 1; cycles <= 3; ++cycles) {
                EXPECT_EQ(*animator.SpriteAt(static_cast<float>(cycles) * cycle), "Boom/0")
                    << count << " frames over " << cycle << " s, " << cycles << " cycles";
            }
        }
    }
}

TEST(SpriteAnimatorTest, OnceCompletesOnceAfterTheLastFrameHasShown) {
    SpriteAnimator animator(kFlame, 4.0f, false);
    int completions = 0;
    animator.SetOnComplete([&] { ++completions; });

    // At 0.9 s the last frame is showing, but its time is not up, so nothing has completed yet.
    for (int frame = 0; frame < 3; ++frame) {
        animator.Update(0.3f);
    }
    EXPECT_EQ(completions, 0);
    animator.Update(0.1f);  // 1.0 s: the fourth frame has had its quarter second.
    animator.Update(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(*animator.CurrentSprite(), "Fire/3");

    // Restart clears the completed state but keeps the callback, so jumping past the end with
    // SetElapsed fires it a second time.
    animator.Restart();
    EXPECT_FALSE(animator.IsComplete());
    animator.SetElapsed(2.0f);
    EXPECT_EQ(completions, 2);
}

TEST(SpriteAnimatorTest, LoopCompletesOnlyItsFirstCycle) {
    SpriteAnimator animator(kFlame, 4.0f, true);
    int completions = 0;
    animator.SetOnComplete([&] { ++completions; });

    // Landing exactly on 1.0 s already counts as the end of the first cycle.
    animator.Update(1.0f);
    animator.Update(1.0f);

    EXPECT_EQ(completions, 1);
    EXPECT_EQ(*animator.CurrentSprite(), "Fire/0");
}

TEST(SpriteAnimatorTest, WithoutSpritesThereIsNothingToShow) {
    SpriteAnimator animator({}, 10.0f, false);
    bool completed = false;
    animator.SetOnComplete([&] { completed = true; });

    // With no sprites the duration is zero, so even a step of no time completes the animation, and
    // whoever waits for the callback is not left hanging.
    animator.Update(0.0f);

    EXPECT_EQ(animator.CurrentSprite(), nullptr);
    EXPECT_FLOAT_EQ(animator.Duration(), 0.0f);
    EXPECT_TRUE(completed);
}

TEST(SpriteAnimatorTest, RejectsRatesThatCannotPlay) {
    // A rate of zero would never leave the first frame, and a cycle of zero length would need an
    // infinite rate.
    EXPECT_THROW(SpriteAnimator(kFlame, 0.0f), std::invalid_argument);
    EXPECT_THROW(SpriteAnimator(kFlame, -5.0f), std::invalid_argument);
    EXPECT_THROW(SpriteAnimator::WithCycleDuration(kFlame, 0.0f), std::invalid_argument);
}

}  // namespace
}  // namespace engine
