/*
 * Follows a component that keeps the set of new bombs its owner is touching and reports changes to
 * that set through a callback. The test counts the callbacks while bombs are added, added twice,
 * removed and cleared.
 */
#include "game/actors/bombs/bomb_touch_component.h"

#include <gtest/gtest.h>

#include "game/actors/bombs/bomb.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/scene/scene.h"

namespace game {
namespace {

TEST(BombTouchComponentTest, TellsItsOwnerEveryTimeTheSetOfNewBombsChanges) {
    engine::Scene scene("Test");
    auto& touch = scene.CreateNode("hero").AddBehaviour<BombTouchComponent>();
    const auto& first = scene.CreateNode("bomb").AddBehaviour<Bomb>();
    const auto& second = scene.CreateNode("bomb").AddBehaviour<Bomb>();
    int changes = 0;
    touch.SetOnTouchedBombChanged([&] { ++changes; });

    EXPECT_FALSE(touch.IsTouchingNewBomb());
    touch.AddTouchingNewBomb(first);
    touch.AddTouchingNewBomb(first);
    touch.AddTouchingNewBomb(second);
    EXPECT_TRUE(touch.IsTouchingNewBomb());
    EXPECT_EQ(changes, 2) << "adding a bomb already in the set changes nothing";

    touch.RemoveTouchingNewBomb(first);
    EXPECT_TRUE(touch.IsTouchingNewBomb()) << "still on the second bomb";
    touch.RemoveTouchingNewBomb(first);
    EXPECT_EQ(changes, 3);

    // Two adds, one removal and this clear make four changes. Clearing an empty set reports
    // nothing.
    touch.Clear();
    EXPECT_FALSE(touch.IsTouchingNewBomb());
    touch.Clear();
    EXPECT_EQ(changes, 4);
}

}  // namespace
}  // namespace game
