// A boss: a large monster with a health bar that wanders its arena between boss walls, attacks on
// a timer and, for two of the four kinds, summons ordinary monsters. Only flames hurt it, one health
// point per bomb; its body and its weapon hurt the hero on contact.
//
// It is driven by its configuration's strategies, like a monster, through its BossModel: a model
// that can be attacking, being hit or summoning, and that stands still while any of these animations
// play. The level's monster manager announces its skin and health to the level screen.
//
// Made as a plain object (Boss(node)) it only holds its state; Factory builds the whole boss
// (pictures, contact shapes per kind, health bar, behaviour) from its template.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "game/actors/body/move_direction.h"
#include "game/actors/bosses/boss_renderer.h"
#include "game/actors/monsters/behavior_strategy.h"
#include "game/level/entity.h"
#include "game/level/entity_creator.h"
#include "game/level/monster_config.h"
#include "game/level/monster_skin.h"
#include "platform/engine/physics/physics_body.h"
#include "platform/engine/render/geometry.h"

namespace engine {
class CameraController;
class PhysicsWorld;
class ViewContext;
}  // namespace engine

namespace game {

class BombFire;
class BombTouchComponent;
class BossTriggers;
class HealthBar;

class Boss : public EntityBase<Boss> {
  public:
    /// Seconds between the start of the summon animation and the summoned monster's appearance.
    static float SpawnDelayOf(MonsterSkin skin);
    /// The camera shake when a summoned monster appears: seconds and strength on each axis.
    static constexpr float kShakeDuration = 0.5f;
    static constexpr float kShakeStrength = 1.5f;
    /// Drawing depth of a boss: in front of the whole maze.
    static constexpr float kDepth = -1.0f;

    /// The side of the boss its strategies steer, with its three activity flags.
    class BossModel : public IMonster {
      public:
        explicit BossModel(Boss& boss) : _boss(boss) {}
        BossModel(const BossModel&) = delete;
        BossModel& operator=(const BossModel&) = delete;

        /// The level's monster speed × the configuration's speed (0 outside a level).
        float Speed() const override;
        engine::Vec2 Position() const override { return _position; }
        /// Ignored while the boss cannot move. Otherwise turns the boss towards a non-zero move,
        /// places it (in front of the maze) and moves its contact shapes along.
        void SetPosition(engine::Vec2 position) override;
        bool CanMoveThroughSoftBlock() const override;
        bool CanMoveThroughBomb() const override;
        bool CanConsumeBomb() const override;

        bool Attack() const { return _attack; }
        /// true: refused (the flag stays false) while being hit or summoning; otherwise the flag is
        /// set and the attack animation starts. false: clears the flag.
        void SetAttack(bool attack);
        bool BeAttacked() const { return _beAttacked; }
        /// true: nothing when already being hit; otherwise the flag is set and the hit animation
        /// replaces whatever played. false: clears the flag.
        void SetBeAttacked(bool beAttacked);
        bool IsSpawning() const { return _isSpawning; }
        /// true: refused while attacking, being hit or already summoning, and SpawnCallback(false)
        /// runs; otherwise the flag is set, the summon animation starts, and after the summon delay
        /// on the level's schedule, if this summoning is still going on, the camera shakes and
        /// SpawnCallback(true) runs. false: clears the flag.
        void SetIsSpawning(bool isSpawning);
        /// Told whether a summon went ahead (true) or was refused (false); set by a summon strategy.
        const std::function<void(bool)>& SpawnCallback() const { return _spawnCallback; }
        void SetSpawnCallback(std::function<void(bool)> callback) { _spawnCallback = std::move(callback); }

        /// True when none of the three flags is set.
        bool CanMove() const { return !_attack && !_beAttacked && !_isSpawning; }

      private:
        friend class Boss;

        /// Every animation's end: all three flags go.
        void ClearFlags();

