// A monster roaming the grid between tiles. Its behaviour strategy moves its model each step; it
// loses a heart to each bomb whose flames reach it and dies at 0, leaving a MonsterDie behind.
// Monsters are not recorded in the map's occupancy; they ask the map manager whether a tile is free.
//
// Its physics is a dynamic body with a sensor, moved by setting its position (never by forces), on
// the collision layer its abilities and the fresh bombs it stands on give it.
//
// Made as a plain object (Monster(node)) it only holds its state; Factory builds the whole monster
// (behaviour, relay, body, pictures) from its template.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "game/actors/body/actor_body.h"
#include "game/actors/body/move_direction.h"
#include "game/actors/monsters/behavior_strategy.h"
#include "game/actors/monsters/monster_renderer.h"
#include "game/level/entity.h"
#include "game/level/entity_creator.h"
#include "game/level/monster_config.h"
#include "platform/engine/render/geometry.h"

namespace engine {
class TweenRunner;
class ViewContext;
}  // namespace engine

namespace game {

class BombTouchComponent;
class IEntityManager;
class HealthMonsterRenderer;
class TriggerEntity;

class Monster : public EntityBase<Monster> {
  public:
    /// The monster as its strategy sees it.
    class MonsterModel : public IMonster {
      public:
        explicit MonsterModel(Monster& monster) : _monster(monster) {}

        /// The configured monster speed times the skin's speed, in tiles per second.
        float Speed() const override;
        engine::Vec2 Position() const override { return _monster.Position(); }
        /// Turns the monster towards the move (when it is not the zero vector), then moves it.
        void SetPosition(engine::Vec2 position) override;
        bool CanMoveThroughSoftBlock() const override;
        bool CanMoveThroughBomb() const override;
        bool CanConsumeBomb() const override;

      private:
        Monster& _monster;
    };

    /// The state only, without behaviour.
    explicit Monster(engine::Node& node);

    /// Builds monsters from the "Monster" template: "body" and "trigger" (its sensor) and an
    /// optional "healthText" {"font", "size" (tiles), "offset"}. `looks` is indexed by skin. `view`
    /// may be null (nothing drawn), `tweens` too (the heart display does not pop).
    static EntityFactory Factory(const engine::ViewContext* view,
                                 const std::vector<MonsterRendererSkin>& looks, engine::TweenRunner* tweens);

    /// Its kind, health, speed and behaviour; null until set. Setting it redraws the skin and
    /// recomputes the collision layer.
    const std::shared_ptr<IMonsterConfig>& Config() const { return _config; }
    void SetConfig(std::shared_ptr<IMonsterConfig> config);
    /// Grid units; tile centres are whole numbers. Setting it moves the monster to (x, y) at depth
    /// y × 0.01, and its body with it.
    engine::Vec2 Position() const;
    void SetPosition(engine::Vec2 position);
    /// Hearts left; writing it also updates the heart display.
    int32_t Health() const { return _health; }
    void SetHealth(int32_t health);
    /// Its facing; a change plays the move animation of the new facing.
    MoveDirection Direction() const { return _direction; }
    void SetDirection(MoveDirection direction);

    /// One heart less; killed at 0.
    void Damage();

    /// Whether any registered monster of the level is still alive (bosses are not monsters).
    static bool AnyAlive(IEntityManager& entities);

    IMonster& Model() { return _model; }
    MonsterRenderer* Renderer() const { return _renderer; }
    HealthMonsterRenderer* HealthRenderer() const { return _healthRenderer; }
    BombTouchComponent* TouchComponent() const { return _touchComponent; }
    const ActorBody& Physics() const { return _body; }

  private:
    void Assemble(const EntityTemplate& entityTemplate, const engine::ViewContext* view, MonsterLooks looks,
                  engine::TweenRunner* tweens);
    void Begin();
    void End();
    void Update(float delta) override;
    void UpdateLayer();

    std::shared_ptr<IMonsterConfig> _config;
    int32_t _health = 0;
    MonsterModel _model{*this};
    MoveDirection _direction = MoveDirection::Down;
    TriggerEntity* _trigger = nullptr;
    MonsterRenderer* _renderer = nullptr;
    HealthMonsterRenderer* _healthRenderer = nullptr;
    BombTouchComponent* _touchComponent = nullptr;
    ActorBody _body;
    /// The configured speed of a skin speed of 1, read when the monster starts.
    float _movementSpeed = 0.0f;
};

}  // namespace game
