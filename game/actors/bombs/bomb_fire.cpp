/*
 * Runs one flame from start to end: Begin attaches the body where the node stands and schedules
 * the kill, Update advances the picture's clock, and End cancels a pending kill and detaches the
 * body. Questions about damage go to the owner bomb along with the life number noted in SetOwner,
 * so the owner must be set during the life that made the flame.
 */
#include "game/actors/bombs/bomb_fire.h"

#include "game/actors/bombs/bomb_fire_renderer.h"
#include "game/level/entity_manager.h"
#include "game/level/level_manager.h"
#include "game/level/schedule_manager.h"
#include "game/level/trigger_entity.h"
#include "game/level/update_component.h"
#include "platform/engine/scene/node.h"

namespace game {

BombFire::BombFire(engine::Node& node) : EntityBase(node) {}

EntityFactory BombFire::Factory(const engine::ViewContext* view) {
    return [view](engine::Node& node, const EntityTemplate& entityTemplate) -> Entity& {
        BombFire& fire = node.AddBehaviour<BombFire>();
        fire.Assemble(entityTemplate, view);
        return fire;
    };
}

void BombFire::Assemble(const EntityTemplate& entityTemplate, const engine::ViewContext* view) {
    _body = ActorBody::FromTemplate(entityTemplate.Data(), engine::BodyType::Dynamic);
    _trigger = &GetNode().AddBehaviour<TriggerEntity>();
    _trigger->SetOwner(this);
    _renderer = &GetNode().AddBehaviour<BombFireRenderer>(
        view, BombFireRenderer::ReadAnimations(entityTemplate.Data()));
    GetNode()
        .AddBehaviour<UpdateComponent>()
        .OnBegin([this] { Begin(); })
        .OnEnd([this] { End(); })
        .OnUpdate([this](float delta) { Update(delta); });
}

void BombFire::SetOwner(game::Bomb* owner) {
    _owner = owner;
    // Copied now because the bomb object may start another life while this flame burns: a flame of
    // life 3 keeps asking with 3 after the bomb has moved on to 4.
    _ownerGeneration = owner != nullptr ? owner->Generation() : 0;
}

void BombFire::SetSkin(game::BombSkin skin) {
    _skin = skin;
    if (_renderer != nullptr) {
        _renderer->SetSkin(skin);
    }
}

bool BombFire::Damage(const Entity& entity) {
    return _owner != nullptr && _owner->Damage(entity, _ownerGeneration);
}

void BombFire::Begin() {
    ILevelManager& level = *LevelManager();
    if (_renderer != nullptr) {
        // Update only adds to the clock, so each start has to reset it.
        _renderer->SetTime(0.0f);
    }
    const engine::Vec3 at = GetNode().LocalPosition();
    _body.Attach(level.EntityManager().Physics(), {at.x, at.y}, _trigger, _trigger);
    _scheduleKey = level.ScheduleManager().ScheduleOnce(kLifetime, [this](int32_t) {
        // The timer has fired, so its key is dropped before Kill; End then finds nothing to
        // cancel.
        _scheduleKey = -1;
        Kill();
    });
}

void BombFire::End() {
    // A key still held means the flame ended early; its timer would otherwise call Kill on this
    // object later.
    if (_scheduleKey >= 0) {
        LevelManager()->ScheduleManager().Clear(_scheduleKey);
        _scheduleKey = -1;
    }
    _body.Detach();
}

void BombFire::Update(float delta) {
    if (_renderer != nullptr) {
        _renderer->SetTime(_renderer->Time() + delta);
    }
}

}  // namespace game
