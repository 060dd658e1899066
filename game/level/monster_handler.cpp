/*
 * Turns the first tile of a map cell into a monster or boss. The constructor fills a table from
 * tile types to skins; SkinOf reads it without making anything, and Handle goes through the same
 * lookup before it asks the level's monster manager for the actor.
 */
#include "game/level/monster_handler.h"

#include "game/level/level_manager.h"
#include "game/level/monster_manager.h"
#include "game/level/parse_utils.h"

namespace game {

// No row gives Skin7. Boss rows pair by kind, not by number: Boss_Lava gives BossFire (16) and
// Boss_Galaxy gives BossGalaxy (15).
MonsterHandler::MonsterHandler()
    : _tileToSkin{
          {TileType::Monster_MushRoom, MonsterSkin::Skin0},
          {TileType::Monster_Bee, MonsterSkin::Skin1},
          {TileType::Monster_GreenJelly, MonsterSkin::Skin2},
          {TileType::Monster_Coin, MonsterSkin::Skin3},
          {TileType::Monster_Pacman, MonsterSkin::Skin4},
          {TileType::Monster_Bat, MonsterSkin::Skin5},
          {TileType::Monster_YellowFire, MonsterSkin::Skin6},
          // 187 makes a bat, not the bomb monster: that is what levels drawn with it play.
          {TileType::Monster_Bomb, MonsterSkin::Skin5},
          {TileType::Monster_Snow, MonsterSkin::Skin8},
          {TileType::Monster_BlueFire, MonsterSkin::Skin9},
          {TileType::Monster_Penguin, MonsterSkin::Skin10},
          {TileType::Monster_Robot, MonsterSkin::Skin11},
          {TileType::Monster_OrangeJelly, MonsterSkin::Skin12},
          {TileType::Monster_Squid, MonsterSkin::Skin13},
          {TileType::Boss_Forest, MonsterSkin::BossForest},
          {TileType::Boss_Lava, MonsterSkin::BossFire},
          {TileType::Boss_Ice, MonsterSkin::BossIce},
          {TileType::Boss_Galaxy, MonsterSkin::BossGalaxy},
      } {}

std::optional<MonsterSkin> MonsterHandler::SkinOf(TileType tile) const {
    const auto found = _tileToSkin.find(tile);
    if (found == _tileToSkin.end()) {
        return std::nullopt;
    }
    return found->second;
}

TileDataList MonsterHandler::Handle(ILevelManager& manager, const GridInfo& info,
                                    const TileDataList& tileData) {
    // Calling front() on an empty list is undefined, so this test must come first.
    if (tileData.empty()) {
        return tileData;
    }
    // Only the front tile picks the skin; an id without a table row makes no monster, whatever
    // follows it in the list.
    const std::optional<MonsterSkin> skin = SkinOf(static_cast<TileType>(tileData.front()->TileId()));
    if (!skin) {
        return tileData;
    }
    manager.MonsterManager().CreateMonster(
        *skin, engine::Vec2{static_cast<float>(info.X), static_cast<float>(info.Y)});
    return tileData;
}

}  // namespace game
