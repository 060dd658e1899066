/*
 * Runs a list of behaviours one after another, so a later one finds the monster where an earlier
 * one has put it.
 */
#include "game/actors/monsters/composite_strategy.h"

namespace game {

CompositeStrategy::CompositeStrategy(std::vector<std::shared_ptr<IBehaviorStrategy>> items)
    : _items(std::move(items)) {}

void CompositeStrategy::Process(IMonster& monster, float delta) {
    for (const std::shared_ptr<IBehaviorStrategy>& item : _items) {
        if (item != nullptr) {
            item->Process(monster, delta);
        }
    }
}

}  // namespace game
