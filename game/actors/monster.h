// A monster roaming the grid between tiles. Monsters are not recorded in the map's occupancy;
// they ask the map manager whether a tile is free.
//
// For now it carries only its configuration and position; health, behaviour and contacts are
// filled in by the actor code that builds on it.
#pragma once

#include <memory>
#include <utility>

#include "game/level/entity.h"
#include "game/level/monster_config.h"
#include "platform/engine/render/geometry.h"

namespace game {

class Monster : public EntityBase<Monster> {
  public:
    using EntityBase::EntityBase;

    /// Its kind, health, speed and behaviour; null until set.
    const std::shared_ptr<IMonsterConfig>& Config() const { return _config; }
    void SetConfig(std::shared_ptr<IMonsterConfig> config) { _config = std::move(config); }
    /// Grid units; tile centres are whole numbers.
    engine::Vec2 Position() const { return _position; }
    void SetPosition(engine::Vec2 position) { _position = position; }

  private:
    std::shared_ptr<IMonsterConfig> _config;
    engine::Vec2 _position;
};

}  // namespace game
