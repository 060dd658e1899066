/*
 * Checks when the panel's counters turn into text: a value set before Start is drawn at once,
 * while a counter not yet set stays undrawn until Start gives it a zero.
 */
#include "game/play/stats_layer.h"

#include <gtest/gtest.h>

#include "platform/engine/scene/scene.h"

namespace game {
namespace {

using Counter = StatsLayer::Counter;

TEST(StatsLayerTest, EveryCounterShowsItsValueOnceWrittenAndAllShowWhenThePanelStarts) {
    engine::Scene scene("Stats");
    auto& panel = scene.CreateNode("Panel").AddBehaviour<StatsLayer>(nullptr);
    panel.SetHealth(3);
    EXPECT_EQ(panel.Text(Counter::Health), "x3");
    EXPECT_EQ(panel.Text(Counter::Fire), "") << "not drawn before the panel starts";

    panel.Start();
    // Health keeps the 3 written before Start, so starting must not reset a value; the four
    // counters never set begin at 0.
    const std::pair<Counter, const char*> shown[] = {{Counter::Health, "x3"},
                                                     {Counter::Bomb, "x0"},
                                                     {Counter::Fire, "x0"},
                                                     {Counter::Speed, "x0"},
                                                     {Counter::Shield, "x0"}};
    for (const auto& [counter, text] : shown) {
        EXPECT_EQ(panel.Text(counter), text);
    }

    panel.SetBomb(2);
    panel.SetFire(12);
    panel.SetSpeed(5);
    // A negative value is shown as it is, without being raised to zero: -1 becomes x-1.
    panel.SetShield(-1);
    EXPECT_EQ(panel.Text(Counter::Bomb), "x2");
    EXPECT_EQ(panel.Text(Counter::Fire), "x12");
    EXPECT_EQ(panel.Text(Counter::Speed), "x5");
    EXPECT_EQ(panel.Text(Counter::Shield), "x-1");
    EXPECT_EQ(panel.Label(Counter::Speed).Name(), "Speed");
    EXPECT_GT(panel.Label(Counter::Speed).LocalPosition().x, panel.Label(Counter::Fire).LocalPosition().x);
}

}  // namespace
}  // namespace game
