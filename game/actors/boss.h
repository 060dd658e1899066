// A boss: a large monster with a health bar that wanders its arena between boss walls, attacks and
// may summon monsters.
//
// For now it carries only its configuration and its model's position; the model's activity flags,
// health, animations and contacts are filled in by the actor code that builds on it.
#pragma once

#include <memory>
#include <utility>

#include "game/level/entity.h"
#include "game/level/monster_config.h"
#include "platform/engine/render/geometry.h"

namespace game {

class Boss : public EntityBase<Boss> {
  public:
    /// The moving part of the boss that its behaviour steers.
    class BossModel {
      public:
        /// Grid units; tile centres are whole numbers.
        engine::Vec2 Position() const { return _position; }
        void SetPosition(engine::Vec2 position) { _position = position; }

      private:
        engine::Vec2 _position;
    };

    using EntityBase::EntityBase;

    /// Its kind, health, speed and behaviour; null until set.
    const std::shared_ptr<IMonsterConfig>& Config() const { return _config; }
    void SetConfig(std::shared_ptr<IMonsterConfig> config) { _config = std::move(config); }
    BossModel& Model() { return _model; }
    const BossModel& Model() const { return _model; }

  private:
    std::shared_ptr<IMonsterConfig> _config;
    BossModel _model;
};

}  // namespace game
