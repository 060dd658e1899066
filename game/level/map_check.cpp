/*
 * Prints a report on a map file and then the warnings a level start would raise for it. The
 * authored map is described first, then cut down to the game's TileMap, whose tiles are counted. A
 * TileManager made from that map goes through the handler tables, each taking its tiles away, and
 * what is left at the end has no handler. Messages from all stages gather in one list, printed
 * last.
 */
#include "game/level/map_check.h"

#include <fmt/format.h>

#include <exception>
#include <map>
#include <string>
#include <vector>

#include "game/level/post_validate_tile_parser.h"
#include "game/level/pre_validate_tile_parser.h"
#include "game/level/single_tile_handler.h"
#include "game/level/tile_manager.h"
#include "game/level/tile_map.h"
#include "platform/engine/tilemap/tiled_map_loader.h"

namespace game {

namespace {

// Only a count of exactly 1 takes the singular, so 0 gives "0 tiles".
std::string Plural(size_t count, const char* one, const char* many) {
    return fmt::format("{} {}", count, count == 1 ? one : many);
}

std::string Join(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

/// What the game does with a layer, in the words of the map reader's rules.
std::string LayerVerdict(const std::vector<std::string>& tilesets) {
    if (tilesets.empty()) {
        return "no tiles, not read";
    }
    // Comes before the name tests, so a layer mixing a readable tileset with another is skipped
    // whole. The empty case above has to come first, as front() needs an element.
    if (tilesets.size() > 1) {
        return "mixes tilesets, skipped";
    }
    if (tilesets.front() == TileMap::kTileset) {
        return "read";
    }
    if (tilesets.front() == TileMap::kTeleportTileset) {
        return fmt::format("read, ids + {}", TileMap::kTeleportTilesetOffset);
    }
    if (tilesets.front() == TileMap::kScoreTileset) {
        return "score layer, ignored";
    }
    return "unknown tileset, skipped";
}

/// Takes from every cell what one handler table would take, as a level start would, without
/// making anything.
void DryRun(const SingleTileHandler& handler, ITileManager& tiles) {
    for (int32_t y = 0; y < tiles.Height(); ++y) {
        for (int32_t x = 0; x < tiles.Width(); ++x) {
            // Clears just the claimed tiles, leaving the rest of the cell for the next table or
            // the final check.
            for (const TileDataPtr& tile : handler.Claim(tiles.GetTileData(x, y))) {
                tiles.ClearTileData(x, y, *tile);
            }
        }
    }
}

// Errors are left to CheckMap. The file is loaded before anything is printed, so a load failure
// gives the error line alone; a later failure follows the lines already written.
void Report(const std::filesystem::path& file, std::ostream& out) {
    const engine::TiledMap authored = engine::TiledMapLoader::Load(file);
    out << "Map: " << file.string() << "\n";
    out << fmt::format("Size: {} x {} cells of {} x {} pixels\n", authored.Width(), authored.Height(),
                       authored.TileWidth(), authored.TileHeight());
    out << "Tilesets:\n";
    for (const engine::TiledTileset& tileset : authored.Tilesets()) {
        out << fmt::format("  {} (first gid {}, {})\n", tileset.Name, tileset.FirstGid,
                           Plural(static_cast<size_t>(tileset.TileCount), "tile", "tiles"));
    }
    out << "Layers:\n";
    for (const engine::TileLayer& layer : authored.Layers()) {
        const std::vector<std::string> tilesets = layer.UsedTilesets();
        // A layer using two tilesets reads like "Name: 3 tiles from a, b - mixes tilesets,
        // skipped".
        out << fmt::format("  {}: {}{}{} - {}\n", layer.Name(),
                           Plural(layer.NonEmptyCells().size(), "tile", "tiles"),
                           tilesets.empty() ? "" : " from ", Join(tilesets), LayerVerdict(tilesets));
    }

    std::vector<std::string> warnings;
    // Shared by the TileMap constructor and both validators, so the warnings stand in the order in
    // which those stages ran.
    const AuthoringErrorSink collect = [&warnings](const std::string& message) {
        warnings.push_back(message);
    };
    const TileMap map(authored, file.string(), collect);
    out << fmt::format("Level: {} x {} cells, starting at layer cell ({}, {})\n", map.Width(), map.Height(),
                       map.MinX(), map.MinY());

    // An ordered map, so the ids print in ascending order.
    std::map<int32_t, size_t> counts;
    for (int32_t y = 0; y < map.Height(); ++y) {
        for (int32_t x = 0; x < map.Width(); ++x) {
            for (const TileDataPtr& tile : map.GetTileData(x, y)) {
                ++counts[tile->TileId()];
            }
        }
    }
    out << "Tile counts:\n";
    for (const auto& [id, count] : counts) {
        out << fmt::format("  {:>4} {}: {}\n", id, TileTypeName(static_cast<TileType>(id)), count);
    }

    // The same passes a level start runs, in the same order, with the entity-making handlers
    // replaced by a dry run of their tables.
    TileManager tiles(map);
    // Has to see the cells untouched: the dry runs clear tiles, and a doubled id could be gone by
    // then.
    PreValidateTileParser(collect).Validate(tiles);
    // The background table needs a layer to be set up with; this one is thrown away. Declared
    // before the table, it is also destroyed after it.
    engine::TileLayer scratch("Background");
    SingleTileHandler background;
    background.AddBackgroundHandlers(scratch, 0, 0);
    DryRun(background, tiles);
    SingleTileHandler main;
    main.AddMainHandlers();
    DryRun(main, tiles);
    // By now the tiles still in their cells are those neither table claimed.
    PostValidateTileParser(collect).Validate(tiles);

    out << "Checks:\n";
    for (const std::string& warning : warnings) {
        out << "  warning: " << warning << "\n";
    }
    out << (warnings.empty() ? std::string("  no problems found\n")
                             : fmt::format("  {}\n", Plural(warnings.size(), "warning", "warnings")));
}

}  // namespace

int CheckMap(const std::filesystem::path& file, std::ostream& out) {
    try {
        Report(file, out);
        return 0;
    } catch (const std::exception& error) {
        out << "error: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace game
