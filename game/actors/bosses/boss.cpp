/*
 * Runs a boss from its configuration to its death. Each step the configuration's strategy steers
 * the model, whose flags start the attack, hit and summon animations and hold the boss still until
 * AnimationCompleted clears them. Begin and End bracket a life in a level: the first creates or
 * wakes the physics body and switches on the contact shapes of the boss's kind, the second undoes
 * this and leaves a BossDie in its place. The object can be reused, so SetConfig and End both
 * clear what an earlier life left behind.
 */
#include "game/actors/bosses/boss.h"

#include "game/actors/body/physics_utils.h"
#include "game/actors/bombs/bomb_fire.h"
#include "game/actors/bombs/bomb_touch_component.h"
#include "game/actors/bosses/boss_die.h"
#include "game/actors/bosses/boss_triggers.h"
#include "game/actors/bosses/health_bar.h"
#include "game/level/config_manager.h"
#include "game/level/entity_manager.h"
#include "game/level/level_manager.h"
#include "game/level/monster_manager.h"
#include "game/level/parse_utils.h"
#include "game/level/random_manager.h"
#include "game/level/schedule_manager.h"
#include "game/level/update_component.h"
#include "platform/engine/camera/camera_controller.h"
#include "platform/engine/physics/physics_world.h"
#include "platform/engine/scene/node.h"

