// Several behaviours at once (chase and spawn, a boss's moves and attacks): each step runs every
// strategy in list order with the same monster and step.
#pragma once

#include <memory>
#include <vector>

#include "game/actors/monsters/behavior_strategy.h"

namespace game {

class CompositeStrategy : public IBehaviorStrategy {
  public:
    /// Null entries are skipped.
    explicit CompositeStrategy(std::vector<std::shared_ptr<IBehaviorStrategy>> items);

    void Process(IMonster& monster, float delta) override;

    const std::vector<std::shared_ptr<IBehaviorStrategy>>& Items() const { return _items; }

  private:
    std::vector<std::shared_ptr<IBehaviorStrategy>> _items;
};

}  // namespace game
