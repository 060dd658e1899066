// The level's background: one tile layer holding the floor and decoration tiles of the map, copied
// there by the background pass. It is an entity like everything else in the level, so a level
// rebuild returns it to its pool and the next level reuses it.
#pragma once

#include "game/level/entity.h"
#include "platform/engine/tilemap/tile_layer.h"

namespace game {

class BackgroundTilemap : public EntityBase<BackgroundTilemap> {
  public:
    /// The name of its layer.
    static constexpr const char* kLayerName = "Background";

    explicit BackgroundTilemap(engine::Node& node);

    /// The layer the background pass writes; what is drawn is its state as of its last Rebuild().
    engine::TileLayer& TileMap() { return _tileMap; }
    const engine::TileLayer& TileMap() const { return _tileMap; }

  private:
    engine::TileLayer _tileMap;
};

}  // namespace game
