// A monster manager for tests of the level world: the null manager's plain configurations (the
// skin and 1 health, no behaviour), but it does put the monsters and bosses a map asks for on the
// level, so tests can see what a map makes.
#pragma once

#include "game/actors/monsters/default_monster_manager.h"
#include "game/level/level_manager.h"
#include "game/level/monster_skin.h"
#include "game/level/null_managers.h"

namespace game::leveltest {

class PlainMonsterManager : public NullMonsterManager {
  public:
    explicit PlainMonsterManager(ILevelManager& level) : _level(level) {}

    Entity* CreateMonster(MonsterSkin skin, engine::Vec2 cell) override {
        return &DefaultMonsterManager::PlaceMonster(_level, CreateConfig(skin), cell);
    }

  private:
    ILevelManager& _level;
};

}  // namespace game::leveltest
