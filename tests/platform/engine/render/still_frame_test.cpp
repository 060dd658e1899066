// A frame that would look like the one on screen is neither painted nor presented; anything that
// changes the picture presents it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "render_fixture.h"

namespace engine {
namespace {

void QueueScene(Renderer& renderer, Vec2 box = {100.0f, 100.0f}) {
    renderer.BeginFrame();
    renderer.Queue().Submit(DrawLayer::World,
                            DrawItem::Rectangle({0.0f, 0.0f}, {1.0f, 1.0f}, Color::White()));
    renderer.Queue().Submit(DrawLayer::Ui,
                            DrawItem::Rectangle(box, {40.0f, 40.0f}, {1.0f, 0.0f, 0.0f, 1.0f}));
}

TEST_F(RenderTest, AnUnchangedFrameIsNotPresentedAgainAndKeepsItsPicture) {
    QueueScene(*renderer);
    renderer->EndFrame();
    EXPECT_TRUE(renderer->LastFramePresented());
    EXPECT_EQ(2u, renderer->LastDrawCalls());
    for (int frame = 0; frame < 3; ++frame) {
        QueueScene(*renderer);
        renderer->EndFrame();
        EXPECT_FALSE(renderer->LastFramePresented());
        EXPECT_EQ(0u, renderer->LastDrawCalls());
    }
    // The kept frame is still what a screenshot or the screen shows.
    EXPECT_TRUE(SameRgb({255, 0, 0, 255}, PixelAt(100, 100)));
}

TEST_F(RenderTest, WhatChangesThePicturePresentsIt) {
    const std::function<void(Renderer&)> changes[] = {
        [](Renderer& r) {
            QueueScene(r, {101.0f, 100.0f});
        },
        [](Renderer& r) {
            QueueScene(r);
            r.Queue().Submit(DrawLayer::Overlay, DrawItem::Circle({5.0f, 5.0f}, 3.0f, Color::White()));
        },
        [](Renderer& r) {
            QueueScene(r);
            r.Camera().SetCenter({0.5f, 0.0f});
        },
        [](Renderer& r) {
            QueueScene(r);
            r.SetBackground(Color::FromBytes(1, 2, 3));
        },
        [](Renderer& r) {
            QueueScene(r);
            r.RequestPresent();
        },
        [](Renderer& r) {
            // A callback without a content key could draw anything.
            QueueScene(r);
            r.Queue().Submit(DrawLayer::Ui, DrawItem::Custom([](SDL_Renderer*) {}));
        },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE("change " + std::to_string(i));
        renderer = std::make_unique<Renderer>(nullptr);
        QueueScene(*renderer);
        renderer->EndFrame();
        changes[i](*renderer);
        renderer->EndFrame();
        EXPECT_TRUE(renderer->LastFramePresented());
    }
}

TEST_F(RenderTest, ACallbackWithAKeyIsStillWhileItsKeyIs) {
    int painted = 0;
    const auto frame = [&](std::uint64_t key) {
        renderer->BeginFrame();
        DrawItem item = DrawItem::Custom([&painted](SDL_Renderer*) { ++painted; });
        item.contentKey = key;
        renderer->Queue().Submit(DrawLayer::Ui, std::move(item));
        renderer->EndFrame();
        return renderer->LastFramePresented();
    };
    EXPECT_TRUE(frame(7));
    EXPECT_FALSE(frame(7));
    EXPECT_TRUE(frame(8));
    EXPECT_EQ(2, painted);
}

}  // namespace
}  // namespace engine
