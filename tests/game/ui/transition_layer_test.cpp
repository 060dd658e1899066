/*
 * Steps a fade overlay frame by frame through a scene manager and checks its alpha, its visibility
 * and the tasks its fades return. The fixture installs the overlay in a scene manager it owns, and
 * a fade advances only when Frames updates the persistent scene. The last test does without the
 * fixture, because it needs the state before any install.
 */
#include "game/ui/transition_layer.h"

#include <gtest/gtest.h>

#include "platform/engine/scene/scene_manager.h"

namespace game {
namespace {

// The overlay on a scene manager of its own, advanced frame by frame at 60 frames per second.
class TransitionLayerTest : public ::testing::Test {
  protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scenes.UpdatePersistent(1.0f / 60.0f);
        }
    }

    // Must stay above overlay, whose initialiser uses it: members are built in declaration order.
    engine::SceneManager scenes;
    TransitionLayer& overlay = TransitionLayer::Install(scenes);
};

TEST_F(TransitionLayerTest, StartsTransparentAndHiddenAndIsShared) {
    EXPECT_EQ(overlay.Alpha(), 0.0f);
    EXPECT_FALSE(overlay.IsShown());
    EXPECT_EQ(&TransitionLayer::Instance(), &overlay);
    EXPECT_EQ(&TransitionLayer::Install(scenes), &overlay);
}

TEST_F(TransitionLayerTest, FadeInShowsAndCompletesWhenOpaqueFadeOutHidesAtTheEnd) {
    engine::Task<void> in = overlay.FadeIn(0.3f);
    EXPECT_TRUE(overlay.IsShown());
    // 15 frames are 0.25 s of the 0.3 s fade. Four more make 19, one past the nominal 18, so
    // rounding of the summed steps cannot decide the result.
    Frames(15);
    EXPECT_FALSE(in.IsDone());
    EXPECT_GT(overlay.Alpha(), 0.5f);
    Frames(4);
    EXPECT_TRUE(in.IsDone());
    EXPECT_EQ(overlay.Alpha(), 1.0f);

    engine::Task<void> out = overlay.FadeOut(0.3f);
    Frames(15);
    EXPECT_TRUE(overlay.IsShown());
    Frames(4);
    EXPECT_TRUE(out.IsDone());
    EXPECT_EQ(overlay.Alpha(), 0.0f);
    EXPECT_FALSE(overlay.IsShown());
}

TEST_F(TransitionLayerTest, FadeOutRightAfterFadeInEndsHiddenAndReleasesTheFadeInsCaller) {
    engine::Task<void> in = overlay.FadeIn(0.3f);
    Frames(3);
    engine::Task<void> out = overlay.FadeOut(0.3f);
    // No frame runs in between: asking for the fade-out must itself finish the fade-in's task,
    // without a fault, so that code awaiting it carries on.
    EXPECT_TRUE(in.IsDone());
    EXPECT_FALSE(in.IsFaulted());
    Frames(20);
    EXPECT_TRUE(out.IsDone());
    EXPECT_EQ(overlay.Alpha(), 0.0f);
    EXPECT_FALSE(overlay.IsShown());
}

TEST(TransitionLayerLifetimeTest, InstanceBeforeInstallOrAfterItsScenesAreGoneIsRefused) {
    EXPECT_THROW(TransitionLayer::Instance(), std::logic_error);
    {
        engine::SceneManager scenes;
        TransitionLayer::Install(scenes);
    }
    EXPECT_THROW(TransitionLayer::Instance(), std::logic_error);
}

}  // namespace
}  // namespace game
