// One picture of a dropped booster. A booster holds one per booster type and shows only the one of
// its own type.
#pragma once

#include <string>

#include "platform/engine/scene/behaviour.h"

namespace engine {
class SpriteRenderer;
class ViewContext;
}  // namespace engine

namespace game {

class BoosterRenderer : public engine::Behaviour {
  public:
    /// Draws `sprite` at the node when there is a view.
    BoosterRenderer(engine::Node& node, const engine::ViewContext* view, std::string sprite);

    const std::string& Sprite() const { return _sprite; }
    bool IsVisible() const;
    void SetIsVisible(bool visible);

  private:
    std::string _sprite;
};

}  // namespace game
