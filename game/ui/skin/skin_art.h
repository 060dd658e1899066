// What the skin screen draws its portraits with, loaded once for the run on a persistent node: the
// hero and bomb skeletons (every skin lives in them) and the atlases of their parts. The skeletons
// load in every run, so headless runs and tests know the skins; the pictures only when the app has
// a renderer.
#pragma once

#include <memory>

#include "platform/engine/app/app.h"
#include "platform/engine/render/world_camera.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/sprites/sprite_library.h"
#include "platform/engine/view/view_context.h"

namespace engine {
class SkeletonData;
}

namespace game {

class SkinArt : public engine::Behaviour {
  public:
    /// The run's art, made on the first call.
    static SkinArt& Install(engine::App& app);

    SkinArt(engine::Node& node, engine::App& app);

    /// Null when nothing is drawn.
    const engine::ViewContext* View() const { return _view.get(); }
    /// Null when the skeleton could not be read (logged).
    const std::shared_ptr<const engine::SkeletonData>& Hero() const { return _hero; }
    const std::shared_ptr<const engine::SkeletonData>& Bomb() const { return _bomb; }

  private:
    engine::SpriteLibrary _sprites;
    engine::WorldCamera _camera;
    std::unique_ptr<engine::ViewContext> _view;
    std::shared_ptr<const engine::SkeletonData> _hero;
    std::shared_ptr<const engine::SkeletonData> _bomb;
};

}  // namespace game
