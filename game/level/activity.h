// One stage of a simulation step (moving the hero, updating the entities). The entity manager runs
// its activities in the order they were added, once per step.
#pragma once

namespace game {

class IActivity {
  public:
    virtual ~IActivity() = default;

    /// Runs this stage for a step of `delta` seconds.
    virtual void ProcessUpdate(float delta) = 0;
};

}  // namespace game
