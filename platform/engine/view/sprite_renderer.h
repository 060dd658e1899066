// Draws one sprite, by name, at its node: at the node's world position and depth, scaled by the
// node's world scale (a negative scale mirrors), tinted by its own tint times the node's world tint.
// World sprites go to the World layer in world units; a screen-space node (a widget whose position is
// in logical pixels) draws on the UI layer instead.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/render/draw_queue.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/view/sprite_lookup.h"
#include "platform/engine/view/view_context.h"

namespace engine {

class SpriteRenderer : public Behaviour {
  public:
    /// Draws `spriteName` ("Atlas/name" or a name unique across the atlases); an empty name draws
    /// nothing. A name no atlas has is reported to the log once and draws nothing.
    SpriteRenderer(Node& node, const ViewContext& view, std::string spriteName = {});

    const std::string& SpriteName() const { return _spriteName; }
    void SetSpriteName(std::string spriteName) { _spriteName = std::move(spriteName); }

    /// World (the default) or Ui / Overlay for nodes placed in logical pixels.
    DrawLayer Layer() const { return _layer; }
    void SetLayer(DrawLayer layer) { _layer = layer; }
    /// Multiplied with the node's world tint.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    /// Mirrors the picture left-right (or top-bottom) about its anchor, on top of the node's scale.
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    void Draw(DrawQueue& queue) override;

  private:
    ViewContext _view;
    std::string _spriteName;
    DrawLayer _layer = DrawLayer::World;
    Color _tint = Color::White();
    bool _flipX = false;
    bool _flipY = false;
    SpriteLookup _lookup;
};

}  // namespace engine
