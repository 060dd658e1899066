// A booster dropped by a destroyed block, lying on one tile until the hero picks it up or a flame
// burns it. Picking it up plays its sound and applies it through the hero's booster manager.
//
// Made as a plain object (BoosterBlock(node)) it only holds its type; Factory builds the whole
// booster from its template: "body", "trigger" (the pick-up sensor) and "sprites"
// [{"booster": <BoosterType name>, "sprite": <picture>}, ...].
#pragma once

#include <memory>
#include <vector>

#include "game/actors/body/actor_body.h"
#include "game/level/entity.h"
#include "game/level/entity_creator.h"
#include "game/level/trigger_entity.h"
#include "game/services/booster_type.h"

namespace brenvik {
class IAudioManager;
}

namespace engine {
class ViewContext;
}

namespace game {

class BoosterRenderer;

class BoosterBlock : public EntityBase<BoosterBlock> {
  public:
    /// The state only, without behaviour.
    explicit BoosterBlock(engine::Node& node);

    /// `view` may be null (nothing drawn); a null `audioManager` is resolved from the service
    /// registry when the first booster starts.
    static EntityFactory Factory(const engine::ViewContext* view,
                                 const std::shared_ptr<brenvik::IAudioManager>& audioManager);

    /// Which booster it gives; setting it shows that type's picture only.
    BoosterType Type() const { return _type; }
    void SetType(BoosterType type);

    /// A collider began touching the booster: a hero picks it up (sound, apply, gone).
    void OnTouched(const engine::Contact& contact);

    /// The pictures, indexed by booster type value (empty for a plain booster).
    const std::vector<BoosterRenderer*>& Layers() const { return _layers; }
    const ActorBody& Physics() const { return _body; }

  private:
    void Assemble(const EntityTemplate& entityTemplate, const engine::ViewContext* view,
                  std::shared_ptr<brenvik::IAudioManager> audioManager);
    void Begin();
    void End();

    BoosterType _type = BoosterType::Fire;
    std::vector<BoosterRenderer*> _layers;
    std::shared_ptr<brenvik::IAudioManager> _audioManager;
    TriggerEntity* _trigger = nullptr;
    ActorBody _body;
};

/// The booster's relay: relays contacts like every TriggerEntity and also offers them to the
/// booster for pick-up.
class BoosterBlockTrigger : public TriggerEntity {
  public:
    BoosterBlockTrigger(engine::Node& node, BoosterBlock& booster) : TriggerEntity(node), _booster(booster) {}

    void OnTriggerBegin(const engine::Contact& contact) override;

  private:
    BoosterBlock& _booster;
};

}  // namespace game
