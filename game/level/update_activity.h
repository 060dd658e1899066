// The simulation stage that runs every registered entity's update callbacks.
#pragma once

#include "game/level/activity.h"

namespace game {

class IEntityManager;

class UpdateActivity : public IActivity {
  public:
    explicit UpdateActivity(IEntityManager& entityManager);

    /// Walks the update components from the last to the first, running each one's update callbacks;
    /// those with nothing to do each step (UpdatesEachStep false) are passed over.
    /// Components added during the walk first run in the next step; removals wait until it ends.
    void ProcessUpdate(float delta) override;

  private:
    IEntityManager& _entityManager;
};

}  // namespace game
