/*
 * Checks the order in which queued draw items reach the picture. Within a layer the larger depth
 * is drawn first and equal depths keep their submission order; across layers depth has no say. One
 * test reads the order straight from a bare DrawQueue, the others submit to the renderer's queue
 * between BeginFrame and EndFrame and then judge by pixels or by the order in which callbacks ran.
 */
#include "platform/engine/render/draw_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render_fixture.h"

namespace engine {
namespace {

std::vector<float> Widths(const DrawQueue& queue, DrawLayer layer) {
    std::vector<float> widths;
    for (const DrawItem* item : queue.Ordered(layer)) {
        widths.push_back(item->size.x);
    }
    return widths;
}

TEST(DrawQueueTest, LargerDepthFirstAndEqualDepthsInSubmissionOrder) {
    DrawQueue queue;
    // The width tags each item with its submission number.
    const float depths[] = {0.0f, 2.0f, -1.0f, 2.0f, 0.0f, 0.5f, 2.0f};
    for (int i = 0; i < 7; ++i) {
        DrawItem item = DrawItem::Rectangle({}, {static_cast<float>(i), 1.0f}, Color::White());
        item.depth = depths[i];
        queue.Submit(DrawLayer::World, item);
    }
    // Depth 2 gives items 1, 3 and 6, then 0.5 gives 5, depth 0 gives 0 and 4, and -1 comes last
    // with 2.
    EXPECT_EQ(Widths(queue, DrawLayer::World), (std::vector<float>{1, 3, 6, 5, 0, 4, 2}));
    EXPECT_EQ(0u, queue.Count(DrawLayer::Ui));
}

TEST_F(RenderTest, LayersDrawWorldThenUiThenOverlayWhateverTheDepth) {
    const Color red{1.0f, 0.0f, 0.0f, 1.0f};
    const Color green{0.0f, 1.0f, 0.0f, 1.0f};
    const Color blue{0.0f, 0.0f, 1.0f, 1.0f};
    renderer->BeginFrame();
    DrawQueue& queue = renderer->Queue();
    // Layers are submitted in reverse, and the depths would draw the overlay first and the world
    // last if they counted across layers.
    DrawItem overlay = DrawItem::Rectangle({100.0f, 100.0f}, {40.0f, 40.0f}, blue);
    overlay.depth = 100.0f;
    queue.Submit(DrawLayer::Overlay, overlay);
    queue.Submit(DrawLayer::Ui, DrawItem::Rectangle({100.0f, 100.0f}, {80.0f, 80.0f}, green));
    DrawItem world = DrawItem::Rectangle({0.0f, 0.0f}, {100.0f, 100.0f}, red);
    world.depth = -100.0f;
    queue.Submit(DrawLayer::World, world);
    renderer->EndFrame();

    EXPECT_TRUE(SameRgb(PixelAt(100, 100), {0, 0, 255, 255}));
    // Positions are centres: the green box spans x 60 to 140 and the blue one 80 to 120, so x 70
    // shows green alone.
    EXPECT_TRUE(SameRgb(PixelAt(70, 100), {0, 255, 0, 255}));
    EXPECT_TRUE(SameRgb(PixelAt(640, 360), {255, 0, 0, 255})) << "world (0, 0) is the screen centre";
}

TEST_F(RenderTest, SmallerWorldDepthLandsOnTop) {
    const Color front{1.0f, 1.0f, 0.0f, 1.0f};
    renderer->BeginFrame();
    DrawItem near = DrawItem::Circle({0.0f, 0.0f}, 0.5f, front);
    near.depth = 0.1f;
    DrawItem far = DrawItem::Rectangle({0.0f, 0.0f}, {2.0f, 2.0f}, {0.0f, 0.0f, 1.0f, 1.0f});
    far.depth = 0.2f;
    // The nearer circle goes in first, so submission order alone would leave the rectangle
    // covering it.
    renderer->Queue().Submit(DrawLayer::World, near);
    renderer->Queue().Submit(DrawLayer::World, far);
    renderer->EndFrame();
    EXPECT_TRUE(SameRgb(PixelAt(640, 360), {255, 255, 0, 255}));
}

TEST_F(RenderTest, CallbackItemsDrawInTheirDepthPlace) {
    std::vector<std::string> order;
    renderer->BeginFrame();
    renderer->Queue().Submit(DrawLayer::World,
                             DrawItem::Custom([&](SDL_Renderer*) { order.push_back("front"); }, 0.0f));
    renderer->Queue().Submit(DrawLayer::World, DrawItem::Custom(
                                                   [&](SDL_Renderer* native) {
                                                       EXPECT_EQ(renderer->Native(), native);
                                                       order.push_back("back");
                                                   },
                                                   5.0f));
    renderer->EndFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"back", "front"}));
}

}  // namespace
}  // namespace engine
