// The level's backdrop picture ("Backgrounds/forest" and the like), drawn behind the whole map and
// kept filling the screen wherever the camera goes, so the margins the follow camera leaves beside
// a small map show the theme instead of a flat colour.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/render/draw_queue.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/view/sprite_lookup.h"
#include "platform/engine/view/view_context.h"

namespace game {

class LevelBackdrop : public engine::Behaviour {
  public:
    /// Behind everything of the level, the floor tiles included (larger depths are drawn first).
    static constexpr float kDepth = 10000.0f;

    /// Draws `spriteName`; an empty name draws nothing, a name no atlas has is logged once.
    LevelBackdrop(engine::Node& node, const engine::ViewContext& view, std::string spriteName);

    void SetSpriteName(std::string spriteName) { _spriteName = std::move(spriteName); }

    void Draw(engine::DrawQueue& queue) override;

  private:
    engine::ViewContext _view;
    std::string _spriteName;
    engine::SpriteLookup _lookup;
    // What the queued item paints with.
    struct Cover {
        engine::ViewContext view;
        engine::SpriteRef picture;
        float width;
        float height;
    };
    std::shared_ptr<const Cover> _cover;
};

}  // namespace game
