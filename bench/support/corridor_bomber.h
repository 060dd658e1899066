// The scripted hero of the level benchmarks: it walks the corridor of row 1 end to end and back
// (x from 1.5 to 28.5) and plants a bomb every `plantEvery` steps, and a camera that stays put.
#pragma once

#include "game/level/camera.h"
#include "game/level/character_manager.h"
#include "game/level/controller.h"

namespace bench {

class CorridorBomber : public game::IController {
  public:
    bool IsEnabled() const override { return true; }
    void SetIsEnabled(bool) override {}
    void Process(game::ICharacterManager& manager, float) override {
        const float x = manager.Position().x;
        if (x > 28.5f) {
            _direction = -1.0f;
        } else if (x < 1.5f) {
            _direction = 1.0f;
        }
        manager.SetDirection({_direction, 0.0f});
        if (++_steps % plantEvery == 0) {
            manager.Plant();
        }
    }

    /// 25 steps of 0.02 s: a bomb every half second.
    long plantEvery = 25;

  private:
    float _direction = 1.0f;
    long _steps = 0;
};

class StillCamera : public game::ICamera {
  public:
    void Process(game::Entity&, float) override {}
};

}  // namespace bench
