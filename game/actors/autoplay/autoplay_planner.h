// The autoplay bot's thinking, kept apart from the level so it can be tested on a few lines of
// grid: given a picture of the level (what stands on each cell, the bombs with their fuses, the
// flames, the monsters and the hero), it says which neighbouring cell the hero should walk to and
// whether to plant a bomb first.
//
// Safety comes first. Every bomb's blast line is known in advance, with the moment it goes off
// (chains included: a bomb caught in another's blast goes off with it), so each cell carries the
// windows of time in which it burns. A walk is planned breadth-first, one tile at a time, and a
// tile is only entered if it does not burn while the hero passes through it; a bomb is only planted
// when such a walk leads from it to a cell that never burns.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/level/vec2_int.h"
#include "platform/engine/render/geometry.h"

namespace game {

/// What the bot knows of the level at one moment.
struct AutoplayWorld {
    enum class Cell : uint8_t {
        Free,
        /// Stops the hero and flames (hard blocks, boss walls).
        Wall,
        /// Stops the hero; a flame destroys it and stops there.
        Soft,
        /// Stops the hero (except the one it stands on); flames run through it and set it off.
        Bomb,
        /// A dropped booster: walkable, a flame burns it and stops there.
        Booster,
        /// The exit, open or still closed: walkable, flames run over it.
        ExitOpen,
        ExitClosed,
    };
    struct BombInfo {
        Vec2Int Cell;
        int32_t FireLength = 1;
        /// Seconds until its own fuse ends.
        float FuseLeft = 0.0f;
    };

    int32_t Width = 0;
    int32_t Height = 0;
    /// Row by row from y = 0; cells outside the map count as walls.
    std::vector<Cell> Cells;
    std::vector<BombInfo> Bombs;
    /// Cells burning now, with the seconds their flame has left.
    struct FlameInfo {
        Vec2Int Cell;
        float TimeLeft = 0.0f;
    };
    std::vector<FlameInfo> Flames;
    struct MonsterInfo {
        /// Grid position.
        engine::Vec2 Position;
        /// Tiles per second.
        float Speed = 1.5f;
    };
    /// The monsters (and bosses).
    std::vector<MonsterInfo> Monsters;
    Vec2Int Hero;
    /// The length a bomb planted now would have.
    int32_t FireLength = 1;
    /// Whether a bomb can be planted now.
    bool CanPlant = false;
    /// Seconds the hero takes to cross one tile.
    float SecondsPerTile = 0.25f;
    /// Seconds of a fresh bomb's fuse.
    float FuseSeconds = 2.0f;
    /// Seconds a flame burns.
    float FlameSeconds = 0.5f;

    Cell At(Vec2Int cell) const;
    void Set(Vec2Int cell, Cell value);
    bool Contains(Vec2Int cell) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x < Width && cell.y < Height;
    }
};

/// What the bot does next.
struct AutoplayDecision {
    enum class Goal : uint8_t {
        /// Nothing worth doing is reachable: stand still.
        Wait,
        /// The hero's cell will burn: get to one that will not.
        Flee,
        Exit,
        Booster,
        /// Plant here and walk away.
        Bomb,
        /// Walk to a cell from which a bomb hits a block or a monster.
        Approach,
    };
    Goal Aim = Goal::Wait;
    /// The neighbouring cell to walk to; nothing: stay.
    std::optional<Vec2Int> Next;
    /// Plant before walking.
    bool Plant = false;
};

class AutoplayPlanner {
  public:
    /// Extra seconds kept clear on each side of a burning window.
    static constexpr float kSafetyMargin = 0.2f;
    /// Tiles beyond a blast line's end within which a monster is worth a bomb.
    static constexpr int32_t kMonsterReach = 2;
    /// Seconds of a monster's walk the bot keeps out of: the cells it can reach in that time count
    /// as near it (at least its neighbours).
    static constexpr float kMonsterLookAhead = 0.25f;

    /// The next move for `world`. Deterministic: the same world always gives the same decision.
    static AutoplayDecision Decide(const AutoplayWorld& world);

    /// For every cell (row by row), the windows [begin, end] of seconds from now in which it burns.
    struct Window {
        float Begin;
        float End;
    };
    using DangerMap = std::vector<std::vector<Window>>;
    static DangerMap ComputeDanger(const AutoplayWorld& world);
    /// The cells a bomb at `cell` with `length` burns, centre first.
    static std::vector<Vec2Int> BlastCells(const AutoplayWorld& world, Vec2Int cell, int32_t length);
};

}  // namespace game
