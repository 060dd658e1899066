/*
 * Assembles a door from a template and switches it from closed to open when no monster is left
 * alive. Factory creates the behaviour and Assemble wires up its trigger, gate nodes and update
 * callbacks; Begin then attaches the physics body, Update watches the monsters and End detaches
 * the body. The flag and the two gate nodes change together through SetIsTriggered.
 */
#include "game/actors/level_exit.h"

#include "game/actors/monster.h"
#include "game/level/entity_manager.h"
#include "game/level/level_manager.h"
#include "game/level/trigger_entity.h"
#include "game/level/update_component.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/view/sprite_renderer.h"

namespace game {

LevelExit::LevelExit(engine::Node& node) : EntityBase(node) {}

EntityFactory LevelExit::Factory(const engine::ViewContext* view) {
    // The lambda keeps the raw view pointer, so a non-null view must still exist whenever the
    // factory runs.
    return [view](engine::Node& node, const EntityTemplate& entityTemplate) -> Entity& {
        LevelExit& exit = node.AddBehaviour<LevelExit>();
        exit.Assemble(entityTemplate, view);
        return exit;
    };
}

void LevelExit::Assemble(const EntityTemplate& entityTemplate, const engine::ViewContext* view) {
    const JsonReader& data = entityTemplate.Data();
    _body = ActorBody::FromTemplate(data, engine::BodyType::Static);
    _trigger = &GetNode().AddBehaviour<TriggerEntity>();
    _trigger->SetOwner(this);
    _openGate = &GetNode().CreateChild("Open");
    _closedGate = &GetNode().CreateChild("Closed");
    if (view != nullptr) {
        if (data.Has("openSprite")) {
            _openGate->AddBehaviour<engine::SpriteRenderer>(*view, data.String("openSprite"));
        }
        if (data.Has("closedSprite")) {
            _closedGate->AddBehaviour<engine::SpriteRenderer>(*view, data.String("closedSprite"));
        }
    }
    // Must follow the creation of both gate nodes, so that Closed starts active and Open inactive.
    SetIsTriggered(false);
    GetNode()
        .AddBehaviour<UpdateComponent>()
        .OnBegin([this] { Begin(); })
        .OnEnd([this] { End(); })
        .OnUpdate([this](float delta) { Update(delta); });
}

void LevelExit::SetIsTriggered(bool triggered) {
    _triggered = triggered;
    if (_openGate != nullptr) {
        _openGate->SetActive(triggered);
    }
    if (_closedGate != nullptr) {
        _closedGate->SetActive(!triggered);
    }
}

void LevelExit::Begin() {
    SetIsTriggered(false);
    // The body is placed where the node stands at this moment, so the node must be positioned
    // before Begin.
    const engine::Vec3 at = GetNode().LocalPosition();
    _body.Attach(LevelManager()->EntityManager().Physics(), {at.x, at.y}, _trigger, _trigger);
}

void LevelExit::Update(float /*delta*/) {
    // Once the door is open the flag short-circuits the monster check, so a monster that appears
    // later does not close it.
    if (!_triggered && !Monster::AnyAlive(LevelManager()->EntityManager())) {
        SetIsTriggered(true);
    }
}

void LevelExit::End() {
    _body.Detach();
}

}  // namespace game
