// A frame that differs from the one on screen paints only the boxes that changed, and a changed
// block of the kept floor only its cell; the picture must be exactly what painting the whole frame
// gives, whatever moves, turns, comes or goes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "render_fixture.h"

namespace engine {
namespace {

using TexturePtr = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

// A 16 x 16 picture with soft edges and a hard corner, so that scaling and blending show.
TexturePtr MakePage(SDL_Renderer* renderer) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 16; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < 16; ++x) {
            const auto alpha = static_cast<Uint8>(x < 4 && y < 4 ? 255 : 40 + 13 * ((x + y) % 16));
            row[x] = SDL_MapRGBA(surface->format, static_cast<Uint8>(16 * x), static_cast<Uint8>(16 * y), 200,
                                 alpha);
        }
    }
    TexturePtr page(SDL_CreateTextureFromSurface(renderer, surface), SDL_DestroyTexture);
    SDL_FreeSurface(surface);
    SDL_SetTextureBlendMode(page.get(), SDL_BLENDMODE_BLEND);
    return page;
}

// One frame of a level-like scene at time t: a floor kept as a picture, a backdrop strip, walkers,
// a spinning sprite, a bomb that comes and goes, overlapping pieces and a HUD with a callback.
void QueueFrame(Renderer& renderer, SDL_Texture* page, double t) {
    renderer.BeginFrame();
    DrawQueue& queue = renderer.Queue();
    // A backdrop under everything that does not say where it draws (it covers the canvas).
    DrawItem backdrop = DrawItem::Custom(
        [](SDL_Renderer* r) {
            for (int band = 0; band < 8; ++band) {
                SDL_SetRenderDrawColor(r, static_cast<Uint8>(30 * band), 40, 90, 255);
                const SDL_Rect rect{0, 90 * band, 1280, 90};
                SDL_RenderFillRect(r, &rect);
            }
        },
        100.0f);
    backdrop.contentKey = 1;
    backdrop.still = true;
    queue.Submit(DrawLayer::World, std::move(backdrop));
    // Blocks of the floor go from one moment to the next: tile (2, 1) changes twice.
    const int broken = t < 1.0 ? 0 : (t < 1.5 ? 1 : 2);
    for (int x = -6; x <= 6; ++x) {
        for (int y = -3; y <= 3; ++y) {
            const bool block = x == 2 && y == 1;
            const float red =
                block ? 0.45f * static_cast<float>(broken) : 0.1f * static_cast<float>((x + y + 20) % 5);
            DrawItem tile = DrawItem::Rectangle({static_cast<float>(x), static_cast<float>(y)}, {1.0f, 1.0f},
                                                {red, 0.6f, 0.3f, 0.8f});
            tile.depth = 10.0f;
            tile.still = true;
            queue.Submit(DrawLayer::World, std::move(tile));
        }
    }
    const auto ft = static_cast<float>(t);
    for (int i = 0; i < 4; ++i) {
        // Walkers at 1.7 tiles a second, with sprites mirrored when they walk left.
        const float x = -5.0f + std::fmod(1.7f * ft + 2.3f * static_cast<float>(i), 10.0f);
        DrawItem walker = DrawItem::SpriteImage(page, {0, 0, 16, 16}, {0.5f, 0.9f},
                                                {x, -2.0f + 1.3f * static_cast<float>(i)}, {0.9f, 1.1f});
        walker.flipX = (i % 2) == 1;
        walker.depth = 1.0f - 0.1f * static_cast<float>(i);
        queue.Submit(DrawLayer::World, std::move(walker));
        // A shadow under it, overlapping its neighbour's now and then.
        DrawItem shadow = DrawItem::Circle({x, -2.4f + 1.3f * static_cast<float>(i)}, 0.45f, {0, 0, 0, 0.4f});
        shadow.depth = 2.0f;
        queue.Submit(DrawLayer::World, std::move(shadow));
    }
    DrawItem spinner = DrawItem::SpriteImage(page, {2, 2, 12, 12}, {0.5f, 0.5f}, {2.5f, 1.5f}, {1.3f, 0.7f});
    spinner.rotation = 90.0f * ft;
    spinner.tint = {1.0f, 0.8f, 0.8f, 0.9f};
    queue.Submit(DrawLayer::World, std::move(spinner));
    if (std::fmod(t, 0.5) < 0.25) {
        DrawItem bomb = DrawItem::Rectangle({-1.0f, 0.0f}, {0.8f, 0.8f}, {0.1f, 0.1f, 0.1f, 0.7f});
        bomb.rotation = 15.0f;
        queue.Submit(DrawLayer::World, std::move(bomb));
    }
    DrawItem ring = DrawItem::Circle({0.3f * ft, 0.5f}, 1.2f, {1.0f, 1.0f, 0.0f, 0.6f}, false);
    ring.lineWidth = 3.0f;
    queue.Submit(DrawLayer::World, std::move(ring));
    // The HUD: a still panel, a clock that changes once a second, a bar that grows.
    queue.Submit(DrawLayer::Ui, DrawItem::Rectangle({640.0f, 30.0f}, {300.0f, 50.0f}, {0, 0, 0, 0.5f}));
    const auto second = static_cast<int>(t);
    DrawItem clock = DrawItem::Custom([second](SDL_Renderer* r) {
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r, 255, 255, 255, 200);
        const SDL_FRect digit{600.0f + 7.0f * static_cast<float>(second % 5), 12.0f, 20.0f, 30.0f};
        SDL_RenderFillRectF(r, &digit);
    });
    clock.contentKey = static_cast<std::uint64_t>(second) + 1;
    clock.drawnArea = SDL_FRect{600.0f, 12.0f, 50.0f, 30.0f};
    queue.Submit(DrawLayer::Ui, std::move(clock));
    queue.Submit(DrawLayer::Ui, DrawItem::Rectangle({100.0f + 20.0f * ft, 700.0f}, {40.0f * ft + 1.0f, 10.0f},
                                                    {0.2f, 0.4f, 1.0f, 1.0f}));
}

bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
    return a->pitch == b->pitch && a->h == b->h &&
           std::memcmp(a->pixels, b->pixels, static_cast<std::size_t>(a->pitch) * a->h) == 0;
}

TEST_F(RenderTest, PaintingOnlyTheChangesLooksExactlyLikePaintingEveryFrameWhole) {
    auto whole = std::make_unique<Renderer>(nullptr);
    const TexturePtr mine = MakePage(renderer->Native());
    const TexturePtr theirs = MakePage(whole->Native());
    int partial = 0;
    // Two and a half seconds at the game's 1/60 s frames.
    for (int frame = 0; frame < 150; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const double t = frame / 60.0;
        QueueFrame(*renderer, mine.get(), t);
        renderer->EndFrame();
        QueueFrame(*whole, theirs.get(), t);
        whole->RequestPresent();
        whole->EndFrame();
        ASSERT_TRUE(renderer->LastFramePresented());
        if (!renderer->LastFramePaintedWhole()) {
            ++partial;
        }
        ASSERT_TRUE(SamePixels(renderer->OffscreenSurface(), whole->OffscreenSurface()));
    }
    // Beyond the first frame the changes are a small part of the canvas, the floor's two included.
    EXPECT_EQ(149, partial);
}

TEST_F(RenderTest, ACallbackThatDoesNotSayWhereItDrawsMakesChangesPaintWhole) {
    const auto frame = [&](float x, bool withCallback) {
        renderer->BeginFrame();
        renderer->Queue().Submit(DrawLayer::Ui,
                                 DrawItem::Rectangle({x, 100.0f}, {40.0f, 40.0f}, Color::White()));
        renderer->Queue().Submit(
            DrawLayer::Ui, DrawItem::Rectangle({900.0f, 500.0f}, {40.0f, 40.0f}, {1.0f, 0.0f, 0.0f, 1.0f}));
        if (withCallback) {
            DrawItem text = DrawItem::Custom([](SDL_Renderer*) {});
            text.contentKey = 5;
            renderer->Queue().Submit(DrawLayer::Ui, std::move(text));
        }
        renderer->EndFrame();
        return renderer->LastDrawCalls();
    };
    frame(100.0f, false);
    EXPECT_EQ(2u, frame(110.0f, false));  // the old and new place as one box, then the square
    EXPECT_FALSE(renderer->LastFramePaintedWhole());
    frame(100.0f, true);
    EXPECT_EQ(4u, frame(110.0f, true));  // the clear and every item
    EXPECT_TRUE(renderer->LastFramePaintedWhole());
}

}  // namespace
}  // namespace engine
