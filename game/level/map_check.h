// The level authors' map check (`boomgrid --check-map FILE`): reads any Tiled map the way the game
// does and reports what the game will make of it, without starting a level.
#pragma once

#include <filesystem>
#include <ostream>

namespace game {

/// Prints the map's size, tilesets, layers (and which of them the game reads) and how often each
/// tile id occurs, then runs the game's two map checks (ids drawn twice in one cell; tiles that no
/// handler takes, found by a dry run of the handler tables that makes no entities) and prints
/// their messages as warnings. Returns 0 for a readable orthogonal map, whatever the warnings,
/// and 1, after a line starting "error: ", for a file that cannot be read or is not supported.
int CheckMap(const std::filesystem::path& file, std::ostream& out);

}  // namespace game
