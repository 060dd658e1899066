// What a level map means for play, cell by cell: where the hard and soft blocks are, which cells
// only the hero can cross (bridges and stairs), where the hero starts and the monsters stand. The
// campaign tests ask it whether a map is closed, connected and fair at the start.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

#include "game/level/tile_map.h"
#include "game/level/tile_type.h"

namespace game::contenttest {

struct Cell {
    int32_t x = 0;
    int32_t y = 0;

    bool operator==(const Cell&) const = default;
};

/// What stands on a cell, as far as walking and flames care.
enum class Ground {
    Free,      ///< nothing: everyone walks here, flames pass
    Soft,      ///< a soft block: flames break it, then it is free
    Hard,      ///< a hard block, statue or the map's outside
    Passable,  ///< a bridge or stairs: the hero crosses, monsters and flames do not
};

/// Names the ground in test failure messages.
void PrintTo(Ground ground, std::ostream* out);

class LevelLayout {
  public:
    /// Reads every cell of the map once.
    explicit LevelLayout(const TileMap& map);

    int32_t Width() const { return _width; }
    int32_t Height() const { return _height; }

    /// What stands on (x, y); Hard outside the map.
    Ground At(Cell cell) const;
    /// True when the cell holds a tile with this id in some layer.
    bool Has(Cell cell, TileType id) const;
    /// Every cell holding the id, rows from y = 0, x ascending.
    std::vector<Cell> Find(TileType id) const;
    /// Every cell holding a monster tile (bosses not included).
    std::vector<Cell> Monsters() const;
    /// Every cell holding a boss tile.
    std::vector<Cell> Bosses() const;
    /// True for the outermost ring of cells.
    bool OnBorder(Cell cell) const;

    /// Steps from `from` to every cell, walking only on ground `walkable` accepts (`from` itself
    /// always counts); -1 for cells that cannot be reached.
    std::vector<int32_t> Distances(Cell from, const std::function<bool(Ground)>& walkable) const;
    /// Index of a cell in the lists Distances returns.
    size_t Index(Cell cell) const { return static_cast<size_t>(cell.y) * _width + cell.x; }

    /// The cells a bomb at `bomb` sets alight when its flames run until the first block in each
    /// direction, however long they are; the bomb's own cell included.
    std::vector<Cell> FlameCells(Cell bomb) const;

  private:
    int32_t _width = 0;
    int32_t _height = 0;
    std::vector<Ground> _ground;
    std::vector<std::vector<int32_t>> _ids;
};

/// The Manhattan distance between two cells.
int32_t Distance(Cell a, Cell b);

}  // namespace game::contenttest
