// The campaign: four worlds of seven levels, the seventh of each a boss level. Monsters come in
// through the skin table a kind or so per level, so a new kind always meets the player among ones
// they already know.
#pragma once

#include <vector>

#include "tools/levelgen/level_plan.h"

namespace levelgen {

/// Levels per world; the last level of every world is its boss level.
inline constexpr int kLevelsPerWorld = 7;

/// Every level plan, in playing order.
std::vector<LevelPlan> Campaign();

}  // namespace levelgen
