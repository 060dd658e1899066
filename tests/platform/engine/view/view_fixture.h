// An off-screen renderer (the one the game uses headless), a sprite atlas made in code and a scene,
// so view behaviours can be drawn and their pixels read back.
//
// The atlas "Test" has eight pixels per tile and two one-tile pictures: "quad", whose quarters are
// red (top left), green (top right), blue (bottom left) and white (bottom right), so every mirroring
// and quarter turn shows; and "solid", all yellow. As tiles they are also called "Tiles/0" and
// "Tiles/1". "pin" is the yellow square anchored at the middle of its bottom edge.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/render/renderer.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/sprites/sprite_library.h"
#include "platform/engine/view/view_context.h"

namespace engine {

class ViewTest : public testing::Test {
  protected:
    static constexpr int kPixelsPerTile = 8;

    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_VIDEO)) << SDL_GetError();
        renderer = std::make_unique<Renderer>(nullptr);
        sprites.Add(MakeAtlas());
        view = std::make_unique<ViewContext>(sprites, renderer->Camera());
        scene = std::make_unique<Scene>("ViewTest");
    }
    void TearDown() override {
        scene.reset();
        sprites = SpriteLibrary();
        renderer.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    /// Draws the scene into a fresh frame and presents it.
    void Paint() {
        renderer->BeginFrame();
        scene->Draw(renderer->Queue());
        renderer->EndFrame();
    }

    /// Draws the scene into a fresh frame without presenting it, for looking at the items.
    DrawQueue& Queue() {
        renderer->BeginFrame();
        scene->Draw(renderer->Queue());
        return renderer->Queue();
    }

    SDL_Color PixelAt(Vec2 screen) const {
        SDL_Surface* surface = renderer->OffscreenSurface();
        const auto* row =
            static_cast<const Uint8*>(surface->pixels) + static_cast<int>(screen.y) * surface->pitch;
        const Uint32 value = reinterpret_cast<const Uint32*>(row)[static_cast<int>(screen.x)];
        SDL_Color color;
        SDL_GetRGBA(value, surface->format, &color.r, &color.g, &color.b, &color.a);
        return color;
    }

    /// One letter for a colour of the test atlas: R, G, B, W, Y, or '.' for anything else.
    char Letter(SDL_Color c) const {
        auto near = [](Uint8 value, Uint8 wanted) { return std::abs(int(value) - int(wanted)) < 40; };
        if (near(c.r, 255) && near(c.g, 255) && near(c.b, 255)) {
            return 'W';
        }
        if (near(c.r, 255) && near(c.g, 255) && near(c.b, 0)) {
            return 'Y';
        }
        if (near(c.r, 255) && near(c.g, 0) && near(c.b, 0)) {
            return 'R';
        }
        if (near(c.r, 0) && near(c.g, 255) && near(c.b, 0)) {
            return 'G';
        }
        if (near(c.r, 0) && near(c.g, 0) && near(c.b, 255)) {
            return 'B';
        }
        return '.';
    }

    /// The colours of the four quarters of the one-tile square centred on `world` as shown on screen:
    /// top left, top right, bottom left, bottom right. "RGBW" is the quad sprite as drawn upright.
    std::string QuartersAt(Vec2 world) const {
        const Vec2 centre = renderer->Camera().WorldToScreen(world);
        const float quarter = renderer->Camera().PixelsPerUnit() * 0.25f;
        std::string letters;
        for (Vec2 offset : {Vec2{-quarter, -quarter}, Vec2{quarter, -quarter}, Vec2{-quarter, quarter},
                            Vec2{quarter, quarter}}) {
            letters += Letter(PixelAt(centre + offset));
        }
        return letters;
    }

    std::unique_ptr<Renderer> renderer;
    SpriteLibrary sprites;
    std::unique_ptr<ViewContext> view;
    std::unique_ptr<Scene> scene;

  private:
    SpriteAtlas MakeAtlas() const {
        const int tile = kPixelsPerTile;
        const int half = tile / 2;
        SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 2 * tile, tile, 32, SDL_PIXELFORMAT_RGBA32);
        auto fill = [&](int x, int y, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
            const SDL_Rect rect{x, y, w, h};
            SDL_FillRect(page, &rect, SDL_MapRGBA(page->format, r, g, b, 255));
        };
        fill(0, 0, half, half, 255, 0, 0);
        fill(half, 0, half, half, 0, 255, 0);
        fill(0, half, half, half, 0, 0, 255);
        fill(half, half, half, half, 255, 255, 255);
        fill(tile, 0, tile, tile, 255, 255, 0);
        TexturePtr texture(SDL_CreateTextureFromSurface(renderer->Native(), page));
        SDL_FreeSurface(page);
        // Nearest-pixel sampling keeps the quarters' colours exact up to their edges.
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
        return SpriteAtlas("Test", std::move(texture),
                           {Sprite{"quad", {0, 0, tile, tile}, std::nullopt},
                            Sprite{"solid", {tile, 0, tile, tile}, std::nullopt},
                            Sprite{"Tiles/0", {0, 0, tile, tile}, std::nullopt},
                            Sprite{"Tiles/1", {tile, 0, tile, tile}, std::nullopt},
                            Sprite{"pin", {tile, 0, tile, tile}, SDL_FPoint{0.5f, 1.0f}}},
                           kPixelsPerTile);
    }
};

}  // namespace engine