        Boss& _boss;
        engine::Vec2 _position;
        bool _attack = false;
        bool _beAttacked = false;
        bool _isSpawning = false;
        std::function<void(bool)> _spawnCallback;
    };

    /// The state only, without behaviour (no pictures, contact shapes or updates).
    explicit Boss(engine::Node& node);
    ~Boss() override;

    /// Builds bosses from the "Boss" template ("renderers", "triggers", "healthBar"; see BossRenderer,
    /// BossTriggers, HealthBar). `view` may be null (nothing drawn); skeletons come from `loader`
    /// (none when empty); `camera` is the level's camera controller, shaken when a summoned monster
    /// appears (null: no shake).
    static EntityFactory Factory(const engine::ViewContext* view, BossRenderer::SkeletonLoader loader,
                                 engine::CameraController* camera);

    /// Its kind, health, speed and behaviour; null until set.
    const std::shared_ptr<IMonsterConfig>& Config() const { return _config; }
    /// Sets the configuration: the health bar's maximum and Health become its health (without a
    /// hit reaction), its skin is applied, the summon delay follows the skin, the activity flags of
    /// an earlier life are cleared and the collision layer is recomputed.
    void SetConfig(std::shared_ptr<IMonsterConfig> config);

    int32_t Health() const { return _health; }
    /// A drop plays the hit reaction first; then the value is stored, drawn on the health bar and,
    /// in a level, announced through the monster manager.
    void SetHealth(int32_t health);

    /// A flame touched the boss: if the flame's bomb has not hurt it yet, Health - 1 and, at 0, the
    /// boss is killed. No sound.
    void OnFlame(BombFire& fire);

    BossModel& Model() { return _model; }
    const BossModel& Model() const { return _model; }
    MoveDirection Direction() const;
    float DelaySpawn() const { return _delaySpawn; }

    /// Parts made by Factory (null for a plain boss).
    BossRenderer* Renderer() const { return _renderer; }
    HealthBar* GetHealthBar() const { return _healthBar; }
    BombTouchComponent* TouchComponent() const { return _touchComponent; }
    /// The contact shapes of every kind, in authored order.
    const std::vector<std::pair<MonsterSkin, BossTriggers*>>& MapSkinTriggers() const {
        return _mapSkinTriggersView;
    }
    /// The set of the boss's own kind, or null.
    BossTriggers* ActiveTriggers() const;
    /// The collision layer its shapes are on (-1 outside a physics world).
    int Layer() const { return _layer; }

  private:
    void Assemble(const EntityTemplate& entityTemplate, const engine::ViewContext* view,
                  std::vector<BossRendererSkin::Config> skins, engine::CameraController* camera);
    void ApplySkin(MonsterSkin skin);
    void UpdateLayer();
    void Begin();
    void End();
    void Step(float delta);
    void Place(engine::Vec2 position);
    void StartAttack();
    void StartHit();
    void StartSpawn();
    void AnimationCompleted();
    void ClearSpawnTimer();

    std::shared_ptr<IMonsterConfig> _config;
    int32_t _health = 0;
    BossModel _model{*this};
    float _delaySpawn = 0.5f;
    std::vector<std::unique_ptr<BossTriggers>> _mapSkinTriggers;
    std::vector<std::pair<MonsterSkin, BossTriggers*>> _mapSkinTriggersView;
    BossRenderer* _renderer = nullptr;
    HealthBar* _healthBar = nullptr;
    BombTouchComponent* _touchComponent = nullptr;
    engine::CameraController* _camera = nullptr;
    engine::PhysicsWorld* _world = nullptr;
    engine::PhysicsBody _body;
    int _layer = -1;
    /// The facing of a boss without a renderer.
    MoveDirection _direction = MoveDirection::Down;
    int32_t _spawnKey = -1;
    /// Counts summonings, so a delay timer left from an interrupted one never spawns.
    uint32_t _spawnGeneration = 0;
    bool _started = false;
};

}  // namespace game
