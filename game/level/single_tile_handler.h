// Dispatches one cell's tiles to specialised handlers through an ordered table of (filter,
// handler) pairs: each pair whose filter picks tiles from the cell gets those tiles, and a tile id
// is taken by the first pair that can use it. The main pass and the background pass each fill a
// table of their own.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "game/level/tile_filter.h"
#include "game/level/tile_handler.h"
#include "game/level/tile_matcher.h"
#include "platform/engine/tilemap/tile_layer.h"

namespace game {

class SingleTileHandler final : public ITileHandler {
  public:
    /// The six soft-block ids.
    static const std::vector<TileType>& SoftBlocks();
    /// The 45 one-cell hard-block ids.
    static const std::vector<TileType>& HardBlocks();

    /// An empty table: consumes nothing.
    SingleTileHandler();

    /// Appends a pair to the table. Throws std::invalid_argument("filter") / ("handler") for null.
    SingleTileHandler& Add(std::shared_ptr<const ITileFilter> filter, std::shared_ptr<ITileHandler> handler);

    // The main-pass table is these four steps, chained in this order.
    /// The hero's start, statue, stairs and their right halves, bridges.
    SingleTileHandler& AddCommonHandlers();
    /// The soft block hiding the exit, boss walls, plain soft blocks.
    SingleTileHandler& AddSoftBlockHandlers();
    /// Hard blocks with an ice tree drawn on them, plain hard blocks.
    SingleTileHandler& AddHardBlockHandlers();
    /// Monsters and bosses.
    SingleTileHandler& AddMonsterHandlers();
    /// The whole main-pass table.
    SingleTileHandler& AddMainHandlers();

    /// The background-pass table: floor and decoration tiles copied into `layer` (which must
    /// outlive this handler) at (x + offsetX, y + offsetY).
    SingleTileHandler& AddBackgroundHandlers(engine::TileLayer& layer, int32_t offsetX, int32_t offsetY);

    /// Hands each pair its picked tiles, in the order its filter's matchers picked them, and returns
    /// all they consumed.
    TileDataList Handle(ILevelManager& manager, const GridInfo& info, const TileDataList& tileData) override;
    /// The tiles Handle would hand to the table's handlers, without calling any of them: what a
    /// level would consume from the cell, since every handler consumes all it is given.
    TileDataList Claim(const TileDataList& tileData) const;

    /// One pair's share of a cell: its handler and the tiles its filter picked.
    struct Pick {
        ITileHandler* handler;
        TileDataList tiles;
    };

    /// For each pair whose filter picks something, the cell's tiles it picked, in table order,
    /// without calling any handler: who would take what, for checks that read a map without
    /// making a level.
    std::vector<Pick> PickTiles(const TileDataList& tileData) const;

  private:
    std::vector<std::pair<std::shared_ptr<const ITileFilter>, std::shared_ptr<ITileHandler>>> _handlers;
    std::shared_ptr<const TileMatcher> _softBlockMatcher;
    std::shared_ptr<const TileMatcher> _hardBlockMatcher;
};

}  // namespace game
