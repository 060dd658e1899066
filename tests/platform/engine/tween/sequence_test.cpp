/*
 * Builds timelines of tweens, pauses and callbacks, advances them by chosen frame times, and
 * checks what reached the fake target and in which order the callbacks ran. The steps are appended
 * before the first Advance, because a sequence that has started takes no more. Targets are
 * declared ahead of the sequence that animates them, so they outlive the tweens that refer to
 * them.
 */
#include "platform/engine/tween/sequence.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/tween/target_tweens.h"
#include "tests/platform/engine/tween/fake_tween_target.h"

namespace engine {
namespace {

using engine::testing::FakeTweenTarget;

// Makes a step that scales x and y alike. The tween writes to the target later, when it is
// advanced, so the target has to outlive it.
std::shared_ptr<ScaleTween> ScaleTo(FakeTweenTarget& target, float to, float duration,
                                    Ease ease = Ease::Linear) {
    auto tween = std::make_shared<ScaleTween>(target, TweenScale{to, to}, duration);
    tween->SetEase(ease);
    return tween;
}

// The level intro banner: grow in, hold, shrink out, then hand control back — driven at 60 fps.
TEST(SequenceTest, BannerGrowsHoldsAndShrinksOnTime) {
    FakeTweenTarget banner;
    // Doubles as a marker: -1 means the callback has not run, 0 that it ran during the current
    // Advance, and the loop then replaces 0 with the frame number.
    int doneFrame = -1;
    Sequence sequence;
    sequence.Append(ScaleTo(banner, 1.0f, 0.5f, Ease::BackOut))
        .AppendInterval(1.5f)
        .Append(ScaleTo(banner, 0.0f, 0.5f, Ease::BackIn))
        .AppendCallback([&] { doneFrame = 0; });
    // This may follow the building of the steps because a scale tween reads its start when it
    // first runs. The grow-in therefore goes from 0 to 1, and the shrink starts from the 1 that it
    // left.
    banner.scale = {0.0f, 0.0f};

    std::vector<float> scaleAtFrame;
    // The cap of 180 frames, or 3 s, ends the loop even if the sequence never completes.
    for (int frame = 1; frame <= 180 && sequence.IsPlaying(); ++frame) {
        sequence.Advance(1.0f / 60.0f);
        scaleAtFrame.push_back(banner.scale.x);
        if (doneFrame == 0) {
            doneFrame = frame;
        }
    }

    EXPECT_EQ(doneFrame, 150);                 // 2.5 s, not a frame later because of rounding.
    // Frame n is stored at index n - 1, so index 29 is frame 30, and 30 / 60 is 0.5 s.
    EXPECT_FLOAT_EQ(scaleAtFrame[29], 1.0f);   // End of the grow-in (0.5 s).
    EXPECT_FLOAT_EQ(scaleAtFrame[119], 1.0f);  // Still held at 2.0 s.
    EXPECT_FLOAT_EQ(scaleAtFrame[149], 0.0f);
    EXPECT_TRUE(sequence.IsComplete());
}

TEST(SequenceTest, CallbacksBetweenIntervalsFireInTheFrameThatReachesThem) {
    std::vector<std::string> log;
    Sequence sequence;
    sequence.AppendCallback([&] { log.push_back("a"); })
        .AppendInterval(1.0f)
        .AppendCallback([&] { log.push_back("b"); })
        .AppendInterval(1.0f)
        .AppendCallback([&] { log.push_back("c"); });
    sequence.OnComplete([&] { log.push_back("done"); });

    // Holds one joined string per frame, which shows both the frame and the order of the
    // callbacks. "b" is due at 1.0 s, between 0.6 and 1.2, so it belongs to the second frame. "c"
    // is due at 2.0 s and lands in the fourth, with the completion right behind it. The empty
    // fifth entry shows that completion is not repeated.
    std::vector<std::string> frames;
    for (int frame = 0; frame < 5; ++frame) {
        log.clear();
        sequence.Advance(0.6f);
        std::string joined;
        for (const std::string& entry : log) {
            joined += entry;
        }
        frames.push_back(joined);
    }

    // Frames end at 0.6, 1.2, 1.8, 2.4, 3.0 s.
    EXPECT_EQ(frames, (std::vector<std::string>{"a", "b", "", "cdone", ""}));
}

// Summed in double precision, three times 0.1f is about 0.3000000045, while 0.3f is about
// 0.3000000119. A strict comparison would then hold the callback back until the fourth frame, so
// the sequence has to allow for a tiny shortfall.
TEST(SequenceTest, FrameTimesThatSumAHairShortStillReachTheMoment) {
    int firedOnFrame = 0;
    Sequence sequence;
    sequence.AppendInterval(0.3f).AppendCallback([&] { firedOnFrame = -1; });

    // Three 0.1f frames add up to just under 0.3f.
    for (int frame = 1; frame <= 4 && firedOnFrame == 0; ++frame) {
        sequence.Advance(0.1f);
        if (firedOnFrame == -1) {
            firedOnFrame = frame;
        }
    }

    EXPECT_EQ(firedOnFrame, 3);
}

TEST(SequenceTest, OneLongFrameRunsEverythingInOrderAndReturnsTheRest) {
    FakeTweenTarget target;
    std::vector<std::string> log;
    Sequence sequence;
    auto grow = ScaleTo(target, 2.0f, 0.5f);
    // Each log entry records the scale at that moment. This proves that the end value is written
    // before the completion callback runs, and that the next step has not moved the target when
    // "between" is logged.
    grow->OnComplete([&] { log.push_back("grow " + std::to_string(target.scale.x)); });
    sequence.Append(grow)
        .AppendCallback([&] { log.push_back("between " + std::to_string(target.scale.x)); })
        .Append(ScaleTo(target, 3.0f, 0.5f))
        .AppendCallback([&] { log.push_back("end " + std::to_string(target.scale.x)); });

    // The steps take 1.0 s in all, so 3.0 of the 4.0 s are unused and come back to the caller.
    const float left = sequence.Advance(4.0f);

    EXPECT_EQ(log, (std::vector<std::string>{"grow 2.000000", "between 2.000000", "end 3.000000"}));
    EXPECT_FLOAT_EQ(left, 3.0f);
}

TEST(SequenceTest, TimeCarriesAcrossAStepBoundary) {
    FakeTweenTarget target;
    target.scale = {0.0f, 0.0f};
    Sequence sequence;
    sequence.Append(ScaleTo(target, 1.0f, 1.0f)).Append(ScaleTo(target, 3.0f, 1.0f));

    sequence.Advance(0.75f);
    sequence.Advance(0.5f);  // 0.25 s into the second step.

    // The first step ends at 1.0 s with scale 1, and the remaining 0.25 s goes to the second: 1 +
    // (3 - 1) * 0.25 = 1.5. Had the surplus been dropped at the boundary, the scale would still be
    // 1.
    EXPECT_FLOAT_EQ(target.scale.x, 1.5f);
}

TEST(SequenceTest, JoinRunsAlongsideTheLastAppendedItem) {
    FakeTweenTarget target;
    target.scale = {0.0f, 0.0f};
    Sequence sequence;
    sequence.AppendInterval(1.0f)
        .Append(ScaleTo(target, 1.0f, 1.0f))
        .Join(std::make_shared<FadeTween>(target, 0.0f, 0.5f));

    // Both tweens start at 1.0 s, after the pause. At 1.5 s the scale is halfway and the shorter
    // fade has just ended. The joined fade adds nothing to the duration, which stays 1.0 + 1.0 s.
    sequence.Advance(1.5f);

    EXPECT_FLOAT_EQ(target.scale.x, 0.5f);
    EXPECT_FLOAT_EQ(target.color.a, 0.0f);
    EXPECT_DOUBLE_EQ(sequence.Duration(), 2.0);
}

// The exit hint on a block: four 0.25 s steps of scale and tint, looping for ever.
TEST(SequenceTest, RestartLoopReplaysTheSameSteps) {
    FakeTweenTarget anchor;
    FakeTweenTarget picture;
    const TweenColor grey{0.5f, 0.5f, 0.5f, 1.0f};
    const TweenColor white{1.0f, 1.0f, 1.0f, 1.0f};
    Sequence hint;
    for (auto [scale, tint] : {std::pair{0.8f, grey}, {1.0f, white}, {1.2f, grey}, {1.0f, white}}) {
        hint.Append(ScaleTo(anchor, scale, 0.25f)).Join(std::make_shared<ColorTween>(picture, tint, 0.25f));
    }
    hint.SetLoops(kInfiniteLoops);

    hint.Advance(0.25f);
    EXPECT_FLOAT_EQ(anchor.scale.x, 0.8f);
    EXPECT_EQ(picture.color, grey);

    // One cycle lasts 4 * 0.25 = 1.0 s, which leaves 0.125 s of a 0.25 s step. Halfway from 1.0 to
    // 0.8 is 0.9, and halfway from white to grey is 0.75.
    hint.Advance(0.875f);  // 1.125 s: halfway through the first step of the second loop.
    EXPECT_FLOAT_EQ(anchor.scale.x, 0.9f);
    EXPECT_FLOAT_EQ(picture.color.r, 0.75f);
    EXPECT_TRUE(hint.IsPlaying());
}

TEST(SequenceTest, LoopedCallbacksFireOncePerCycle) {
    int calls = 0;
    Sequence sequence;
    sequence.AppendInterval(0.5f).AppendCallback([&] { ++calls; });
    sequence.SetLoops(3);

    // Three cycles take 1.5 s, so this one frame spans them all. The callback sits right on the
    // end of each cycle, where it must be neither skipped nor run twice.
    sequence.Advance(10.0f);

    EXPECT_EQ(calls, 3);
}

TEST(SequenceTest, CompletingRunsWhatIsLeftAndPlainStopRunsNothing) {
    for (bool complete : {true, false}) {
        FakeTweenTarget target;
        std::vector<std::string> log;
        Sequence sequence;
        sequence.AppendCallback([&] { log.push_back("start"); })
            .Append(ScaleTo(target, 4.0f, 1.0f))
            .AppendCallback([&] { log.push_back("end"); });
        sequence.OnComplete([&] { log.push_back("done"); });
        sequence.Advance(0.5f);

        // Half of the tween from 1 to 4 has run, so the scale is 2.5. Completing jumps it to 4 and
        // runs the callbacks still ahead, without repeating "start"; a plain stop leaves it at
        // 2.5.
        sequence.Stop(complete);

        if (complete) {
            EXPECT_EQ(log, (std::vector<std::string>{"start", "end", "done"}));
            EXPECT_FLOAT_EQ(target.scale.x, 4.0f);
        } else {
            EXPECT_EQ(log, std::vector<std::string>{"start"});
            EXPECT_FLOAT_EQ(target.scale.x, 2.5f);
        }
    }
}

TEST(SequenceTest, CallbackThatStopsItsSequenceEndsItThere) {
    std::vector<std::string> log;
    Sequence sequence;
    sequence.AppendCallback([&] { log.push_back("first"); })
        .AppendCallback([&] {
            log.push_back("second");
            // The stop arrives while Advance is still working through the items. "third" is due at
            // the same moment as "second", so the sequence must look at its state again after each
            // callback.
            sequence.Stop();
        })
        .AppendCallback([&] { log.push_back("third"); });

    sequence.Advance(1.0f);

    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(sequence.IsPlaying());
}

TEST(SequenceTest, CallbackThatCompletesItsSequenceRunsEveryCallbackOnce) {
    std::vector<std::string> log;
    Sequence sequence;
    sequence
        .AppendCallback([&] {
            log.push_back("first");
            // Completes the sequence from inside its own Advance: "second" and "done" run within
            // this call. The outer Advance must not run them again when control returns to it, nor
            // may the later one.
            sequence.Stop(true);
        })
        .AppendInterval(1.0f)
        .AppendCallback([&] { log.push_back("second"); });
    sequence.OnComplete([&] { log.push_back("done"); });

    sequence.Advance(0.1f);
    sequence.Advance(2.0f);

    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "done"}));
}

TEST(SequenceTest, RejectsWhatCannotBeOnATimeline) {
    FakeTweenTarget target;
    Sequence sequence;
    // An endless tween has no finish, so no later step could be given a start time.
    auto endless = ScaleTo(target, 1.0f, 1.0f);
    endless->SetLoops(kInfiniteLoops);
    EXPECT_THROW(sequence.Append(endless), std::invalid_argument);
    EXPECT_THROW(sequence.Append(nullptr), std::invalid_argument);
    EXPECT_THROW(sequence.SetLoops(2, LoopType::Yoyo), std::invalid_argument);

    auto step = ScaleTo(target, 1.0f, 1.0f);
    // The refused calls above left the sequence usable, so this valid step is still accepted.
    sequence.Append(step);
    Sequence other;
    EXPECT_THROW(other.Append(step), std::invalid_argument);  // Already on a timeline.

    // Starting the sequence fixes its timeline. The error type changes with it: the argument below
    // is fine, but the sequence is in the wrong state for it.
    sequence.Advance(0.1f);
    EXPECT_THROW(sequence.AppendInterval(1.0f), std::runtime_error);
}

}  // namespace
}  // namespace engine
