/*
 * Answers whether a victim is new to the bomb by whether its address could be inserted into a set.
 */
#include "game/actors/bomb.h"

namespace game {

bool Bomb::Damage(const Entity& entity) {
    return _damagedEntities.insert(&entity).second;
}

}  // namespace game
