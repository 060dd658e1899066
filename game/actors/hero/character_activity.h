// The simulation stage that moves the hero: runs the controller, then moves the hero along its
// direction at the speed of its speed level, then lets the camera follow. A hero with a physics body
// is moved by velocity (HeroMovement): it first takes the place the last physics step left its
// body. It runs before the entities' update callbacks in every step.
#pragma once

#include <memory>

#include "game/level/activity.h"

namespace game {

class ICamera;
class IController;
class ILevelManager;

class CharacterActivity : public IActivity {
  public:
    /// Directions shorter than this (squared) count as standing still.
    static constexpr float kStillSquaredLength = 1e-10f;

    /// std::invalid_argument "controller" / "camera" when either is null.
    CharacterActivity(ILevelManager& levelManager, std::shared_ptr<IController> controller,
                      std::shared_ptr<ICamera> camera);

    /// Nothing while the hero is stunned or there is no hero.
    void ProcessUpdate(float delta) override;

  private:
    ILevelManager& _levelManager;
    std::shared_ptr<IController> _controller;
    std::shared_ptr<ICamera> _camera;
};

}  // namespace game
