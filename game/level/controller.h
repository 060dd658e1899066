// Turns the player's input into the hero's actions (facing, bombs, shield, pass-through uses)
// once per simulation step, before the hero is moved.
#pragma once

namespace game {

class ICharacterManager;

class IController {
  public:
    virtual ~IController() = default;

    /// While false, Process does nothing.
    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool enabled) = 0;
    /// Reads input and acts on the hero through `characterManager` for a step of `delta` seconds.
    virtual void Process(ICharacterManager& characterManager, float delta) = 0;
};

}  // namespace game
