/*
 * Turns a two-part skeleton into world draw items and checks their depth, order, mirroring and
 * animation. Each skeleton is parsed from the same JSON and yields two items, the body first and
 * the arm second, which is why the tests read the arm at index 1. They set up the node or its
 * animation, gather the queue, and compare centres, and in the mirroring test painted pixels too.
 */
#include "platform/engine/view/skeleton_renderer.h"

#include <gtest/gtest.h>

#include "view_fixture.h"

namespace engine {
namespace {

// A body at the skeleton's origin and an arm half a tile to its right, drawn in front of the body.
constexpr const char* kSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 0.5}],
  "slots": [{"name": "body", "bone": "root", "attachment": "solid"},
            {"name": "arm", "bone": "arm", "attachment": "quad"}],
  "animations": {"wave": {"duration": 1,
                          "bones": {"arm": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 0, "y": 2}]}}}}
})";

class SkeletonRendererTest : public ViewTest {
  protected:
    SkeletonRenderer& MakeSkeleton(Node& node) {
        return node.AddBehaviour<SkeletonRenderer>(*view, SkeletonData::Parse(kSkeleton, "walker.json"));
    }
};

TEST_F(SkeletonRendererTest, PartsShareTheNodesDepthAndKeepTheirDrawOrder) {
    Node& node = scene->CreateNode("Walker");
    node.SetLocalPosition(2.0f, 1.0f, 3.0f);
    MakeSkeleton(node);
    Node& other = scene->CreateNode("InFront");
    // Depth 1 is nearer than the walker's 3, so both of the walker's parts come before both of
    // these. Within one skeleton the depth is equal, and only the slot order keeps the arm over
    // the body.
    other.SetLocalPosition(0.0f, 0.0f, 1.0f);
    MakeSkeleton(other);

    const std::vector<const DrawItem*> items = Queue().Ordered(DrawLayer::World);
    ASSERT_EQ(4u, items.size());
    EXPECT_EQ(3.0f, items[0]->depth);
    EXPECT_EQ((Vec2{2.0f, 1.0f}), items[0]->center);  // the body, at the back
    EXPECT_EQ(3.0f, items[1]->depth);
    EXPECT_EQ((Vec2{2.5f, 1.0f}), items[1]->center);  // the arm, over it
    EXPECT_EQ(1.0f, items[2]->depth);
    EXPECT_EQ(1.0f, items[3]->depth);
}

TEST_F(SkeletonRendererTest, MirroringByScaleXOrByTheNodeTurnsTheSkeletonRound) {
    // The arm is expected at 0.5 * scaleX * nodeScaleX, so two mirrorings cancel out: -1 * -1 *
    // 0.5 = 0.5. The letters are the colours of the arm's quarters, row by row; a mirrored arm
    // swaps left and right in each row, and RG, BW becomes GR, WB.
    struct Case {
        float scaleX;
        float nodeScaleX;
        float armX;
        const char* arm;
    };
    for (const Case& c : {Case{1.0f, 1.0f, 0.5f, "RGBW"}, Case{-1.0f, 1.0f, -0.5f, "GRWB"},
                          Case{1.0f, -1.0f, -0.5f, "GRWB"}, Case{-1.0f, -1.0f, 0.5f, "RGBW"}}) {
        SCOPED_TRACE(testing::Message() << "ScaleX " << c.scaleX << ", node scale x " << c.nodeScaleX);
        // A fresh scene for each case keeps the walker of the case before out of the queue, which
        // must hold two items.
        scene = std::make_unique<Scene>("Mirror");
        Node& node = scene->CreateNode("Walker");
        node.SetLocalScale({c.nodeScaleX, 1.0f});
        MakeSkeleton(node).Animation().SetScaleX(c.scaleX);

        Paint();
        const std::vector<const DrawItem*> items = renderer->Queue().Ordered(DrawLayer::World);
        ASSERT_EQ(2u, items.size());
        EXPECT_FLOAT_EQ(c.armX, items[1]->center.x);
        // The part's image has to be flipped as well as moved, and only when exactly one of the
        // two scales is negative.
        EXPECT_EQ(c.armX < 0.0f, items[1]->flipX);
        // The arm is painted over the body where it overlaps, mirrored with the skeleton.
        EXPECT_EQ(c.arm, QuartersAt({c.armX, 0.0f}));
    }
}

TEST_F(SkeletonRendererTest, TheAnimationAdvancesWithTheScene) {
    Node& node = scene->CreateNode("Walker");
    MakeSkeleton(node).Animation().Play("wave", true);
    // Halfway through the one second animation the arm has risen half of its 2 units, to y = 1.
    scene->Update(0.5f);
    const std::vector<const DrawItem*> items = Queue().Ordered(DrawLayer::World);
    ASSERT_EQ(2u, items.size());
    EXPECT_FLOAT_EQ(1.0f, items[1]->center.y);
}

}  // namespace
}  // namespace engine
