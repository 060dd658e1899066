/*
 * Decides which handler gets which tiles of a cell, from a table of filter and handler pairs built
 * by the chained Add methods. PickTiles walks that table in order and removes the ids each pair
 * takes, so the order of the Add calls sets the priority. Handle runs the handlers on those picks
 * and gathers what they consumed, while Claim returns the picks themselves, so both follow the
 * same choice.
 */
#include "game/level/single_tile_handler.h"

#include <algorithm>
#include <stdexcept>

#include "game/level/block_handler.h"
#include "game/level/boss_wall_handler.h"
#include "game/level/character_handler.h"
#include "game/level/empty_handler.h"
#include "game/level/level_exit_handler.h"
#include "game/level/monster_handler.h"
#include "game/level/tile_map_handler.h"

namespace game {

namespace {

using T = TileType;

// The order of the matchers matters: tiles reach the handler in the order the matchers picked
// them, block first and overlay second.
std::shared_ptr<const ITileFilter> FilterOf(std::vector<std::shared_ptr<const ITileMatcher>> matchers) {
    return std::make_shared<TileFilter>(std::move(matchers));
}

std::shared_ptr<const ITileMatcher> MatcherOf(std::initializer_list<TileType> tiles) {
    return std::make_shared<TileMatcher>(tiles);
}

}  // namespace

// Built on the first call and kept for the rest of the run, so callers may hold the reference.
const std::vector<TileType>& SingleTileHandler::SoftBlocks() {
    static const std::vector<TileType> kIds{T::Forest_SoftBlock_1, T::Forest_SoftBlock_2,
                                            T::Forest_SoftBlock_3, T::Lava_SoftBlock_1,
                                            T::Ice_SoftBlock_1,    T::Galaxy_SoftBlock_1};
    return kIds;
}

const std::vector<TileType>& SingleTileHandler::HardBlocks() {
    static const std::vector<TileType> kIds{
        T::NoEntry,
        T::Forest_HardBlock_1,
        T::Forest_HardBlock_2,
        T::Platform_TopLeft,
        T::Platform_TopMid,
        T::Platform_TopRight,
        T::Platform_MidLeft,
        T::Platform_MidRight,
        T::Platform_BottomLeft,
        T::Platform_BottomMid,
        T::Platform_BottomRight,
        T::Lava_HardBlock_1,
        T::Lava_HardBlock_2,
        T::Lava_HardBlock_3,
        T::Lava_Platform_TopLeft,
        T::Lava_Platform_TopMid,
        T::Lava_Platform_TopRight,
        T::Lava_Platform_MidLeft,
        T::Lava_Platform_MidRight,
        T::Lava_Platform_BottomLeft,
        T::Lava_Platform_BottomMid,
        T::Lava_Platform_BottomRight,
        T::Dark_Platform_TopLeft,
        T::Dark_Platform_TopMid,
        T::Dark_Platform_TopRight,
        T::Dark_Platform_MidLeft,
        T::Dark_Platform_MidRight,
        T::Dark_Platform_BottomLeft,
        T::Dark_Platform_BottomMid,
        T::Dark_Platform_BottomRight,
        T::Ice_HardBlock_1,
        T::Ice_HardBlock_2,
        T::Ice_HardBlock_3,
        T::Ice_HardBlock_4,
        T::Ice_HardBlock_5,
        T::Ice_HardBlock_6,
        T::Ice_HardBlock_7,
        T::Galaxy_HardBlock_1,
        T::Galaxy_HardBlock_2,
        T::Galaxy_HardBlock_3,
        T::Galaxy_HardBlock_4,
        T::Galaxy_HardBlock_5,
        T::Galaxy_HardBlock_6,
        T::Galaxy_HardBlock_7,
        T::Galaxy_HardBlock_8,
    };
    return kIds;
}

// The two matchers are built once here and shared by the pairs that combine a block with an
// overlay and the pairs for plain blocks, so both kinds work from the same id lists.
SingleTileHandler::SingleTileHandler()
    : _softBlockMatcher(std::make_shared<TileMatcher>(SoftBlocks())),
      _hardBlockMatcher(std::make_shared<TileMatcher>(HardBlocks())) {}

// Appends at the end, so a new pair sees only the ids that the pairs before it left. Returns this
// object to allow chaining.
SingleTileHandler& SingleTileHandler::Add(std::shared_ptr<const ITileFilter> filter,
                                          std::shared_ptr<ITileHandler> handler) {
    // Null is refused here because PickTiles and Handle use both pointers without testing them.
    if (filter == nullptr) {
        throw std::invalid_argument("filter");
    }
    if (handler == nullptr) {
        throw std::invalid_argument("handler");
    }
    _handlers.emplace_back(std::move(filter), std::move(handler));
    return *this;
}

SingleTileHandler& SingleTileHandler::AddCommonHandlers() {
    Add(FilterOf({MatcherOf({T::CharacterSpawn})}), std::make_shared<CharacterHandler>());
    // One statue tile in the map stands for a block four wide and two high.
    Add(FilterOf({MatcherOf({T::Forest_Statue})}),
        std::make_shared<BlockHandler>(0, BlockHandler::MakeConfig({.width = 4, .height = 2})));
    Add(FilterOf({MatcherOf({T::Platform_Stair, T::Lava_Stair, T::Dark_Lava_Stair})}),
        std::make_shared<BlockHandler>(
            1, BlockHandler::MakeConfig({.passable = true, .width = 2, .height = 1})));
    // These ids still need a pair although nothing is built for them: untaken, they would stay in
    // the cell and be reported as not handled.
    Add(FilterOf({MatcherOf({T::Tile_13, T::Tile_96, T::Tile_106})}), std::make_shared<EmptyHandler>());
    Add(FilterOf({MatcherOf({T::Bridge_Horizontal, T::Bridge_Vertical, T::Lava_Bridge_1, T::Lava_Bridge_2,
                             T::Lava_Bridge_3, T::Lava_Bridge_4, T::Ice_Bridge_Horizontal,
                             T::Ice_Bridge_Vertical})}),
        std::make_shared<BlockHandler>(1, BlockHandler::MakeConfig({.passable = true})));
    return *this;
}

SingleTileHandler& SingleTileHandler::AddSoftBlockHandlers() {
    // Must come before the plain soft-block pair below. That pair would otherwise take the soft
    // block's id first, and the exit would be left without the block this filter needs beside it.
    Add(FilterOf({_softBlockMatcher, MatcherOf({T::LevelExit})}), std::make_shared<LevelExitHandler>());
    Add(FilterOf({MatcherOf({T::Boss_Wall})}), std::make_shared<BossWallHandler>());
    Add(FilterOf({_softBlockMatcher}),
        std::make_shared<BlockHandler>(0,
                                       BlockHandler::MakeConfig({.destroyable = true, .dropBooster = true})));
    return *this;
}

SingleTileHandler& SingleTileHandler::AddHardBlockHandlers() {
    // Stands before the plain hard-block pair for the same reason: the block and the tree have to
    // reach one handler together. Without a tree in the cell this pair picks nothing and the block
    // falls through to the next one.
    Add(FilterOf({_hardBlockMatcher, MatcherOf({T::Ice_Tree})}),
        std::make_shared<BlockHandler>(0, BlockHandler::MakeConfig({})));
    Add(FilterOf({_hardBlockMatcher}), std::make_shared<BlockHandler>(0, BlockHandler::MakeConfig({})));
    return *this;
}

SingleTileHandler& SingleTileHandler::AddMonsterHandlers() {
    Add(FilterOf({MatcherOf({T::Monster_MushRoom, T::Monster_Bee, T::Monster_GreenJelly, T::Monster_Coin,
                             T::Monster_Pacman, T::Monster_Bat, T::Monster_YellowFire, T::Monster_Bomb,
                             T::Monster_Snow, T::Monster_BlueFire, T::Monster_Penguin, T::Monster_Robot,
                             T::Monster_OrangeJelly, T::Monster_Squid, T::Boss_Forest, T::Boss_Lava,
                             T::Boss_Ice, T::Boss_Galaxy})}),
        std::make_shared<MonsterHandler>());
    return *this;
}

// The order within the soft-block and hard-block steps is what matters most, since there the same
// block ids are listed by two pairs.
SingleTileHandler& SingleTileHandler::AddMainHandlers() {
    return AddCommonHandlers().AddSoftBlockHandlers().AddHardBlockHandlers().AddMonsterHandlers();
}

// AddMainHandlers lists none of these ids, so a cell's floor tiles stay unconsumed until a table
// filled here handles them.
SingleTileHandler& SingleTileHandler::AddBackgroundHandlers(engine::TileLayer& layer, int32_t offsetX,
                                                            int32_t offsetY) {
    Add(FilterOf({MatcherOf({T::Forest_BG_1, T::Forest_BG_2, T::Forest_BG_3, T::River, T::CandyBackground1,
                             T::CandyBackground2, T::CandyBackground3, T::CandyBackground4, T::Lava_BG_1,
                             T::Lava_BG_2, T::Ice_BG_1, T::Ice_BG_2, T::Ice_BG_3})}),
        std::make_shared<TileMapHandler>(layer, offsetX, offsetY));
    return *this;
}

// Offers the cell's remaining ids to each filter in table order. For a soft block with an exit,
// the exit pair takes both and the plain soft-block pair finds nothing; for a soft block alone,
// the exit pair passes and the plain pair takes it. The handler pointers in the result are
// borrowed from the table, so they must not outlive it.
std::vector<SingleTileHandler::Pick> SingleTileHandler::PickTiles(const TileDataList& tileData) const {
    std::vector<TileType> ids;
    for (const TileDataPtr& tile : tileData) {
        const TileType id = static_cast<TileType>(tile->TileId());
        // Filters see each id once, in the order of its first appearance, even if the cell holds
        // it twice.
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
            ids.push_back(id);
        }
    }
    std::vector<Pick> picks;
    for (const auto& [filter, handler] : _handlers) {
        const std::vector<TileType> picked = filter->Filter(ids);
        // A pair that picks nothing gets no entry, so its handler is not called for this cell.
        if (picked.empty()) {
            continue;
        }
        // Taken ids leave the list, which is what keeps a later pair from claiming the same tile
        // again.
        std::erase_if(ids, [&picked](TileType id) {
            return std::find(picked.begin(), picked.end(), id) != picked.end();
        });
        // Tiles go to the handler in the filter's order, not the cell's: a block handed (soft
        // block, exit) or (hard block, ice tree) takes its picture from the block tile and its
        // overlay from the other, whichever layer the author drew them in.
        Pick pick{handler.get(), {}};
        // Goes back from ids to tiles and collects every tile with a picked id, so a repeated tile
        // is handed over along with the first and not left behind.
        for (const TileType id : picked) {
            for (const TileDataPtr& tile : tileData) {
                if (static_cast<TileType>(tile->TileId()) == id) {
                    pick.tiles.push_back(tile);
                }
            }
        }
        picks.push_back(std::move(pick));
    }
    return picks;
}

// All picks are settled before the first handler runs, so nothing a handler does to the level
// changes who gets which tile. The result is in table order, not in the order of the cell.
TileDataList SingleTileHandler::Handle(ILevelManager& manager, const GridInfo& info,
                                       const TileDataList& tileData) {
    TileDataList consumed;
    for (const Pick& pick : PickTiles(tileData)) {
        const TileDataList taken = pick.handler->Handle(manager, info, pick.tiles);
        consumed.insert(consumed.end(), taken.begin(), taken.end());
    }
    return consumed;
}

// Matches the result of Handle only as long as each handler returns all the tiles it was given; a
// handler that keeps some back would make the two differ.
TileDataList SingleTileHandler::Claim(const TileDataList& tileData) const {
    TileDataList claimed;
    for (const Pick& pick : PickTiles(tileData)) {
        claimed.insert(claimed.end(), pick.tiles.begin(), pick.tiles.end());
    }
    return claimed;
}

}  // namespace game
