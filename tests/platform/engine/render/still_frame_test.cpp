// A frame that would look like the one on screen is neither painted nor presented; anything that
// changes the picture presents it.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "render_fixture.h"

namespace engine {
namespace {

// Leaves the frame open: the caller must call EndFrame, and can first add items or change the
// camera or background.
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
    EXPECT_EQ(3u, renderer->LastDrawCalls());  // the clear and two items
    // Each round queues the same items afresh, so stillness is judged by what they hold and not by
    // whether anything was submitted. Zero draw calls means that even the clear is skipped.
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
            // One logical pixel of movement is enough.
            QueueScene(r, {101.0f, 100.0f});
        },
        [](Renderer& r) {
            QueueScene(r);
            r.Queue().Submit(DrawLayer::Overlay, DrawItem::Circle({5.0f, 5.0f}, 3.0f, Color::White()));
        },
        [](Renderer& r) {
            QueueScene(r);
            // The camera moves after the items are queued and still counts, so the comparison must
            // use the camera as it stands at EndFrame.
            r.Camera().SetCenter({0.5f, 0.0f});
        },
        [](Renderer& r) {
            QueueScene(r);
            r.SetBackground(Color::FromBytes(1, 2, 3));
        },
        [](Renderer& r) {
            QueueScene(r);
            // The picture is the same as before; the request alone forces the present.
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
        // A new renderer for each change starts without a kept frame, and no camera or background
        // setting carries over from the change before.
        renderer = std::make_unique<Renderer>(nullptr);
        QueueScene(*renderer);
        renderer->EndFrame();
        // The change queues the second frame itself, and the EndFrame below closes it.
        changes[i](*renderer);
        renderer->EndFrame();
        EXPECT_TRUE(renderer->LastFramePresented());
    }
}

TEST_F(RenderTest, ACallbackWithAKeyIsStillWhileItsKeyIs) {
    int painted = 0;
    // Runs one whole frame and tells whether it was presented. The callback is built anew each
    // time, so contentKey is what says that its drawing is the same.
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
    // Three frames, two paints: the first 7 and the 8. The repeated 7 never ran its callback.
    EXPECT_EQ(2, painted);
}

// A floor of still tiles (enough to be kept as a picture) with something moving over it.
void QueueFloor(Renderer& renderer, Color tile3, float heroX) {
    // Ten unit tiles centred from x -4.5 to 4.5 form a strip from -5 to 5. Depth 10 sorts them
    // before the hero, which is not marked still and so stays out of the kept picture.
    renderer.BeginFrame();
    for (int i = 0; i < 10; ++i) {
        DrawItem tile = DrawItem::Rectangle({static_cast<float>(i) - 4.5f, 0.0f}, {1.0f, 1.0f},
                                            i == 3 ? tile3 : Color{0.2f, 0.6f, 0.2f, 0.5f});
        tile.depth = 10.0f;
        tile.still = true;
        renderer.Queue().Submit(DrawLayer::World, std::move(tile));
    }
    DrawItem hero = DrawItem::Rectangle({heroX, 0.0f}, {0.5f, 0.5f}, {0.0f, 0.0f, 1.0f, 0.5f});
    renderer.Queue().Submit(DrawLayer::World, std::move(hero));
    renderer.EndFrame();
}

// The same scene is drawn by two renderers, one without the still mark and one with it. Tiles and
// hero are partly transparent, so a blending difference between the kept picture and direct
// drawing would change the bytes.
TEST_F(RenderTest, TheKeptStillPictureLooksExactlyLikeDrawingEveryItem) {
    const Color tile3{0.9f, 0.3f, 0.1f, 0.7f};
    auto plain = std::make_unique<Renderer>(nullptr);
    plain->BeginFrame();
    for (int i = 0; i < 10; ++i) {
        DrawItem tile = DrawItem::Rectangle({static_cast<float>(i) - 4.5f, 0.0f}, {1.0f, 1.0f},
                                            i == 3 ? tile3 : Color{0.2f, 0.6f, 0.2f, 0.5f});
        tile.depth = 10.0f;
        plain->Queue().Submit(DrawLayer::World, std::move(tile));
    }
    plain->Queue().Submit(DrawLayer::World,
                          DrawItem::Rectangle({0.3f, 0.0f}, {0.5f, 0.5f}, {0.0f, 0.0f, 1.0f, 0.5f}));
    plain->EndFrame();

    // The hero starts elsewhere so that the second frame differs and must be painted. At 0.3 it
    // lies wholly over the tile that spans 0 to 1.
    QueueFloor(*renderer, tile3, 2.0f);
    QueueFloor(*renderer, tile3, 0.3f);        // the hero moves over the kept floor
    EXPECT_EQ(3u, renderer->LastDrawCalls());  // clear, kept picture, hero
    SDL_Surface* mine = renderer->OffscreenSurface();
    SDL_Surface* theirs = plain->OffscreenSurface();
    // The memcmp below runs over whole rows, padding included, so it makes sense only when both
    // surfaces have the same pitch.
    ASSERT_EQ(mine->pitch, theirs->pitch);
    EXPECT_EQ(0, std::memcmp(mine->pixels, theirs->pixels, static_cast<std::size_t>(mine->pitch) * mine->h));
}

TEST_F(RenderTest, AChangedStillItemOrCameraPaintsTheKeptPictureAgain) {
    QueueFloor(*renderer, Color::White(), 2.0f);
    // Tile 3 is centred at x -1.5 and spans -2 to -1. The hero at 2.0 stays clear of it, so this
    // pixel shows the tile alone.
    const SDL_Color before = PixelAt(640 - 64 - 32, 360);  // tile 3, just left of the middle
    QueueFloor(*renderer, {1.0f, 0.0f, 0.0f, 1.0f}, 2.0f);
    EXPECT_TRUE(SameRgb({255, 0, 0, 255}, PixelAt(640 - 64 - 32, 360)));
    EXPECT_FALSE(SameRgb(before, PixelAt(640 - 64 - 32, 360)));
    // The tiles stay the same for the next frame, so the camera alone must cause the repaint.
    // Moving it one unit right shifts the floor one tile left, and the sampled x goes from 544 to
    // 480.
    renderer->Camera().SetCenter({1.0f, 0.0f});
    QueueFloor(*renderer, {1.0f, 0.0f, 0.0f, 1.0f}, 2.0f);
    EXPECT_TRUE(SameRgb({255, 0, 0, 255}, PixelAt(640 - 64 * 2 - 32, 360)));
}

}  // namespace
}  // namespace engine
