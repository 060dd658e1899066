/*
 * Puts sprites on scene nodes, draws them with an off-screen renderer and checks where, how large
 * and in which colours they come out. Queue() collects a frame's items without presenting them,
 * which suits checks of depth, centre, size and tint, while Paint() also ends the frame so that
 * QuartersAt and Letter can read its pixels back. Both begin a fresh frame, so counts taken
 * afterwards cover the latest draw and not the ones before it.
 */
#include "platform/engine/view/sprite_renderer.h"

#include <gtest/gtest.h>

#include "platform/engine/log/log_capture.h"
#include "platform/engine/view/sprite_animator_renderer.h"
#include "view_fixture.h"

namespace engine {
namespace {

TEST_F(ViewTest, SpritesAreQueuedAtTheirNodesDepthAndDrawnLargerDepthFirst) {
    // A parent's position, scale and tint carry down to the child that draws.
    Node& parent = scene->CreateNode("Parent");
    parent.SetLocalPosition(-2.0f, 0.0f, 1.0f);
    parent.SetLocalScale({2.0f, 2.0f});
    parent.SetTint({1.0f, 1.0f, 1.0f, 0.5f});
    Node& front = parent.CreateChild("Front");
    // The parent's scale applies before its position: 0.5 * 2 - 2 puts the centre at x = -1. Depth
    // is not scaled, so it is 1 - 0.5 = 0.5. The tints multiply, which halves the red sprite's
    // alpha.
    front.SetLocalPosition(0.5f, 0.0f, -0.5f);
    front.AddBehaviour<SpriteRenderer>(*view, "quad").SetTint({1.0f, 0.0f, 0.0f, 1.0f});
    // Submitted after the front sprite, so only its depth can put it first.
    Node& back = scene->CreateNode("Back");
    back.SetLocalPosition(1.0f, 2.0f, 5.0f);
    back.AddBehaviour<SpriteRenderer>(*view, "solid");

    const std::vector<const DrawItem*> items = Queue().Ordered(DrawLayer::World);
    ASSERT_EQ(2u, items.size());
    EXPECT_EQ(5.0f, items[0]->depth);
    EXPECT_EQ((Vec2{1.0f, 2.0f}), items[0]->center);
    // Eight pixels at eight pixels per tile make one world unit, and the parent's scale of 2
    // doubles that for the front sprite.
    EXPECT_EQ((Vec2{1.0f, 1.0f}), items[0]->size);

    EXPECT_EQ(0.5f, items[1]->depth);
    EXPECT_EQ((Vec2{-1.0f, 0.0f}), items[1]->center);
    EXPECT_EQ((Vec2{2.0f, 2.0f}), items[1]->size);
    EXPECT_EQ((Color{1.0f, 0.0f, 0.0f, 0.5f}), items[1]->tint);
    EXPECT_EQ(0u, renderer->Queue().Count(DrawLayer::Ui));
}

TEST_F(ViewTest, ASpriteIsPaintedAtItsNodeOnScreenAndMirroredByFlipOrNegativeScale) {
    Node& node = scene->CreateNode("Quad");
    node.SetLocalPosition(1.0f, -1.0f, 0.0f);
    SpriteRenderer& sprite = node.AddBehaviour<SpriteRenderer>(*view, "quad");
    Paint();
    EXPECT_EQ("RGBW", QuartersAt({1.0f, -1.0f}));

    sprite.SetFlipX(true);
    Paint();
    // A horizontal flip swaps the letters within each row: RG over BW becomes GR over WB.
    EXPECT_EQ("GRWB", QuartersAt({1.0f, -1.0f}));

    // A mirrored node and a flip cancel out; a vertical mirror on its own turns it upside down.
    node.SetLocalScale({-1.0f, -1.0f});
    Paint();
    EXPECT_EQ("BWRG", QuartersAt({1.0f, -1.0f}));
}

TEST_F(ViewTest, ASpriteWithAPivotStandsOnItsNodeEvenWhenMirrored) {
    Node& node = scene->CreateNode("Pin");
    SpriteRenderer& pin = node.AddBehaviour<SpriteRenderer>(*view, "pin");
    // The pin's pivot is the middle of its bottom edge, so the square covers y from 0 to 1 above
    // the node. A centred sprite would also colour the point at -0.5. Flipping must mirror about
    // the pivot and leave both points as they are.
    for (bool flip : {false, true}) {
        pin.SetFlipX(flip);
        Paint();
        EXPECT_EQ('Y', Letter(PixelAt(renderer->Camera().WorldToScreen({0.0f, 0.5f}))));
        EXPECT_EQ('.', Letter(PixelAt(renderer->Camera().WorldToScreen({0.0f, -0.5f}))));
    }
}

TEST_F(ViewTest, ScreenSpaceSpritesGoToTheUiLayerInPixels) {
    Node& node = scene->CreateNode("Icon");
    node.SetLocalPosition(100.0f, 50.0f, 0.0f);
    node.SetLocalScale({4.0f, 4.0f});
    node.AddBehaviour<SpriteRenderer>(*view, "quad").SetLayer(DrawLayer::Ui);
    Paint();
    ASSERT_EQ(1u, renderer->Queue().Count(DrawLayer::Ui));
    EXPECT_EQ(0u, renderer->Queue().Count(DrawLayer::World));
    // Eight sprite pixels at four times: a 32-pixel square around (100, 50), y down.
    EXPECT_EQ('R', Letter(PixelAt({92.0f, 42.0f})));
    // The square covers 84 to 116 across and 34 to 66 down, so the two points are the middles of
    // its top left and bottom right quarters.
    EXPECT_EQ('W', Letter(PixelAt({108.0f, 58.0f})));
}

TEST_F(ViewTest, AMissingSpriteDrawsNothingAndIsReportedOnce) {
    LogCapture log;
    scene->CreateNode("Typo").AddBehaviour<SpriteRenderer>(*view, "qaud");
    scene->CreateNode("Fine").AddBehaviour<SpriteRenderer>(*view, "solid");
    Queue();
    // The second frame looks the name up in vain again, yet must add no second warning.
    Queue();
    EXPECT_EQ(1u, renderer->Queue().Count(DrawLayer::World));
    EXPECT_EQ(1u, log.Count(LogKind::Warning));
    EXPECT_TRUE(log.Contains(LogKind::Warning, "qaud"));
    EXPECT_TRUE(log.Contains(LogKind::Warning, "Typo"));
}

// What a renderer found is kept between frames, but an atlas loaded later (a level's art) is seen.
TEST_F(ViewTest, ASpriteMissingUntilItsAtlasIsLoadedIsDrawnOnceItIs) {
    LogCapture log;
    scene->CreateNode("Late").AddBehaviour<SpriteRenderer>(*view, "Later/tile");
    EXPECT_EQ(0u, Queue().Count(DrawLayer::World));

    // Nothing is copied into this texture, because the test counts queued items and does not read
    // pixels.
    TexturePtr texture(SDL_CreateTexture(renderer->Native(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         kPixelsPerTile, kPixelsPerTile));
    // The atlas name and the sprite name, joined by a slash, give the "Later/tile" the renderer
    // asked for.
    sprites.Add(SpriteAtlas("Later", std::move(texture),
                            {Sprite{"tile", {0, 0, kPixelsPerTile, kPixelsPerTile}, std::nullopt}},
                            kPixelsPerTile));
    EXPECT_EQ(1u, Queue().Count(DrawLayer::World));
    EXPECT_EQ(1u, log.Count(LogKind::Warning)) << "reported once, while it was missing";
}

TEST_F(ViewTest, AnAnimatorRendererShowsTheFrameItsAnimationHasReached) {
    Node& node = scene->CreateNode("Flame");
    // At two frames a second each picture lasts 0.5 s, so 0.1 s still shows "quad" and 0.6 s in
    // total shows "solid".
    node.AddBehaviour<SpriteAnimatorRenderer>(*view, SpriteAnimator({"quad", "solid"}, 2.0f));
    scene->Update(0.1f);
    Paint();
    EXPECT_EQ("RGBW", QuartersAt({0.0f, 0.0f}));
    scene->Update(0.5f);
    Paint();
    EXPECT_EQ("YYYY", QuartersAt({0.0f, 0.0f}));
}

}  // namespace
}  // namespace engine
