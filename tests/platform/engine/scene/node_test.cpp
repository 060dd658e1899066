/*
 * Checks how nodes in a scene tree combine their own values with those of their parents: position,
 * scale, tint, the active flag and the changed flag. World values follow from the local ones up
 * the chain, and setting a world value works back to a local one. The last test moves nodes
 * between parents and tries the moves that must be refused.
 */
#include "platform/engine/scene/node.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine/scene/scene.h"

namespace engine {
namespace {

TEST(NodeTest, WorldValuesComeThroughTheParents) {
    Scene scene("Test");
    Node& parent = scene.CreateNode("parent");
    parent.SetLocalPosition(10.0f, 20.0f, 1.0f);
    parent.SetLocalScale({2.0f, -1.0f});
    parent.SetTint({1.0f, 0.5f, 1.0f, 0.5f});
    Node& child = parent.CreateChild("child");
    // The parent's scale applies to this offset before its position is added: 10 + 2 * 3 = 16 and
    // 20 - 1 * 4 = 16.
    child.SetLocalPosition(3.0f, 4.0f, 0.25f);
    child.SetLocalScale({0.5f, 3.0f});
    child.SetTint({0.5f, 1.0f, 1.0f, 0.5f});

    // The parent's scale stretches (and here mirrors) the child's offset; z values simply add up.
    EXPECT_EQ(child.WorldPosition(), (Vec3{16.0f, 16.0f, 1.25f}));
    EXPECT_FLOAT_EQ(child.WorldZ(), 1.25f);
    EXPECT_EQ(child.WorldScale(), (Vec2{1.0f, -3.0f}));
    // Tints multiply channel by channel, alpha included: 0.5 * 0.5 = 0.25.
    EXPECT_EQ(child.WorldTint(), (Color{0.5f, 0.5f, 1.0f, 0.25f}));

    child.SetWorldPosition({0.0f, 0.0f, 0.0f});
    // The same sum solved for the local value: (0 - 10) / 2 = -5, (0 - 20) / -1 = 20, and z is 0 -
    // 1 = -1.
    EXPECT_EQ(child.LocalPosition(), (Vec3{-5.0f, 20.0f, -1.0f}));
    EXPECT_EQ(child.WorldPosition(), (Vec3{0.0f, 0.0f, 0.0f}));
}

TEST(NodeTest, ActiveOnlyWhenEveryParentIsActive) {
    Scene scene("Test");
    Node& grandparent = scene.CreateNode();
    Node& parent = grandparent.CreateChild();
    Node& child = parent.CreateChild();

    grandparent.SetActive(false);
    EXPECT_TRUE(child.IsActiveSelf());
    EXPECT_FALSE(child.IsActiveInWorld());
    grandparent.SetActive(true);
    EXPECT_TRUE(child.IsActiveInWorld());
    child.SetActive(false);
    EXPECT_FALSE(child.IsActiveInWorld());
    EXPECT_TRUE(parent.IsActiveInWorld());
}

TEST(NodeTest, ChangedFlagFollowsOwnAndParentMoves) {
    Scene scene("Test");
    Node& parent = scene.CreateNode();
    Node& child = parent.CreateChild();
    EXPECT_TRUE(child.HasChanged()) << "a new node has not been looked at yet";

    // New nodes start out changed, so both flags are cleared before the test can see what raises
    // them.
    parent.ClearChanged();
    child.ClearChanged();
    parent.SetLocalPosition(0.0f, 0.0f, 0.0f);
    EXPECT_FALSE(parent.HasChanged()) << "setting the same position is no change";

    parent.SetLocalPosition(1.0f, 0.0f, 0.0f);
    EXPECT_TRUE(child.HasChanged()) << "moving a parent moves the child";
    child.ClearChanged();
    EXPECT_FALSE(child.HasChanged());
    EXPECT_TRUE(parent.HasChanged()) << "each node keeps its own flag";

    child.SetLocalScale({2.0f, 2.0f});
    EXPECT_TRUE(child.HasChanged());
    // Both flags are still up from the moves above; cleared, they show what the tint does by
    // itself.
    parent.ClearChanged();
    child.ClearChanged();
    child.SetTint({1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_FALSE(child.HasChanged()) << "a tint is no transform change";
}

TEST(NodeTest, ReparentingKeepsLocalOrWorldPositionAndRefusesCycles) {
    Scene scene("Test");
    Node& a = scene.CreateNode("a");
    a.SetLocalPosition(5.0f, 5.0f, 0.0f);
    Node& b = scene.CreateNode("b");
    Node& item = a.CreateChild("item");
    item.SetLocalPosition(1.0f, 0.0f, 0.0f);

    // With true the world position is kept: b sits at the origin, so the local position becomes
    // the old world one, 5 + 1 = 6 and 5.
    item.SetParent(b, true);
    EXPECT_EQ(&b, item.Parent());
    EXPECT_EQ(nullptr, a.FindChild("item"));
    EXPECT_EQ(item.WorldPosition(), (Vec3{6.0f, 5.0f, 0.0f}));

    // Without the flag the local position is kept, so the item lands at (11, 10) in the world.
    item.SetParent(a);
    EXPECT_EQ(item.LocalPosition(), (Vec3{6.0f, 5.0f, 0.0f}));

    Scene other("Other");
    // The item is a child of a again, so this would close a loop. The next lines refuse a node as
    // its own parent, a parent from another scene and a move of the root.
    EXPECT_THROW(a.SetParent(item), std::invalid_argument);
    EXPECT_THROW(a.SetParent(a), std::invalid_argument);
    EXPECT_THROW(a.SetParent(other.Root()), std::invalid_argument);
    EXPECT_THROW(scene.Root().SetParent(a), std::invalid_argument);
    // The refused moves leave a where it was.
    EXPECT_EQ(&scene.Root(), a.Parent());
}

}  // namespace
}  // namespace engine
