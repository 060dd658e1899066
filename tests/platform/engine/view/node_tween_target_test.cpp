/*
 * Runs tweens against scene nodes through NodeTweenTarget, which passes the scale, alpha and tint
 * they compute on to its node. The runner moves only when it is advanced, so the first tests step
 * it by hand and read the node after each step. Destroying a node must take its tweens out of the
 * runner without completing them. The last test lets a headless app advance the runner through
 * TweenDriver, across a scene load.
 */
#include "platform/engine/view/node_tween_target.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/app/app.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/target_tweens.h"
#include "platform/engine/view/tween_driver.h"

namespace engine {
namespace {

TEST(NodeTweenTargetTest, TweensMoveTheNodesScaleAlphaAndTint) {
    TweenRunner runner;
    Scene scene("Tweens");
    Node& panel = scene.CreateNode("Panel");
    panel.SetTint({0.5f, 0.5f, 1.0f, 1.0f});
    NodeTweenTarget& target = panel.AddBehaviour<NodeTweenTarget>(runner);

    runner.Play(std::make_shared<ScaleTween>(target, TweenScale{2.0f, 3.0f}, 1.0f));
    runner.Play(std::make_shared<FadeTween>(target, 0.0f, 0.5f));
    // A quarter of the scale tween is done, 1 + 0.25 * (2 - 1) = 1.25 and 1 + 0.25 * (3 - 1) =
    // 1.5, and half of the fade, which takes alpha from 1 to 0.5.
    runner.Advance(0.25f);
    EXPECT_FLOAT_EQ(1.25f, panel.LocalScale().x);
    EXPECT_FLOAT_EQ(1.5f, panel.LocalScale().y);
    EXPECT_FLOAT_EQ(0.5f, panel.Tint().a);
    EXPECT_FLOAT_EQ(0.5f, panel.Tint().r);  // a fade leaves the colour alone

    // The step goes past the end of both tweens; the values must stop exactly on their targets.
    runner.Advance(1.0f);
    EXPECT_EQ((Vec2{2.0f, 3.0f}), panel.LocalScale());
    EXPECT_EQ(0.0f, panel.Tint().a);

    runner.Play(std::make_shared<ColorTween>(target, TweenColor{1.0f, 0.0f, 0.0f, 1.0f}, 1.0f));
    runner.Advance(1.0f);
    EXPECT_EQ((Color{1.0f, 0.0f, 0.0f, 1.0f}), panel.Tint());
}

TEST(NodeTweenTargetTest, DestroyingTheNodeStopsItsTweensWithoutCompletingThem) {
    TweenRunner runner;
    Scene scene("Tweens");
    Node& panel = scene.CreateNode("Panel");
    NodeTweenTarget& target = panel.AddBehaviour<NodeTweenTarget>(runner);
    Node& other = scene.CreateNode("Other");
    NodeTweenTarget& otherTarget = other.AddBehaviour<NodeTweenTarget>(runner);

    bool completed = false;
    // The runner is given the sequence, not the scale tween inside it, so stopping by target has
    // to find the sequence that holds the tween.
    auto pulse = std::make_shared<Sequence>();
    pulse->Append(std::make_shared<ScaleTween>(target, TweenScale{2.0f, 2.0f}, 1.0f));
    pulse->OnComplete([&] { completed = true; });
    runner.Play(pulse);
    runner.Play(std::make_shared<FadeTween>(otherTarget, 0.0f, 1.0f));
    runner.Advance(0.5f);

    panel.Destroy();
    // No scene update comes between Destroy() and this count: the tweens leave at once, and the
    // other node's fade stays.
    EXPECT_EQ(1u, runner.Count());
    runner.Advance(1.0f);  // would write into the destroyed node if the sequence still ran
    EXPECT_FALSE(completed);
    EXPECT_EQ(0.0f, other.Tint().a);
}

TEST(TweenDriverTest, TheAppsRunnerAdvancesEveryFrameAndSurvivesSceneLoads) {
    App app(AppOptions{.headless = true});
    TweenDriver& driver = TweenDriver::Install(app);
    // Installing twice gives the same driver.
    EXPECT_EQ(&driver, &TweenDriver::Install(app));
    EXPECT_EQ(&driver, TweenDriver::Find(app));

    app.Scenes().Register("Screen", [](Scene& scene) { scene.CreateNode("Panel"); });
    app.Scenes().LoadScene("Screen").Result();
    Node& panel = *app.Scenes().Current()->Root().FindChild("Panel");
    NodeTweenTarget& target = panel.AddBehaviour<NodeTweenTarget>(driver.Runner());
    driver.Runner().Play(std::make_shared<ScaleTween>(target, TweenScale{3.0f, 3.0f}, 1.0f));

    app.RunFrames(30);  // half a second of fixed frames
    // Half of the tween gives 1 + 0.5 * (3 - 1) = 2; thirty added float steps leave a small
    // rounding error.
    EXPECT_NEAR(2.0f, panel.LocalScale().x, 1e-4f);

    // Loading another screen takes the panel and its tween away; the runner stays for the next one.
    app.Scenes().LoadScene("Screen").Result();
    EXPECT_EQ(0u, driver.Runner().Count());
    EXPECT_EQ(&driver, TweenDriver::Find(app));
    // The panel and target references are dead by now; this frame only shows that the runner still
    // advances without them.
    app.RunFrames(1);
}

}  // namespace
}  // namespace engine
