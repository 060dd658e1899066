// The menu screen, loaded as "MenuScene" once start-up has finished.
//
// Stand-in until the real menu is built: it shows the game's name and a play button shape (which
// does nothing yet), so the start-up sequence has a screen to arrive at.
#pragma once

#include <string_view>

#include "platform/engine/render/draw_queue.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/scene/scene.h"

namespace game {

/// The menu screen's main component (stand-in).
class MenuScene : public engine::Behaviour {
  public:
    /// The scene name the menu is registered and loaded under.
    static constexpr std::string_view SceneName = "MenuScene";

    /// Builds the menu into `scene` (the scene manager's build function for "MenuScene").
    static void Build(engine::Scene& scene);

    explicit MenuScene(engine::Node& node) : Behaviour(node) {}

    void Update(float dt) override { _seconds += dt; }
    void Draw(engine::DrawQueue& queue) override;

  private:
    float _seconds = 0.0f;
};

}  // namespace game
