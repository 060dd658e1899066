/*
 * Runs a monster's life on the level. Assemble adds the parts to the node once, SetConfig supplies
 * the kind, and the update component then calls Begin, Update and End. On each step the
 * configuration's strategy steers the monster through its model, which turns it to face the way it
 * moves and passes the position to the node and the physics body. Begin resets what a pooled
 * object may carry over from an earlier life, and End detaches the body and leaves a dying figure
 * in its place.
 */
#include "game/actors/monsters/monster.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "game/actors/body/physics_utils.h"
#include "game/actors/bombs/bomb_touch_component.h"
#include "game/actors/monsters/health_monster_renderer.h"
#include "game/actors/monsters/monster_die.h"
#include "game/level/config_manager.h"
#include "game/level/entity_manager.h"
#include "game/level/level_manager.h"
#include "game/level/parse_utils.h"
#include "game/level/trigger_entity.h"
#include "game/level/update_component.h"
#include "platform/engine/physics/physics_world.h"
#include "platform/engine/scene/node.h"

namespace game {

namespace {

/// Moves shorter than this (squared) do not turn the monster.
constexpr float kTurnEpsilonSquared = 1e-10f;
/// Text pixels per tile of the authored "healthText" size.
constexpr float kTextPixelsPerTile = 48.0f;

}  // namespace

// The level's base speed times the kind's own factor: a base of 1.5 and a factor of 2 give 3 tiles
// per second. Without a configuration the speed is 0.
float Monster::MonsterModel::Speed() const {
    const IMonsterConfig* config = _monster._config.get();
    return config != nullptr ? _monster._movementSpeed * config->Speed() : 0.0f;
}

void Monster::MonsterModel::SetPosition(engine::Vec2 position) {
    const engine::Vec2 move = position - _monster.Position();
    // The squared limit equals a move of 0.00001 tiles. A strategy that rests sets the same
    // position again, and a zero move has no direction, so the monster keeps facing as before.
    if (move.x * move.x + move.y * move.y >= kTurnEpsilonSquared) {
        _monster.SetDirection(MoveDirectionUtils::FromDirection(move));
    }
    _monster.SetPosition(position);
}

bool Monster::MonsterModel::CanMoveThroughSoftBlock() const {
    return _monster._config != nullptr && _monster._config->CanMoveThroughSoftBlock();
}

bool Monster::MonsterModel::CanMoveThroughBomb() const {
    return _monster._config != nullptr && _monster._config->CanMoveThroughBomb();
}

bool Monster::MonsterModel::CanConsumeBomb() const {
    return _monster._config != nullptr && _monster._config->CanConsumeBomb();
}

Monster::Monster(engine::Node& node) : EntityBase(node) {}

EntityFactory Monster::Factory(const engine::ViewContext* view, const std::vector<MonsterRendererSkin>& looks,
                               engine::TweenRunner* tweens) {
    // The looks are copied once here, and all monsters from this factory share that copy, so the
    // caller's vector need not outlive the call.
    MonsterLooks shared = std::make_shared<const std::vector<MonsterRendererSkin>>(looks);
    return [view, shared, tweens](engine::Node& node, const EntityTemplate& entityTemplate) -> Entity& {
        Monster& monster = node.AddBehaviour<Monster>();
        monster.Assemble(entityTemplate, view, shared, tweens);
        return monster;
    };
}

void Monster::Assemble(const EntityTemplate& entityTemplate, const engine::ViewContext* view,
                       MonsterLooks looks, engine::TweenRunner* tweens) {
    const JsonReader& data = entityTemplate.Data();
    _body = ActorBody::FromTemplate(data, engine::BodyType::Dynamic);
    _trigger = &GetNode().AddBehaviour<TriggerEntity>();
    _trigger->SetOwner(this);
    _touchComponent = &GetNode().AddBehaviour<BombTouchComponent>();
    // Contact with a new bomb is one of the inputs of the collision layer, so the layer is worked
    // out again whenever that contact changes.
    _touchComponent->SetOnTouchedBombChanged([this] { UpdateLayer(); });
    _renderer = &GetNode().AddBehaviour<MonsterRenderer>(view, std::move(looks));

    engine::TextStyle style;
    style.horizontal = engine::HorizontalAlign::Center;
    style.vertical = engine::VerticalAlign::Middle;
    style.outline.width = 2;
    engine::Vec2 offset{0.0f, 0.7f};
    if (data.Has("healthText")) {
        const JsonReader text = data.Object("healthText");
        if (text.Has("font")) {
            style.font = text.String("font");
        }
        if (text.Has("size")) {
            // The authored size is in tiles: 0.5 becomes 24 pixels. Tiny values are raised to 1
            // pixel.
            style.size = std::max(1, static_cast<int>(std::lround(text.Float("size") * kTextPixelsPerTile)));
        }
        if (text.Has("offset")) {
            const nlohmann::json& at = text.Json().at("offset");
            if (!at.is_array() || at.size() != 2 || !at[0].is_number() || !at[1].is_number()) {
                text.Fail("offset", "must be two numbers");
            }
            offset = {at[0].get<float>(), at[1].get<float>()};
        }
    }
    _healthRenderer = &GetNode().AddBehaviour<HealthMonsterRenderer>(view, tweens, std::move(style), offset);

    GetNode()
        .AddBehaviour<UpdateComponent>()
        .OnBegin([this] { Begin(); })
        .OnEnd([this] { End(); })
        .OnUpdate([this](float delta) { Update(delta); });
}

// May be called before the monster begins: the skin is applied at once, while UpdateLayer does
// nothing until there is a body. Health is not touched here; Begin reads it from the
// configuration, so a change of configuration in mid-life keeps the current health.
void Monster::SetConfig(std::shared_ptr<IMonsterConfig> config) {
    _config = std::move(config);
    if (_renderer != nullptr && _config != nullptr) {
        _renderer->SetSkin(_config->Skin());
    }
    UpdateLayer();
}

engine::Vec2 Monster::Position() const {
    const engine::Vec3 at = GetNode().LocalPosition();
    return {at.x, at.y};
}

void Monster::SetPosition(engine::Vec2 position) {
    // Depth follows the row, so monsters on different rows get different depths: y = 5 gives 0.05.
    GetNode().SetLocalPosition(position.x, position.y, position.y * 0.01f);
    const engine::PhysicsBody& body = _body.Body();
    // Before Begin and after End there is no attached body, and only the node moves. Begin then
    // attaches the body at the node's position.
    if (_body.World() != nullptr && body.IsValid()) {
        body.SetPosition({position.x, position.y});
    }
}

void Monster::SetHealth(int32_t health) {
    _health = health;
    if (_healthRenderer != nullptr) {
        _healthRenderer->SetHealth(health);
    }
}

void Monster::SetDirection(MoveDirection direction) {
    _direction = direction;
    if (_renderer != nullptr) {
        _renderer->SetDirection(direction);
    }
}

// Takes one point per call. Health is set before the kill, so the display has already hidden its
// number when the monster dies.
void Monster::Damage() {
    SetHealth(_health - 1);
    if (_health <= 0) {
        Kill();
    }
}

bool Monster::AnyAlive(IEntityManager& entities) {
    for (const Monster* monster : entities.FindEntities<Monster>()) {
        if (monster->IsAlive()) {
            return true;
        }
    }
    return false;
}

// Has to be called after a change to anything the mask depends on: the bomb contact, the
// configuration or the attached body. It returns early while no body is attached, which is why
// Begin calls it again after attaching.
void Monster::UpdateLayer() {
    const engine::PhysicsCollider& sensor = _body.Trigger();
    if (_body.World() == nullptr || !sensor.IsValid()) {
        return;
    }
    const bool touchNewBomb = _touchComponent != nullptr && _touchComponent->IsTouchingNewBomb();
    const bool throughSoftBlock = _config != nullptr && _config->CanMoveThroughSoftBlock();
    const bool throughBomb = _config != nullptr && _config->CanMoveThroughBomb();
    sensor.SetLayer(
        PhysicsUtils::ComputeLayerMask(_body.World()->Layers(), touchNewBomb, throughSoftBlock, throughBomb));
}

void Monster::Begin() {
    ILevelManager& level = *LevelManager();
    // A monster made while a clock holds the others is not frozen, even in a pooled object that
    // was frozen in its last life.
    if (UpdateComponent* component = GetUpdateComponent()) {
        component->SetTimeMultiplier(1.0f);
    }
    // Read once per life; the model multiplies it with the configuration's speed on each query.
    _movementSpeed = level.ConfigManager().MonsterMovementSpeed();
    if (_healthRenderer != nullptr) {
        // Must come before SetHealth. A pooled monster that last knew 3 and starts with 1 would
        // otherwise pop up a number as if it had been hit.
        _healthRenderer->Reset();
    }
    SetHealth(_config != nullptr ? _config->Health() : 0);
    const engine::Vec2 at = Position();
    // Attaches at the position given before the monster began, and must precede UpdateLayer, which
    // needs the world and a valid sensor.
    _body.Attach(level.EntityManager().Physics(), at, _trigger, _trigger);
    UpdateLayer();
    if (_renderer != nullptr) {
        _renderer->Restart();
    }
}

void Monster::Update(float delta) {
    if (_config == nullptr) {
        return;
    }
    // A configuration may have no strategy; the monster then stays where it is.
    if (const std::shared_ptr<IBehaviorStrategy>& strategy = _config->BehaviorStrategy()) {
        strategy->Process(_model, delta);
    }
}

void Monster::End() {
    ILevelManager& level = *LevelManager();
    if (_touchComponent != nullptr) {
        // Contacts are dropped before the body goes, so the next life of a pooled object does not
        // start with bombs from this one.
        _touchComponent->Clear();
    }
    _body.Detach();
    if (_renderer == nullptr) {
        return;
    }
    // Position, skin and direction are copied into locals and captured by value, so the callback
    // does not depend on this monster.
    const engine::Vec3 at = GetNode().LocalPosition();
    const MonsterSkin skin = _renderer->Skin();
    const MoveDirection direction = _direction;
    ParseUtils::CreateEntity<MonsterDie>(level, [at, skin, direction](MonsterDie& die) {
        die.GetNode().SetLocalPosition(at);
        die.SetSkin(skin);
        die.SetDirection(direction);
    });
}

}  // namespace game
