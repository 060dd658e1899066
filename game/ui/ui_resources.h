// What every screen's UI draws and reads with, made once for the whole run on a persistent node: the
// text renderer with the game's fonts, the UI sprite atlas when it was built, and the app's input and
// tween runner. Screens ask it for a UiContext when they make their canvas.
#pragma once

#include <memory>

#include "platform/engine/app/app.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/sprites/sprite_library.h"
#include "platform/engine/text/text_renderer.h"
#include "platform/engine/ui/ui_context.h"

namespace game {

class UiResources : public engine::Behaviour {
  public:
    /// The run's resources, made on the first call.
    static UiResources& Install(engine::App& app);

    UiResources(engine::Node& node, engine::App& app);

    engine::App& GetApp() const { return _app; }
    engine::UiContext Context() const;

  private:
    engine::App& _app;
    std::unique_ptr<engine::TextRenderer> _text;
    engine::SpriteLibrary _sprites;
};

}  // namespace game
