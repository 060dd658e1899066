// A monster manager for tests of the level world: the null manager's plain configurations (the
// skin and 1 health, no behaviour), but it does put the monsters and bosses a map asks for on the
// level, so tests can see what a map makes.
#pragma once

#include "game/actors/bosses/boss.h"
#include "game/actors/monsters/monster.h"
#include "game/level/level_manager.h"
#include "game/level/monster_skin.h"
#include "game/level/null_managers.h"
#include "game/level/parse_utils.h"

namespace game::leveltest {

class PlainMonsterManager : public NullMonsterManager {
  public:
    explicit PlainMonsterManager(ILevelManager& level) : _level(level) {}

    Entity* CreateMonster(MonsterSkin skin, engine::Vec2 cell) override {
        if (MonsterSkinExtensions::IsBoss(skin)) {
            return &ParseUtils::CreateEntity<Boss>(_level, [&](Boss& boss) {
                boss.SetConfig(CreateConfig(skin));
                boss.Model().SetPosition(cell);
            });
        }
        return &ParseUtils::CreateEntity<Monster>(_level, [&](Monster& monster) {
            monster.SetConfig(CreateConfig(skin));
            monster.SetPosition(cell);
        });
    }

  private:
    ILevelManager& _level;
};

}  // namespace game::leveltest
