// Makes the monster or boss a monster tile stands for, at the cell. One monster per cell: a second
// monster tile in the same cell is not taken and is reported as not handled.
#pragma once

#include <map>
#include <optional>

#include "game/actors/monster_skin.h"
#include "game/level/tile_handler.h"
#include "game/level/tile_type.h"

namespace game {

class MonsterHandler final : public ITileHandler {
  public:
    MonsterHandler();

    /// The skin a monster tile stands for, or nothing for any other tile.
    std::optional<MonsterSkin> SkinOf(TileType tile) const;

    /// For a boss skin, a Boss whose configuration is the monster manager's configuration for the
    /// skin and whose model stands on the cell; otherwise a Monster made the same way. Consumes
    /// every tile it is given.
    TileDataList Handle(ILevelManager& manager, const GridInfo& info, const TileDataList& tileData) override;

  private:
    std::map<TileType, MonsterSkin> _tileToSkin;
};

}  // namespace game
