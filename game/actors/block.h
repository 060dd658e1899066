// A block of the maze, covering one or more tiles: hard blocks stop everything, soft blocks fall to
// flames and may leave a booster or the exit behind, stairs and bridges are passable.
//
// For now it carries only the state the map manager sets when it makes the block; its pictures,
// collider and destruction are filled in by the actor code that builds on it.
#pragma once

#include <memory>
#include <utility>

#include "game/level/block_config.h"
#include "game/level/entity.h"
#include "game/level/tile_type.h"

namespace game {

class Block : public EntityBase<Block> {
  public:
    using EntityBase::EntityBase;

    /// The main picture (the tile the block was drawn with).
    TileType Skin() const { return _skin; }
    void SetSkin(TileType skin) { _skin = skin; }
    /// The overlay picture (an ice tree on a hard block), Blank for none.
    TileType AuxSkin() const { return _auxSkin; }
    void SetAuxSkin(TileType auxSkin) { _auxSkin = auxSkin; }
    /// The settings shared by the blocks of one kind; null until set.
    const std::shared_ptr<const IBlockConfig>& Config() const { return _config; }
    void SetConfig(std::shared_ptr<const IBlockConfig> config) { _config = std::move(config); }

    /// What the configuration says; false without one.
    bool IsDestroyable() const { return _config != nullptr && _config->IsDestroyable(); }
    bool CanDropBooster() const { return _config != nullptr && _config->CanDropBooster(); }
    bool CanDropExit() const { return _config != nullptr && _config->CanDropExit(); }

  private:
    TileType _skin = TileType::Blank;
    TileType _auxSkin = TileType::Blank;
    std::shared_ptr<const IBlockConfig> _config;
};

}  // namespace game
