// Work a widget starts and that ends later never touches the widget once its screen is gone.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/engine/async/task.h"
#include "platform/engine/tween/target_tweens.h"
#include "platform/engine/tween/tween_runner.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/paint_keeper.h"
#include "platform/engine/view/node_tween_target.h"
#include "tests/platform/engine/ui/ui_fixture.h"

namespace engine {
namespace {

class LifetimeTest : public UiTest {};

// The shape of every rewarded-ad button: wait for the ad, then close the dialog it belongs to.
Task<void> WatchAdThenClose(Button& button, Task<bool> ad, int* closed) {
    // The token is taken before the wait, while the button is certain to exist. After the wait the
    // button reference may dangle, so the token is the only thing that may be asked first, and
    // both the button and the counter stay untouched unless it still holds.
    const AliveToken alive = button.Alive();
    const bool watched = co_await ad;
    if (!alive) {
        co_return;
    }
    if (watched) {
        button.SetText("thanks");
        ++*closed;
    }
}

TEST_F(LifetimeTest, ADialogClosedWhileItsAdIsPendingIsNotTouchedWhenTheAdEnds) {
    auto& dialog = CanvasNode().CreateChild("Dialog").AddBehaviour<Layer>(true);
    int presses = 0;
    int closed = 0;
    Button& ads = AddButton(dialog.GetNode(), "Ads", {0.0f, 0.0f}, &presses);
    Promise<bool> ad;
    // Nothing else starts the coroutine, so this call must already run it up to its co_await and
    // take the token while the button lives.
    Task<void> waiting = WatchAdThenClose(ads, ad.GetTask(), &closed);

    dialog.GetNode().Destroy();
    RunFrame();
    // The nodes are freed; under AddressSanitizer any write into them would be reported here.
    ad.SetResult(true);
    // The wait has to end as well: the coroutine leaves through its early co_return and does not
    // stay suspended for good.
    EXPECT_TRUE(waiting.IsDone());
    EXPECT_EQ(closed, 0);
}

TEST_F(LifetimeTest, TheSameWaitOnAScreenThatStaysFinishesItsWork) {
    int presses = 0;
    int closed = 0;
    Button& ads = AddButton(CanvasNode(), "Ads", {0.0f, 0.0f}, &presses);
    Promise<bool> ad;
    Task<void> waiting = WatchAdThenClose(ads, ad.GetTask(), &closed);
    ad.SetResult(true);
    // No frame runs between the result and this check, so the rest of the coroutine runs inside
    // SetResult().
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ads.Caption().Text(), "thanks");
}

TEST_F(LifetimeTest, ATweenOnADestroyedPanelStopsWithItAndNeverRunsItsCallback) {
    TweenRunner tweens;
    auto& panel = CanvasNode().CreateChild("Panel").AddBehaviour<Widget>();
    auto& target = panel.GetNode().AddBehaviour<NodeTweenTarget>(tweens);
    bool completed = false;
    tweens.Play(std::make_shared<ScaleTween>(target, TweenScale{1.0f, 1.0f}, 0.25f))->OnComplete([&] {
        completed = true;
    });
    RunFrame();
    tweens.Advance(Frame);
    panel.GetNode().Destroy();
    RunFrame();
    // Thirty frames are half a second, twice the tween's 0.25 s, so a tween still in the runner
    // would have completed by the end.
    for (int frame = 0; frame < 30; ++frame) {
        tweens.Advance(Frame);
    }
    EXPECT_FALSE(completed);
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(LifetimeTest, WhatDestroyedWidgetsDrewWithIsFreedWhetherFramesAreDrawnOrNot) {
    for (const bool drawing : {true, false}) {
        for (int round = 0; round < 50; ++round) {
            CanvasNode().CreateChild("Toast").AddBehaviour<Label>("+1");
            RunFrame();
            CanvasNode().FindChild("Toast")->Destroy();
            // These are the steps of RunFrame() written out, so that the draw after Destroy() can
            // be left out in the second pass.
            input.BeginFrame();
            scene.Update(Frame);
            if (drawing) {
                queue.Clear();
                scene.Draw(queue);
            }
        }
        // One may remain, from the toast of the last round; paint that was never freed would pile
        // up over the fifty rounds.
        EXPECT_LE(PaintKeeper::RetiredCount(), 1u) << (drawing ? "drawn" : "not drawn");
    }
}

}  // namespace
}  // namespace engine
