// The level authors' check of a whole level (`boomgrid --check-level FILE`): the map check of its
// map, and then the traps that only show in a level as a whole, where the configuration and the map
// meet. A level with such a trap still loads and plays as it always did; the check only warns.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "game/level/level_config.h"
#include "game/level/tile_map.h"

namespace game {

/// The warnings for a level made of `config` and `map`, in this order: no hero start or several; a
/// level without a boss that has no exit, or a boss level that has one (its exit opens once the
/// monsters are dead, boss or no boss); a boss that no boss walls keep in; a boss the
/// configuration names that the map does not draw (bosses are made from the map alone); monsters
/// that cannot reach the hero's start.
///
/// Reaching is a flood fill from the hero's start over the cells a monster may enter during the
/// level: free cells, and soft blocks, since bombs open them. Hard blocks, statues, bridges and
/// stairs stop every monster. With soft blocks counted open and no bomb on the map at the start,
/// what the monster kinds pass through or eat makes no difference here, so one fill serves them
/// all. The fill runs one cell beyond the map's edge, where the map manager holds nothing either.
/// The configuration's monsters land on random free cells (x and y from 2), so those are warned
/// about when some free cell cannot reach the hero. Bosses ignore blocks and stop only at boss
/// walls; they are checked for a way off the map instead.
std::vector<std::string> LevelWarnings(const LevelConfig& config, const ITileMap& map);

/// Reads the level configuration `file` and the map it names (see LevelConfig::MapFileBeside),
/// prints what the map check prints for the map and then the level's warnings. Returns 0 when both
/// files are readable, whatever the warnings, and 1, after a line starting "error: ", when either
/// cannot be read.
int CheckLevel(const std::filesystem::path& file, std::ostream& out);

}  // namespace game
