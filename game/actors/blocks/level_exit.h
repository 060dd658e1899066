// The exit door, made where the block hiding it was destroyed. It opens at its first update after
// the last monster has gone (bosses do not count) and never closes again; the hero walking into
// the open door completes the level (the hero's contact does that). Contacts are only told when
// they begin, so the door keeps the heroes standing in it and, on opening, lets out a hero that is
// already there as if it had just walked in: standing in the doorway counts.
//
// Made as a plain object (LevelExit(node)) it only holds its open state; Factory builds the whole
// door from its template: "body", "trigger", "openSprite" and "closedSprite".
#pragma once

#include "game/actors/body/actor_body.h"
#include "game/level/entity.h"
#include "game/level/entity_creator.h"

namespace engine {
class ViewContext;
}

namespace game {

class LevelExit : public EntityBase<LevelExit> {
  public:
    /// The state only, without behaviour.
    explicit LevelExit(engine::Node& node);

    /// `view` may be null (nothing drawn).
    static EntityFactory Factory(const engine::ViewContext* view);

    /// True while the door is open; writing it redraws the door. Opening it lets out a hero already
    /// standing in it.
    bool IsTriggered() const { return _triggered; }
    void SetIsTriggered(bool triggered);

    /// The open and closed pictures' nodes (null for a plain exit).
    engine::Node* OpenGate() const { return _openGate; }
    engine::Node* ClosedGate() const { return _closedGate; }
    const ActorBody& Physics() const { return _body; }

  private:
    class DoorTrigger;

    void Assemble(const EntityTemplate& entityTemplate, const engine::ViewContext* view);
    void Begin();
    void End();
    void Update(float delta) override;

    bool _triggered = false;
    engine::Node* _openGate = nullptr;
    engine::Node* _closedGate = nullptr;
    DoorTrigger* _trigger = nullptr;
    ActorBody _body;
};

}  // namespace game
