#include "game/actors/bombs/bomb.h"

#include <algorithm>
#include <cmath>

#include "framework/core/audio_manager.h"
#include "framework/core/service_locator.h"
#include "game/actors/body/physics_utils.h"
#include "game/actors/bombs/bomb_renderer.h"
#include "game/actors/bombs/bomb_touch_component.h"
#include "game/actors/hero/character.h"
#include "game/level/config_manager.h"
#include "game/level/entity_manager.h"
#include "game/level/level_manager.h"
#include "game/level/map_manager.h"
#include "game/level/schedule_manager.h"
#include "game/level/update_component.h"
#include "game/services/audio.h"
#include "platform/engine/scene/node.h"

namespace game {

namespace {

/// The actor behind the other side of a bomb contact, if it has a bomb-touch set.
BombTouchComponent* TouchComponentOf(const engine::Contact& contact) {
    Entity* actor = PhysicsUtils::GetEntity<Entity>(contact);
    return actor != nullptr ? actor->GetNode().GetBehaviour<BombTouchComponent>() : nullptr;
}

}  // namespace

Bomb::Bomb(engine::Node& node) : EntityBase(node) {}

EntityFactory Bomb::Factory(const engine::ViewContext* view,
                            const std::shared_ptr<const engine::SkeletonData>& skeleton,
                            const std::shared_ptr<brenvik::IAudioManager>& audioManager) {
    return
        [view, skeleton, audioManager](engine::Node& node, const EntityTemplate& entityTemplate) -> Entity& {
            Bomb& bomb = node.AddBehaviour<Bomb>();
            bomb.Assemble(entityTemplate, view, skeleton, audioManager);
            return bomb;
        };
}

void Bomb::Assemble(const EntityTemplate& entityTemplate, const engine::ViewContext* view,
                    const std::shared_ptr<const engine::SkeletonData>& skeleton,
                    std::shared_ptr<brenvik::IAudioManager> audioManager) {
    _audioManager = std::move(audioManager);
    _body = ActorBody::FromTemplate(entityTemplate.Data(), engine::BodyType::Static);
    _trigger = &GetNode().AddBehaviour<BombTrigger>(*this);
    _trigger->SetOwner(this);
    _renderer = &GetNode().AddBehaviour<BombRenderer>(view, skeleton);
    // Room for the planter and a few monsters, and for the victims of two lives' flames, so that
    // a bomb in play never allocates.
    _touchComponents.reserve(8);
    _damagedEntities.reserve(16);
    GetNode()
        .AddBehaviour<UpdateComponent>()
        .OnBegin([this] { Begin(); })
        .OnEnd([this] { End(); })
        .OnUpdate([this](float delta) { Update(delta); });
}

void Bomb::SetSkin(game::BombSkin skin) {
    if (_renderer != nullptr) {
        _renderer->SetSkin(skin);
    }
    _skin = skin;
}

void Bomb::SetIsNew(bool isNew) {
    _new = isNew;
    UpdateLayer();
    UpdateTouch();
}

bool Bomb::Damage(const Entity& entity) {
    return Damage(entity, _generation);
}

bool Bomb::Damage(const Entity& entity, uint32_t generation) {
    for (const DamageRecord& record : _damagedEntities) {
        if (record.Victim == &entity && record.Generation == generation) {
            return false;
        }
    }
    _damagedEntities.push_back({&entity, generation});
    return true;
}

void Bomb::OnActorEnter(BombTouchComponent& actor) {
    if (!_started || !IsAlive()) {
        return;
    }
    if (std::find(_touchComponents.begin(), _touchComponents.end(), &actor) == _touchComponents.end()) {
        _touchComponents.push_back(&actor);
    }
    UpdateTouch();
}

void Bomb::OnActorExit(BombTouchComponent& actor) {
    if (!_started || !IsAlive()) {
        return;
    }
    const auto found = std::find(_touchComponents.begin(), _touchComponents.end(), &actor);
    if (found != _touchComponents.end()) {
        _touchComponents.erase(found);
    }
    actor.RemoveTouchingNewBomb(*this);
    UpdateTouch();
}

void Bomb::UpdateTouch() {
    if (!_new) {
        for (BombTouchComponent* actor : _touchComponents) {
            actor->RemoveTouchingNewBomb(*this);
        }
        return;
    }
    if (_touchComponents.empty()) {
        // Nobody stands on it any more: from now on it blocks everyone without a bomb pass.
        SetIsNew(false);
        return;
    }
    for (BombTouchComponent* actor : _touchComponents) {
        actor->AddTouchingNewBomb(*this);
    }
}

void Bomb::UpdateLayer() {
    const engine::PhysicsCollider& collider = _body.Collider();
    if (_body.World() == nullptr || !collider.IsValid()) {
        return;
    }
    const engine::PhysicsLayers& layers = _body.World()->Layers();
    collider.SetLayer(layers.IndexOf(_new ? "New Bomb" : "Old Bomb"));
}

void Bomb::Begin() {
    ILevelManager& level = *LevelManager();
    if (_audioManager == nullptr) {
        _audioManager = brenvik::ServiceLocator::Resolve<brenvik::IAudioManager>();
    }
    ++_generation;
    // Flames of the previous life may still burn and still ask; anything older is done with.
    std::erase_if(_damagedEntities,
                  [this](const DamageRecord& record) { return record.Generation + 1 < _generation; });

    _spawnFire = true;
    _touchComponents.clear();
    const engine::Vec3 at = GetNode().LocalPosition();
    _body.Attach(level.EntityManager().Physics(), {at.x, at.y}, _trigger, _trigger);
    _started = true;

    if (_characterManager != nullptr && _characterManager->Character() != nullptr) {
        if (BombTouchComponent* planter = _characterManager->Character()->TouchComponent()) {
            _touchComponents.push_back(planter);
        }
    }
    SetIsNew(true);

    _fuseSeconds = level.ConfigManager().BombExplosionTimeOut();
    _burnt = 0.0f;
    if (_renderer != nullptr) {
        _renderer->Restart();
    }
    _scheduleKey = level.ScheduleManager().ScheduleOnce(_fuseSeconds, [this](int32_t) {
        _scheduleKey = -1;
        Kill();
    });
}

void Bomb::End() {
    ILevelManager& level = *LevelManager();
    if (_scheduleKey >= 0) {
        level.ScheduleManager().Clear(_scheduleKey);
        _scheduleKey = -1;
    }
    // The actors standing on it are free of it; contacts that end now are no longer counted.
    _started = false;
    for (BombTouchComponent* actor : _touchComponents) {
        actor->RemoveTouchingNewBomb(*this);
    }
    _touchComponents.clear();
    _body.Detach();

    // Halves go to the even neighbour, as everywhere on the grid.
    const engine::Vec3 at = GetNode().LocalPosition();
    const auto x = static_cast<int32_t>(std::nearbyint(at.x));
    const auto y = static_cast<int32_t>(std::nearbyint(at.y));
    IMapManager& map = level.MapManager();
    if (_spawnFire) {
        _audioManager->PlaySound(Audio::BombExplosion);
        map.AddBombFire(x, y, _fireLength, *this);
    }
    // Only its own record: the cell may already hold something else if the bomb was moved.
    const std::optional<TileRecord> record = map.GetTile(x, y);
    if (record && record->Entity == this) {
        map.SetTile(x, y, std::nullopt, nullptr);
    }
}

void Bomb::Update(float delta) {
    _burnt += delta;
    if (_renderer != nullptr) {
        _renderer->SetRemainingFuse(_fuseSeconds - _burnt);
    }
}

void BombTrigger::OnTriggerBegin(const engine::Contact& contact) {
    TriggerEntity::OnTriggerBegin(contact);
    // Only the sensor's overlaps say who stands on the bomb: an actor pushing against the solid
    // outline (relayed here as well) is beside it, not on it.
    if (contact.self != _bomb.Physics().Trigger()) {
        return;
    }
    if (BombTouchComponent* actor = TouchComponentOf(contact)) {
        _bomb.OnActorEnter(*actor);
    }
}

void BombTrigger::OnTriggerEnd(const engine::Contact& contact) {
    TriggerEntity::OnTriggerEnd(contact);
    if (contact.self != _bomb.Physics().Trigger()) {
        return;
    }
    if (BombTouchComponent* actor = TouchComponentOf(contact)) {
        _bomb.OnActorExit(*actor);
    }
}

}  // namespace game
