// Makes the monster or boss a monster tile stands for, at the cell. One monster per cell: a second
// monster tile in the same cell is not taken and is reported as not handled.
#pragma once

#include <map>
#include <optional>

#include "game/level/monster_skin.h"
#include "game/level/tile_handler.h"
#include "game/level/tile_type.h"

namespace game {

class MonsterHandler final : public ITileHandler {
  public:
    MonsterHandler();

    /// The skin a monster tile stands for, or nothing for any other tile.
    std::optional<MonsterSkin> SkinOf(TileType tile) const;

    /// Has the level's monster manager make the monster (or boss) of the first tile's skin on the
    /// cell. Consumes every tile it is given.
    TileDataList Handle(ILevelManager& manager, const GridInfo& info, const TileDataList& tileData) override;

  private:
    std::map<TileType, MonsterSkin> _tileToSkin;
};

}  // namespace game
