/*
 * Hands tweens and sequences to a TweenRunner and watches how it advances them, drops those that
 * have ended and stops the ones that touch a given target. Play returns the object it was given,
 * so the tests can attach a callback or keep a pointer for later checks. A tween has a single
 * owner, either a runner or a sequence.
 */
#include "platform/engine/tween/tween_runner.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/engine/tween/count_tween.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/target_tweens.h"
#include "tests/platform/engine/tween/fake_tween_target.h"

namespace engine {
namespace {

using engine::testing::FakeTweenTarget;

TEST(TweenRunnerTest, AdvancesTweensAndLetsGoOfFinishedOnes) {
    FakeTweenTarget target;
    TweenRunner runner;
    auto tween = runner.Play(std::make_shared<FadeTween>(target, 0.0f, 1.0f));

    runner.Advance(0.5f);
    EXPECT_FLOAT_EQ(target.color.a, 0.5f);
    EXPECT_EQ(runner.Count(), 1u);

    runner.Advance(0.5f);
    // The test's own shared pointer keeps the tween readable after the runner has let go of it.
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_EQ(runner.Count(), 0u);
}

TEST(TweenRunnerTest, KillTargetStopsTweensAndSequencesTouchingIt) {
    FakeTweenTarget dying;
    FakeTweenTarget other;
    TweenRunner runner;
    auto direct = runner.Play(std::make_shared<ScaleTween>(dying, TweenScale{2.0f, 2.0f}, 1.0f));
    auto sequence = std::make_shared<Sequence>();
    // Only the second step touches the dying target, and it has not begun. The whole sequence must
    // end all the same, or it would reach that target later.
    sequence->Append(std::make_shared<FadeTween>(other, 0.0f, 1.0f))
        .Append(std::make_shared<FadeTween>(dying, 0.0f, 1.0f));
    runner.Play(sequence);
    auto untouched = runner.Play(std::make_shared<ScaleTween>(other, TweenScale{2.0f, 2.0f}, 1.0f));

    runner.KillTarget(&dying);
    runner.Advance(0.5f);

    EXPECT_FALSE(direct->IsPlaying());
    EXPECT_FALSE(sequence->IsPlaying());
    EXPECT_EQ(dying.scale, (TweenScale{1.0f, 1.0f}));
    // The tween on the other target goes on: 1 + (2 - 1) * 0.5 = 1.5.
    EXPECT_FLOAT_EQ(other.scale.x, 1.5f);
    EXPECT_EQ(runner.Count(), 1u);
}

TEST(TweenRunnerTest, KillTargetCanCompleteInstead) {
    FakeTweenTarget target;
    TweenRunner runner;
    int completed = 0;
    runner.Play(std::make_shared<ScaleTween>(target, TweenScale{2.0f, 2.0f}, 1.0f))->OnComplete([&] {
        ++completed;
    });

    // With true, the end value is written and the completion callback runs inside this call; no
    // Advance is needed.
    runner.KillTarget(&target, true);

    EXPECT_EQ(target.scale, (TweenScale{2.0f, 2.0f}));
    EXPECT_EQ(completed, 1);
}

TEST(TweenRunnerTest, CountTweenIsReachedThroughTheIdItIsGiven) {
    TweenRunner runner;
    int owner = 0;
    auto counter = std::make_shared<CountTween>(0, 100, 1.0f, [](int32_t) {});
    // A count tween reports to a callback and has no target object, so without an id KillTarget
    // could not find it. The address of a plain int is enough.
    counter->SetTargetId(&owner);
    runner.Play(counter);

    runner.KillTarget(&owner);

    EXPECT_FALSE(counter->IsPlaying());
}

TEST(TweenRunnerTest, CallbacksMayStartAndKillTweensWhileTheRunnerAdvances) {
    FakeTweenTarget first;
    FakeTweenTarget second;
    TweenRunner runner;
    std::shared_ptr<ScaleTween> followUp;
    // The callback removes one tween and adds another while the runner is in the middle of its
    // pass, so that pass must cope with its list changing.
    runner.Play(std::make_shared<FadeTween>(first, 0.0f, 0.5f))->OnComplete([&] {
        runner.KillTarget(&second);  // A tween later in this frame's order.
        followUp = runner.Play(std::make_shared<ScaleTween>(first, TweenScale{3.0f, 3.0f}, 1.0f));
    });
    auto victim = runner.Play(std::make_shared<ScaleTween>(second, TweenScale{5.0f, 5.0f}, 2.0f));

    runner.Advance(1.0f);

    EXPECT_FALSE(victim->IsPlaying());
    EXPECT_EQ(second.scale, (TweenScale{1.0f, 1.0f}));  // Killed before its turn this frame.
    EXPECT_EQ(first.scale, (TweenScale{1.0f, 1.0f}));   // The new tween waits for the next frame.
    runner.Advance(0.5f);
    // Only this second frame counts for the new tween: 1 + (3 - 1) * 0.5 = 2. The 0.5 s left over
    // from the fade was not passed on to it.
    EXPECT_FLOAT_EQ(first.scale.x, 2.0f);
}

TEST(TweenRunnerTest, ATweenHasOneOwner) {
    FakeTweenTarget target;
    TweenRunner runner;
    auto tween = runner.Play(std::make_shared<FadeTween>(target, 0.0f, 1.0f));
    EXPECT_THROW(runner.Play(tween), std::invalid_argument);
    EXPECT_THROW(runner.Play(std::shared_ptr<Tween>()), std::invalid_argument);
    Sequence sequence;
    // If two owners held the tween, both would advance it and it would run too fast.
    EXPECT_THROW(sequence.Append(tween), std::invalid_argument);
}

}  // namespace
}  // namespace engine
