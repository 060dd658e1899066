// One picture inside an atlas page, and how a draw call may change it.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>

namespace engine {

struct Sprite {
    std::string name;                 ///< name within its atlas, e.g. "Hero/idle_down_0"
    SDL_Rect source{};                ///< pixels of the atlas page
    std::optional<SDL_FPoint> pivot;  ///< anchor as fractions of the size from the top-left, when authored
};

/// How DrawSprite changes a sprite on its way to the screen.
struct SpriteDrawOptions {
    SDL_Color tint{255, 255, 255, 255};  ///< multiplies the sprite's colour and opacity
    float scale = 1.0f;                  ///< grows or shrinks the destination about the anchor
    bool flipX = false;                  ///< mirrors left-right about the anchor
    bool flipY = false;                  ///< mirrors top-bottom about the anchor
    double angle = 0.0;                  ///< degrees clockwise about the anchor
};

}  // namespace engine
