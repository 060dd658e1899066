// A bomb on one tile: planted by a character manager, it burns for the level's fuse time and then
// spreads flames of its fire length along its row and column. Its flames hurt each victim at most
// once, however many of them the victim touches.
//
// A fresh bomb is "new": the actors standing on it (at first only its planter) may walk off it,
// and it turns "old" for good the moment nobody overlaps it; from then on it blocks them. The bomb
// keeps the set of touching actors and tells their BombTouchComponents, which recompute their
// collision layers.
//
// Made as a plain object (Bomb(node)) it only holds its state; Factory builds the whole bomb (fuse,
// explosion, physics, picture) from its template.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/actors/body/actor_body.h"
#include "game/level/character_manager.h"
#include "game/level/entity.h"
#include "game/level/entity_creator.h"
#include "game/level/trigger_entity.h"
#include "game/services/bomb_skin.h"

namespace brenvik {
class IAudioManager;
}

namespace engine {
class SkeletonData;
class ViewContext;
}  // namespace engine

namespace game {

class BombRenderer;
class BombTouchComponent;

class Bomb : public EntityBase<Bomb> {
  public:
    /// The state only, without behaviour.
    explicit Bomb(engine::Node& node);

    /// Builds bombs from the "Bomb" template (body, collider and trigger). `view` may be null
    /// (nothing drawn), `skeleton` too (no picture); a null `audioManager` is resolved from the
    /// service registry when the first bomb starts.
    static EntityFactory Factory(const engine::ViewContext* view,
                                 const std::shared_ptr<const engine::SkeletonData>& skeleton,
                                 const std::shared_ptr<brenvik::IAudioManager>& audioManager);

    /// Who planted it; null until the map manager sets it.
    ICharacterManager* CharacterManager() const { return _characterManager; }
    void SetCharacterManager(ICharacterManager* owner) { _characterManager = owner; }
    /// How many tiles its flames reach in each direction.
    int32_t FireLength() const { return _fireLength; }
    void SetFireLength(int32_t length) { _fireLength = length; }
    /// Whether its explosion makes flames (a bomb swallowed by a monster makes none).
    bool CanSpawnFire() const { return _spawnFire; }
    void SetCanSpawnFire(bool spawnFire) { _spawnFire = spawnFire; }
    /// Its look, which its flames share; redraws it. std::out_of_range "skin" outside the eight
    /// values when the bomb has a picture.
    game::BombSkin Skin() const { return _skin; }
    void SetSkin(game::BombSkin skin);
    /// Whether actors standing on it may still walk off it. Setting it moves the bomb's solid
    /// collider to "New Bomb" or "Old Bomb" and updates the touching actors.
    bool IsNew() const { return _new; }
    void SetIsNew(bool isNew);

    /// True the first time it is called with `entity` since the bomb started, false afterwards.
    bool Damage(const Entity& entity);
    /// The same for the bomb's life `generation` (its flames may outlive it while the object is
    /// already reused by a new bomb).
    bool Damage(const Entity& entity, uint32_t generation);
    /// Counts the bomb's lives: a new one begins every time it starts.
    uint32_t Generation() const { return _generation; }

    /// An actor's body began or stopped overlapping the bomb (ignored while the bomb is not alive).
    void OnActorEnter(BombTouchComponent& actor);
    void OnActorExit(BombTouchComponent& actor);
    /// The actors overlapping it.
    const std::vector<BombTouchComponent*>& TouchComponents() const { return _touchComponents; }

    /// Its picture, or null for a plain bomb.
    BombRenderer* Renderer() const { return _renderer; }
    /// Its physics.
    const ActorBody& Physics() const { return _body; }

  private:
    struct DamageRecord {
        const Entity* Victim;
        uint32_t Generation;
    };

    void Assemble(const EntityTemplate& entityTemplate, const engine::ViewContext* view,
                  const std::shared_ptr<const engine::SkeletonData>& skeleton,
                  std::shared_ptr<brenvik::IAudioManager> audioManager);
    void Begin();
    void End();
    void Update(float delta) override;
    void UpdateTouch();
    void UpdateLayer();

    ICharacterManager* _characterManager = nullptr;
    int32_t _fireLength = 0;
    bool _spawnFire = true;
    bool _new = false;
    bool _started = false;
    game::BombSkin _skin = game::BombSkin::Default;
    uint32_t _generation = 0;
    std::vector<DamageRecord> _damagedEntities;
    std::vector<BombTouchComponent*> _touchComponents;
    int32_t _scheduleKey = -1;
    float _fuseSeconds = 0.0f;
    float _burnt = 0.0f;
    BombRenderer* _renderer = nullptr;
    TriggerEntity* _trigger = nullptr;
    ActorBody _body;
    std::shared_ptr<brenvik::IAudioManager> _audioManager;
};

/// The bomb's relay: relays contacts like every TriggerEntity and also tells its bomb which actors
/// start and stop overlapping it.
class BombTrigger : public TriggerEntity {
  public:
    BombTrigger(engine::Node& node, Bomb& bomb) : TriggerEntity(node), _bomb(bomb) {}

    void OnTriggerBegin(const engine::Contact& contact) override;
    void OnTriggerEnd(const engine::Contact& contact) override;

  private:
    Bomb& _bomb;
};

}  // namespace game
