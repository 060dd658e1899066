// Lays out one level from its plan: floor, the hard border and pillar grid, the plan's decorations,
// a safe start for the hero, soft blocks, the hidden exit, drawn monsters and, on boss levels, the
// boss and the boss walls. Any plan that would give a broken level (a decoration off the map, a
// monster without a tile, no room for the exit) stops the build with an error naming the level.
#pragma once

#include "tools/levelgen/built_level.h"
#include "tools/levelgen/level_plan.h"

namespace levelgen {

class LevelBuilder {
  public:
    /// Layer indices of BuiltLevel::Layers.
    static constexpr size_t kBackground = 0;
    static constexpr size_t kBlocks = 1;
    static constexpr size_t kOverlay = 2;
    static constexpr size_t kActors = 3;

    /// Tile ids with a fixed role in every world.
    static constexpr int32_t kHeroStart = 8;
    static constexpr int32_t kExit = 9;
    static constexpr int32_t kStatue = 11;
    static constexpr int32_t kBossWall = 123;

    /// The level laid out from `plan`. Throws std::invalid_argument naming the level when the plan
    /// cannot be built.
    static BuiltLevel Build(const LevelPlan& plan);

    /// The map tile of a monster skin ("MushRoom" gives 180); -1 for a skin no tile draws.
    static int32_t MonsterTile(const std::string& skin);
};

}  // namespace levelgen
