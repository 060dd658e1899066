// What a level start makes of a map, read from the parsing passes' own handler tables without
// making anything: where the hero starts, which cells hold blocks and what those let through, where
// exits hide, which cells are boss walls, and the monsters and bosses drawn on it. Checks that look
// at a level as a whole (the level authors' check) read a map through this.
#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "game/level/monster_handler.h"
#include "game/level/tile_map.h"
#include "game/level/vec2_int.h"

namespace game {

class MapLayout {
  public:
    /// What the map manager records for a block's cells.
    struct Block {
        /// Flames destroy it (a soft block, also one hiding the exit).
        bool destroyable = false;
        /// The hero walks over it (bridges and stairs).
        bool passable = false;
    };

    /// A monster or boss drawn on the map.
    struct PlacedMonster {
        MonsterSkin skin = MonsterSkin::Skin0;
        Vec2Int cell;
    };

    /// Runs the background and the main pass over every cell, rows from y = 0 and x within a row,
    /// as a level start does, and writes down what each handler would make.
    explicit MapLayout(const ITileMap& map);

    int32_t Width() const { return _width; }
    int32_t Height() const { return _height; }

    /// Every hero start, in the order the pass meets them; the hero starts at the last one.
    const std::vector<Vec2Int>& HeroStarts() const { return _heroStarts; }
    /// The cells whose soft block hides an exit.
    const std::vector<Vec2Int>& Exits() const { return _exits; }
    /// Monsters and bosses, in the order the pass meets them.
    const std::vector<PlacedMonster>& Monsters() const { return _monsters; }
    /// The cells marked as boss wall.
    const std::set<Vec2Int>& BossWalls() const { return _bossWalls; }
    /// The block recorded at the cell once the map is parsed (a footprint drawn later replaces
    /// what an earlier one recorded), or nothing for a free cell.
    std::optional<Block> BlockAt(Vec2Int cell) const;

  private:
    /// Records `block` over the footprint that starts at `cell`.
    void AddBlock(Vec2Int cell, Block block, int32_t width, int32_t height);

    int32_t _width = 0;
    int32_t _height = 0;
    std::vector<Vec2Int> _heroStarts;
    std::vector<Vec2Int> _exits;
    std::vector<PlacedMonster> _monsters;
    std::set<Vec2Int> _bossWalls;
    std::map<Vec2Int, Block> _blocks;
};

}  // namespace game
