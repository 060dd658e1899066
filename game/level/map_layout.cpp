/*
 * Works out where a level start would put things, without making any entities. It runs the game's
 * own handler tables over a private TileManager and sorts each pick by the type of handler that
 * made it, so the layout follows the same choice of tiles as the game. The constructor does all
 * the work, and BlockAt then looks up the result.
 */
#include "game/level/map_layout.h"

#include "game/level/block_handler.h"
#include "game/level/boss_wall_handler.h"
#include "game/level/character_handler.h"
#include "game/level/level_exit_handler.h"
#include "game/level/single_tile_handler.h"
#include "game/level/tile_manager.h"

namespace game {

MapLayout::MapLayout(const ITileMap& map) : _width(map.Width()), _height(map.Height()) {
    TileManager tiles(map);
    // The background pass runs first and takes the floor, so the main pass never sees it.
    engine::TileLayer scratch("Background");
    SingleTileHandler background;
    background.AddBackgroundHandlers(scratch, 0, 0);
    SingleTileHandler main;
    main.AddMainHandlers();
    for (int32_t y = 0; y < _height; ++y) {
        for (int32_t x = 0; x < _width; ++x) {
            for (const TileDataPtr& tile : background.Claim(tiles.GetTileData(x, y))) {
                tiles.ClearTileData(x, y, *tile);
            }
        }
    }

    for (int32_t y = 0; y < _height; ++y) {
        for (int32_t x = 0; x < _width; ++x) {
            const Vec2Int cell{x, y};
            // Each pick is filed on its own, so one cell can end up in several of the lists.
            for (const SingleTileHandler::Pick& pick : main.PickTiles(tiles.GetTileData(x, y))) {
                const ITileHandler* handler = pick.handler;
                if (dynamic_cast<const CharacterHandler*>(handler) != nullptr) {
                    _heroStarts.push_back(cell);
                } else if (dynamic_cast<const LevelExitHandler*>(handler) != nullptr) {
                    // The exit lies under a soft block, so the cell counts both as a destroyable
                    // block and as an exit.
                    AddBlock(cell, Block{.destroyable = true}, 1, 1);
                    _exits.push_back(cell);
                } else if (dynamic_cast<const BossWallHandler*>(handler) != nullptr) {
                    _bossWalls.insert(cell);
                } else if (const auto* blocks = dynamic_cast<const BlockHandler*>(handler);
                           blocks != nullptr && (pick.tiles.size() == 1 || pick.tiles.size() == 2)) {
                    const IBlockConfig& config = blocks->Config();
                    AddBlock(cell, Block{config.IsDestroyable(), config.IsPassable()}, config.Width(),
                             config.Height());
                } else if (const auto* monsters = dynamic_cast<const MonsterHandler*>(handler);
                           monsters != nullptr && !pick.tiles.empty()) {
                    // The first tile decides the skin; an id the handler has no skin for records
                    // no monster.
                    if (const std::optional<MonsterSkin> skin =
                            monsters->SkinOf(static_cast<TileType>(pick.tiles.front()->TileId()))) {
                        _monsters.push_back({*skin, cell});
                    }
                }
                // The right halves of stairs make nothing.
            }
        }
    }
}

// Gives nullopt for a cell no block covers, which includes cells outside the map.
std::optional<MapLayout::Block> MapLayout::BlockAt(Vec2Int cell) const {
    const auto found = _blocks.find(cell);
    if (found == _blocks.end()) {
        return std::nullopt;
    }
    return found->second;
}

// `cell` is the corner with the smallest x and y: a 2 by 1 block at (3, 4) fills (3, 4) and (4,
// 4). Every covered cell gets its own copy, and where blocks overlap the later one replaces the
// earlier.
void MapLayout::AddBlock(Vec2Int cell, Block block, int32_t width, int32_t height) {
    for (int32_t i = 0; i < width; ++i) {
        for (int32_t j = 0; j < height; ++j) {
            _blocks[Vec2Int{cell.x + i, cell.y + j}] = block;
        }
    }
}

}  // namespace game
