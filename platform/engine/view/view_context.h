// What the view behaviours draw with: the sprite atlases, the world camera that maps the world onto
// the screen when the frame is painted, and the text renderer when the game has one.
//
// It only refers to them: whoever makes it keeps all three alive for as long as a behaviour made
// with it, or a frame it queued, may still use them (queued frames are repainted for screenshots).
#pragma once

#include "platform/engine/render/world_camera.h"
#include "platform/engine/sprites/sprite_library.h"
#include "platform/engine/text/text_renderer.h"

namespace engine {

class ViewContext {
  public:
    /// `text` may be null when nothing draws text.
    ViewContext(const SpriteLibrary& sprites, const WorldCamera& camera, TextRenderer* text = nullptr)
        : _sprites(&sprites), _camera(&camera), _text(text) {}

    const SpriteLibrary& Sprites() const { return *_sprites; }
    /// Read when the frame is painted, so a camera moved after the draw pass still lines up.
    const WorldCamera& Camera() const { return *_camera; }
    /// Null when there is no text renderer.
    TextRenderer* Text() const { return _text; }

  private:
    const SpriteLibrary* _sprites;
    const WorldCamera* _camera;
    TextRenderer* _text;
};

}  // namespace engine
