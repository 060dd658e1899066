// Cost of drawing text and sprites with a software renderer: a cached label should cost
// about as much as a sprite, far less than composing the text afresh.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "platform/engine/sprites/sprite_library.h"
#include "platform/engine/text/text_renderer.h"

namespace {

struct Canvas {
    Canvas() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    // The software renderer draws into the surface's pixels, so it has to go before the surface is
    // freed.
    ~Canvas() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

engine::TextStyle Label() {
    engine::TextStyle style;
    style.font = "Fonts/LeagueSpartan-Bold";
    style.size = 36;
    style.outline = {3, {0, 0, 0, 255}};
    style.shadow = engine::TextShadow{};
    return style;
}

// Text and style are the same in every pass, so only the first draw has to compose the label.
// Building the style with Label() is part of the measured time.
void DrawCachedLabel(benchmark::State& state) {
    Canvas canvas;
    // Declared after the canvas and therefore destroyed before it, while the SDL renderer still
    // exists.
    engine::TextRenderer text(canvas.renderer, BOOMGRID_ASSET_DIR);
    for (auto _ : state) {
        text.Draw("LEVEL 7", Label(), {100, 100, 0, 0});
    }
}
BENCHMARK(DrawCachedLabel);

void DrawChangingLabel(benchmark::State& state) {
    Canvas canvas;
    engine::TextRenderer text(canvas.renderer, BOOMGRID_ASSET_DIR, 16);
    int score = 0;
    for (auto _ : state) {
        // The rising score gives a new string in every pass, so no draw can reuse an earlier text.
        // Building that string is timed as well.
        text.Draw("Score " + std::to_string(score++), Label(), {100, 100, 0, 0});
    }
}
BENCHMARK(DrawChangingLabel);

// The atlases are loaded before the timed loop, so only the lookup by name and the draw are
// measured. The angle makes this a rotated draw and not a straight copy.
void DrawSprite(benchmark::State& state) {
    Canvas canvas;
    engine::SpriteLibrary sprites;
    sprites.LoadFolder(canvas.renderer, std::filesystem::path(BOOMGRID_ASSET_DIR) / "Atlases");
    for (auto _ : state) {
        sprites.Draw(canvas.renderer, "Sample/bomb", {200, 200, 64, 64}, {.angle = 15.0});
    }
}
BENCHMARK(DrawSprite);

}  // namespace

BENCHMARK_MAIN();
