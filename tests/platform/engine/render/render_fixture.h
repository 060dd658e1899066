// Starts SDL's video subsystem with the dummy driver for render tests and makes an off-screen
// renderer, the same one the game uses headless.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/render/renderer.h"

namespace engine {

class RenderTest : public testing::Test {
  protected:
    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_VIDEO)) << SDL_GetError();
        renderer = std::make_unique<Renderer>(nullptr);
    }
    void TearDown() override {
        renderer.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    /// The colour at a logical pixel of the last presented frame.
    SDL_Color PixelAt(int x, int y) const {
        SDL_Surface* surface = renderer->OffscreenSurface();
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        const Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
        SDL_Color color;
        SDL_GetRGBA(value, surface->format, &color.r, &color.g, &color.b, &color.a);
        return color;
    }

    std::unique_ptr<Renderer> renderer;
};

inline bool SameRgb(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

}  // namespace engine