namespace game {

namespace {

/// Moves shorter than this do not turn the boss.
constexpr float kMinSquaredMove = 1e-10f;

}  // namespace

float Boss::SpawnDelayOf(MonsterSkin skin) {
    switch (skin) {
        case MonsterSkin::BossGalaxy:
            return 1.0f;
        case MonsterSkin::BossIce:
            return 1.3f;
        default:
            return 0.5f;
    }
}

// --- the model -------------------------------------------------------------------------------

float Boss::BossModel::Speed() const {
    ILevelManager* level = _boss.LevelManager();
    if (level == nullptr || !_boss._config) {
        return 0.0f;
    }
    return level->ConfigManager().MonsterMovementSpeed() * _boss._config->Speed();
}

void Boss::BossModel::SetPosition(engine::Vec2 position) {
    if (!CanMove()) {
        return;
    }
    const engine::Vec2 move = position - _position;
    // Compares squared lengths, which saves a square root: a move of 0.001 gives 1e-6 and turns
    // the boss, while one of 0.000001 gives 1e-12 and keeps its facing. The position below is
    // taken in both cases.
    if (move.x * move.x + move.y * move.y >= kMinSquaredMove) {
        const MoveDirection direction = MoveDirectionUtils::FromDirection(move);
        if (_boss._renderer != nullptr) {
            _boss._renderer->SetDirection(direction);
        }
        _boss._direction = direction;
    }
    _position = position;
    _boss.Place(position);
}

bool Boss::BossModel::CanMoveThroughSoftBlock() const {
    return _boss._config && _boss._config->CanMoveThroughSoftBlock();
}

bool Boss::BossModel::CanMoveThroughBomb() const {
    return _boss._config && _boss._config->CanMoveThroughBomb();
}

bool Boss::BossModel::CanConsumeBomb() const {
    return _boss._config && _boss._config->CanConsumeBomb();
}

void Boss::BossModel::SetAttack(bool attack) {
    if (!attack) {
        _attack = false;
        return;
    }
    if (_beAttacked || _isSpawning) {
        return;
    }
    // Set before the animation starts: without a renderer StartAttack completes at once and clears
    // the flags, so setting it afterwards would leave the boss standing still for good.
    _attack = true;
    _boss.StartAttack();
}

void Boss::BossModel::SetBeAttacked(bool beAttacked) {
    if (!beAttacked) {
        _beAttacked = false;
        return;
    }
    if (_beAttacked) {
        return;
    }
    // A hit is accepted during an attack or a summon, and their flags stay set until the hit
    // animation ends and clears all three.
    _beAttacked = true;
    _boss.StartHit();
}

void Boss::BossModel::SetIsSpawning(bool isSpawning) {
    if (!isSpawning) {
        _isSpawning = false;
        return;
    }
    // A second summon during one would start a second delay for a single animation.
    if (_attack || _beAttacked || _isSpawning) {
        if (_spawnCallback) {
            _spawnCallback(false);
        }
        return;
    }
    _isSpawning = true;
    _boss.StartSpawn();
}

// Touches only the flags. A summon timer still waiting finds _isSpawning false and does nothing,
// unless a new summon has begun.
void Boss::BossModel::ClearFlags() {
    _attack = false;
    _beAttacked = false;
    _isSpawning = false;
}

// --- the boss --------------------------------------------------------------------------------

Boss::Boss(engine::Node& node) : EntityBase(node) {}

Boss::~Boss() = default;

EntityFactory Boss::Factory(const engine::ViewContext* view, BossRenderer::SkeletonLoader loader,
                            engine::CameraController* camera) {
    // Held by a shared pointer so that every boss this factory makes, and every copy of the
    // factory, uses the same cache.
    auto skins = std::make_shared<BossRenderer::SkinCache>(std::move(loader));
    return [view, skins, camera](engine::Node& node, const EntityTemplate& entityTemplate) -> Entity& {
        Boss& boss = node.AddBehaviour<Boss>();
        boss.Assemble(entityTemplate, view, skins->Get(entityTemplate.Data()), camera);
        return boss;
    };
}

void Boss::Assemble(const EntityTemplate& entityTemplate, const engine::ViewContext* view,
                    std::vector<BossRendererSkin::Config> skins, engine::CameraController* camera) {
    const JsonReader& data = entityTemplate.Data();
    _camera = camera;
    _renderer = &GetNode().AddBehaviour<BossRenderer>(view, std::move(skins));
    _healthBar =
        &GetNode().CreateChild("HealthBar").AddBehaviour<HealthBar>(view, HealthBar::ReadConfig(data));
    for (BossTriggers::Config& config : BossTriggers::ReadConfigs(data)) {
        // Copied out first because the configuration is moved into the new set on the next line.
        const MonsterSkin skin = config.Skin;
        _mapSkinTriggers.push_back(std::make_unique<BossTriggers>(GetNode(), std::move(config)));
        // The plain pointer stays valid when the owning vector grows, since only the unique
        // pointers move and not the sets they own.
        _mapSkinTriggersView.emplace_back(skin, _mapSkinTriggers.back().get());
    }
    _touchComponent = &GetNode().AddBehaviour<BombTouchComponent>();
    _touchComponent->SetOnTouchedBombChanged([this] { UpdateLayer(); });
    GetNode()
        .AddBehaviour<UpdateComponent>()
        .OnBegin([this] { Begin(); })
        .OnEnd([this] { End(); })
        .OnUpdate([this](float delta) { Step(delta); });
}

MoveDirection Boss::Direction() const {
    return _renderer != nullptr ? _renderer->Direction() : _direction;
}

BossTriggers* Boss::ActiveTriggers() const {
    if (!_config) {
        return nullptr;
    }
    for (const auto& [skin, triggers] : _mapSkinTriggersView) {
        if (skin == _config->Skin()) {
            return triggers;
        }
    }
    return nullptr;
}

void Boss::SetConfig(std::shared_ptr<IMonsterConfig> config) {
    // Stored first: ActiveTriggers, ApplySkin and UpdateLayer below all read the new
    // configuration.
    _config = std::move(config);
    // A boss from the pool may have died mid-attack: its new life starts idle.
    ClearSpawnTimer();
    _model.ClearFlags();
    // The callback belongs to the previous configuration's strategy and must not hear about
    // summons of the new life.
    _model._spawnCallback = nullptr;
    // With no configuration the timer, flags and callback are cleared, but health, skin and layer
    // keep their last values.
    if (!_config) {
        return;
    }
    const int32_t health = _config->Health();
    if (_healthBar != nullptr) {
        _healthBar->SetMaxHealth(static_cast<float>(health));
    }
    // Straight in, not through SetHealth: a fresh configuration is no hit, whatever the last life
    // ended on.
    _health = health;
    if (_healthBar != nullptr) {
        _healthBar->SetHealth(static_cast<float>(health));
    }
    if (ILevelManager* level = LevelManager()) {
        level->MonsterManager().DispatchEvent([health](const MonsterObserver& observer) {
            if (observer.OnBossHealthChanged) {
                observer.OnBossHealthChanged(health);
            }
        });
    }
    ApplySkin(_config->Skin());
    _delaySpawn = SpawnDelayOf(_config->Skin());
    // Comes last because the new configuration may pass through other blocks or bombs. It also
    // replaces the layer ApplySkin has just switched the shapes on with, which was still the old
    // one.
    UpdateLayer();
}

void Boss::ApplySkin(MonsterSkin skin) {
    if (_renderer != nullptr) {
        _renderer->SetSkin(skin);
    }
    for (const auto& triggers : _mapSkinTriggers) {
        triggers->SetOwner(this);
        // The sets of the other kinds go off before the boss's own goes on, so shapes of two kinds
        // are not active together.
        if (triggers->Skin() != skin) {
            triggers->SwitchOff();
        }
    }
    // Outside a running life there is no enabled body to attach to; Begin switches the set on
    // later.
    if (_started && _body.IsValid()) {
        if (BossTriggers* active = ActiveTriggers()) {
            active->SwitchOn(_body, _layer);
        }
    }
    if (ILevelManager* level = LevelManager()) {
        level->MonsterManager().DispatchEvent([skin](const MonsterObserver& observer) {
            if (observer.OnBossSkinChanged) {
                observer.OnBossSkinChanged(skin);
            }
        });
    }
}

void Boss::SetHealth(int32_t health) {
    // Must compare before the new value is stored. Going from 5 to 4 starts the hit reaction; 4 to
    // 4 or 4 to 5 only updates the bar and the observers.
    if (health < _health) {
        _model.SetBeAttacked(true);
    }
    _health = health;
    if (_healthBar != nullptr) {
        _healthBar->SetHealth(static_cast<float>(health));
    }
    if (ILevelManager* level = LevelManager()) {
        level->MonsterManager().DispatchEvent([health](const MonsterObserver& observer) {
            if (observer.OnBossHealthChanged) {
                observer.OnBossHealthChanged(health);
            }
        });
    }
}

void Boss::OnFlame(BombFire& fire) {
    // The order matters: a boss that is no longer alive returns before the flame is asked about
    // damage.
    if (!IsAlive() || !fire.Damage(*this)) {
        return;
    }
    SetHealth(_health - 1);
    if (_health <= 0) {
        Kill();
    }
}

void Boss::UpdateLayer() {
    // The mask is built from the world's layers, so before the first Begin there is nothing to
    // compute and the layer stays -1.
    if (_world == nullptr) {
        return;
    }
    const bool touchingNewBomb = _touchComponent != nullptr && _touchComponent->IsTouchingNewBomb();
    _layer = PhysicsUtils::ComputeLayerMask(_world->Layers(), touchingNewBomb,
                                            _model.CanMoveThroughSoftBlock(), _model.CanMoveThroughBomb());
    for (const auto& triggers : _mapSkinTriggers) {
        triggers->SetLayer(_layer);
    }
}

void Boss::Place(engine::Vec2 position) {
    GetNode().SetLocalPosition(position.x, position.y, kDepth);
    if (_started && _body.IsValid()) {
        const engine::PhysicsVec2 at = _body.Position();
        // The body is written only when it is somewhere else, so placing the boss where it already
        // stands leaves physics alone.
        if (at.x != position.x || at.y != position.y) {
            _body.SetPosition({position.x, position.y});
        }
    }
}

void Boss::Begin() {
    ILevelManager& level = *LevelManager();
    engine::PhysicsWorld& world = level.EntityManager().Physics();
    const engine::Vec2 at = _model.Position();
    if (_world != &world) {
        // Handles into another level's world are forgotten, never used: that world may be gone.
        _world = &world;
        _body = world.CreateBody({.type = engine::BodyType::Dynamic, .position = {at.x, at.y}});
    } else {
        // Same world as in the last life: the body End disabled is stopped, moved to the new start
        // and enabled again instead of creating another.
        _body.SetLinearVelocity({0.0f, 0.0f});
        _body.SetPosition({at.x, at.y});
        _body.SetEnabled(true);
    }
    // Place moves the body only while this is set, so it comes before the call below. The layer is
    // likewise computed before the shapes are switched on with it.
    _started = true;
    UpdateLayer();
    if (BossTriggers* active = ActiveTriggers()) {
        active->SwitchOn(_body, _layer);
    }
    Place(at);
    if (_renderer != nullptr) {
        IRandomManager& random = level.RandomManager();
        // The picker holds a reference to this level's random manager, which is why End replaces
        // it with an empty one.
        _renderer->SetPicker([&random](int32_t count) { return random.RandomInt(0, count); });
        _renderer->PlayMove();
    }
    if (_healthBar != nullptr) {
        _healthBar->Show();
    }
    // SetConfig can announce only when the boss already has a level, so skin and health are
    // announced again here. The health sent is the current one, not the configuration's.
    if (_config) {
        const MonsterSkin skin = _config->Skin();
        const int32_t health = _health;
        level.MonsterManager().DispatchEvent([skin](const MonsterObserver& observer) {
            if (observer.OnBossSkinChanged) {
                observer.OnBossSkinChanged(skin);
            }
        });
        level.MonsterManager().DispatchEvent([health](const MonsterObserver& observer) {
            if (observer.OnBossHealthChanged) {
                observer.OnBossHealthChanged(health);
            }
        });
    }
}

void Boss::End() {
    ClearSpawnTimer();
    _model.ClearFlags();
    for (const auto& triggers : _mapSkinTriggers) {
        triggers->SwitchOff();
    }
    // The body is disabled and kept, so that Begin can reuse it in the same world.
    if (_body.IsValid() && _body.IsEnabled()) {
        _body.SetLinearVelocity({0.0f, 0.0f});
        _body.SetEnabled(false);
    }
    _started = false;
    if (_touchComponent != nullptr) {
        // If the boss was on a new bomb, this calls back into UpdateLayer, which still works
        // because _world is kept.
        _touchComponent->Clear();
    }
    if (_renderer != nullptr) {
        _renderer->SetPicker({});
    }
    ILevelManager& level = *LevelManager();
    const engine::Vec3 at = GetNode().LocalPosition();
    const MonsterSkin skin = _config ? _config->Skin() : MonsterSkin::BossForest;
    const MoveDirection facing = Direction();
    // Place, skin and facing were read beforehand and are handed to the entity that plays the
    // death. A boss without a configuration uses the BossForest skin.
    ParseUtils::CreateEntity<BossDie>(level, [&](BossDie& die) {
        die.GetNode().SetLocalPosition(at);
        die.SetSkin(skin);
        die.SetDirection(facing);
    });
}

void Boss::Step(float delta) {
    // Bosses are not frozen by the clock booster: the strategies get the plain step.
    if (_config) {
        // The strategy runs even while an animation holds the boss; the model itself ignores the
        // moves. It goes before the renderer, so an animation it starts is already advanced in
        // this step.
        if (const std::shared_ptr<IBehaviorStrategy>& strategy = _config->BehaviorStrategy()) {
            strategy->Process(_model, delta);
        }
    }
    if (_renderer != nullptr) {
        _renderer->Advance(delta);
    }
}

void Boss::StartAttack() {
    if (BossTriggers* active = ActiveTriggers()) {
        // Switched on before the renderer check, because AnimationCompleted switches the weapons
        // off again and has to come after.
        active->SetWeaponsOn(true);
    }
    if (_renderer == nullptr) {
        AnimationCompleted();
        return;
    }
    _renderer->PlayAttack([this] { AnimationCompleted(); });
}

void Boss::StartHit() {
    // A hit cuts an attack short: the weapon is drawn back at once.
    if (BossTriggers* active = ActiveTriggers()) {
        active->SetWeaponsOn(false);
    }
    if (_renderer == nullptr) {
        AnimationCompleted();
        return;
    }
    _renderer->PlayHit([this] { AnimationCompleted(); });
}

void Boss::StartSpawn() {
    ClearSpawnTimer();
    // Each summon gets its own number, which its timer remembers. If summon 4 is cut short and
    // summon 5 begins, a callback from 4 finds 5 here and returns without spawning.
    const uint32_t generation = ++_spawnGeneration;
    if (ILevelManager* level = LevelManager()) {
        _spawnKey = level->ScheduleManager().ScheduleOnce(_delaySpawn, [this, generation](int32_t) {
            // The timer has fired, so its key is forgotten before anything else; ClearSpawnTimer
            // would otherwise clear a key that is no longer waiting.
            _spawnKey = -1;
            if (!_model._isSpawning || generation != _spawnGeneration) {
                return;
            }
            if (_camera != nullptr) {
                _camera->Shake(kShakeDuration, kShakeStrength, kShakeStrength);
            }
            if (_model._spawnCallback) {
                _model._spawnCallback(true);
            }
        });
    }
    if (_renderer == nullptr) {
        AnimationCompleted();
        return;
    }
    _renderer->PlaySpawn([this] { AnimationCompleted(); });
}

// Shared end of the attack, hit and summon animations: the boss may move again and its weapons go
// off, which changes nothing after a hit because StartHit has already done it.
void Boss::AnimationCompleted() {
    _model.ClearFlags();
    if (BossTriggers* active = ActiveTriggers()) {
        active->SetWeaponsOn(false);
    }
}

void Boss::ClearSpawnTimer() {
    if (_spawnKey >= 0) {
        if (ILevelManager* level = LevelManager()) {
            level->ScheduleManager().Clear(_spawnKey);
        }
        // Forgotten even when there is no level to clear it in, so the key cannot be used against
        // a later level's schedule. A negative key means no timer is waiting.
        _spawnKey = -1;
    }
}

}  // namespace game
