#include "game/actors/blocks/level_exit.h"

#include <algorithm>
#include <vector>

#include "game/actors/hero/character.h"
#include "game/actors/monsters/monster.h"
#include "game/level/entity_manager.h"
#include "game/level/level_manager.h"
#include "game/level/trigger_entity.h"
#include "game/level/update_component.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/view/sprite_renderer.h"

namespace game {

/// The door's relay, which also keeps the relays of the heroes whose contact with the door has
/// begun and not ended, in the order they came.
class LevelExit::DoorTrigger final : public TriggerEntity {
  public:
    explicit DoorTrigger(engine::Node& node) : TriggerEntity(node) { _heroes.reserve(1); }

    void OnTriggerBegin(const engine::Contact& contact) override {
        const auto* other = dynamic_cast<const TriggerEntity*>(contact.otherOwner);
        if (other != nullptr && other->Owner() != nullptr &&
            other->Owner()->Class().IsA(EntityClass::Of<Character>())) {
            _heroes.push_back(other);
        }
        TriggerEntity::OnTriggerBegin(contact);
    }
    void OnTriggerEnd(const engine::Contact& contact) override {
        Forget(contact);
        TriggerEntity::OnTriggerEnd(contact);
    }
    // The relay hands a solid outline's begin to OnTriggerBegin, so its end is forgotten as well.
    void OnCollisionEnd(const engine::Contact& contact) override { Forget(contact); }

    /// Relays each hero in the doorway as if it had just walked in.
    void RelayHeroesInside() const {
        // By index: a hero let out may end the level, and what that takes away changes the list.
        for (std::size_t i = 0; i < _heroes.size(); ++i) {
            _heroes[i]->Relay(*this);
        }
    }
    void Clear() { _heroes.clear(); }

  private:
    void Forget(const engine::Contact& contact) {
        const auto found = std::find(_heroes.begin(), _heroes.end(), contact.otherOwner);
        if (found != _heroes.end()) {
            _heroes.erase(found);
        }
    }

    std::vector<const TriggerEntity*> _heroes;
};

LevelExit::LevelExit(engine::Node& node) : EntityBase(node) {}

EntityFactory LevelExit::Factory(const engine::ViewContext* view) {
    return [view](engine::Node& node, const EntityTemplate& entityTemplate) -> Entity& {
        LevelExit& exit = node.AddBehaviour<LevelExit>();
        exit.Assemble(entityTemplate, view);
        return exit;
    };
}

void LevelExit::Assemble(const EntityTemplate& entityTemplate, const engine::ViewContext* view) {
    const JsonReader& data = entityTemplate.Data();
    _body = ActorBody::FromTemplate(data, engine::BodyType::Static);
    _trigger = &GetNode().AddBehaviour<DoorTrigger>();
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
    SetIsTriggered(false);
    GetNode()
        .AddBehaviour<UpdateComponent>()
        .OnBegin([this] { Begin(); })
        .OnEnd([this] { End(); })
        .OnUpdate([this](float delta) { Update(delta); });
}

void LevelExit::SetIsTriggered(bool triggered) {
    const bool opening = triggered && !_triggered;
    _triggered = triggered;
    if (_openGate != nullptr) {
        _openGate->SetActive(triggered);
    }
    if (_closedGate != nullptr) {
        _closedGate->SetActive(!triggered);
    }
    if (opening && _trigger != nullptr) {
        _trigger->RelayHeroesInside();
    }
}

void LevelExit::Begin() {
    _trigger->Clear();
    SetIsTriggered(false);
    const engine::Vec3 at = GetNode().LocalPosition();
    _body.Attach(LevelManager()->EntityManager().Physics(), {at.x, at.y}, _trigger, _trigger);
}

void LevelExit::Update(float /*delta*/) {
    if (!_triggered && !Monster::AnyAlive(LevelManager()->EntityManager())) {
        SetIsTriggered(true);
    }
}

void LevelExit::End() {
    _body.Detach();
    _trigger->Clear();
}

}  // namespace game
