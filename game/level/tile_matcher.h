// Says whether a tile id belongs to a group of ids (the soft blocks, the hard blocks, one monster
// kind...). Filters combine matchers to pick the tiles a handler takes from a cell.
#pragma once

#include <initializer_list>
#include <set>
#include <vector>

#include "game/level/tile_type.h"

namespace game {

class ITileMatcher {
  public:
    virtual ~ITileMatcher() = default;

    /// True when the tile belongs to the group.
    virtual bool Match(TileType tile) const = 0;
};

class TileMatcher final : public ITileMatcher {
  public:
    /// A matcher of exactly these ids.
    TileMatcher(std::initializer_list<TileType> tiles);
    explicit TileMatcher(const std::vector<TileType>& tiles);

    bool Match(TileType tile) const override;

  private:
    std::set<TileType> _tiles;
};

}  // namespace game
