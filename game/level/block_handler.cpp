/*
 * Turns a cell's one or two tiles into a block in the map manager, under the handler's shared
 * configuration. The tile list is returned unchanged whether or not a block was added.
 */
#include "game/level/block_handler.h"

#include <stdexcept>
#include <utility>

#include "game/level/level_manager.h"
#include "game/level/map_manager.h"

namespace game {

std::shared_ptr<const IBlockConfig> BlockHandler::MakeConfig(const Shape& shape) {
    auto config = std::make_shared<DefaultBlockConfig>();
    config->SetIsDestroyable(shape.destroyable);
    config->SetIsPassable(shape.passable);
    config->SetCanDropBooster(shape.dropBooster);
    config->SetCanDropExit(shape.dropExit);
    config->SetWidth(shape.width);
    config->SetHeight(shape.height);
    return config;
}

BlockHandler::BlockHandler(int32_t z, std::shared_ptr<const IBlockConfig> config)
    : _z(z), _config(std::move(config)) {
    // Checks the member, since the parameter has already been moved from.
    if (_config == nullptr) {
        throw std::invalid_argument("config");
    }
}

TileDataList BlockHandler::Handle(ILevelManager& manager, const GridInfo& info,
                                  const TileDataList& tileData) {
    // Position in the list decides the role: ids 5 and 9 give skin 5 and overlay 9. An empty list
    // or three tiles add nothing.
    if (tileData.size() == 1 || tileData.size() == 2) {
        const auto skin = static_cast<TileType>(tileData[0]->TileId());
        const auto auxSkin =
            tileData.size() == 2 ? static_cast<TileType>(tileData[1]->TileId()) : TileType::Blank;
        manager.MapManager().AddBlock(info.X, info.Y, _z, skin, auxSkin, _config);
    }
    return tileData;
}

}  // namespace game
