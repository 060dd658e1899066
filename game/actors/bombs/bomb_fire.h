// One flame of an exploding bomb, on one tile, for half a second. Flames are never recorded in the
// map's occupancy; what they hurt they hurt through their bomb, so one bomb hurts each victim once.
//
// Made as a plain object (BombFire(node)) it only holds its state; Factory builds the whole flame
// (life timer, trigger, picture) from its template.
#pragma once

#include <cstdint>

#include "game/actors/body/actor_body.h"
#include "game/actors/bombs/bomb.h"
#include "game/level/character_manager.h"
#include "game/level/entity.h"
#include "game/level/entity_creator.h"
#include "game/services/bomb_skin.h"

namespace engine {
class ViewContext;
}

namespace game {

class BombFireRenderer;
class TriggerEntity;

class BombFire : public EntityBase<BombFire> {
  public:
    /// How long a flame burns.
    static constexpr float kLifetime = 0.5f;

    /// The state only, without behaviour.
    explicit BombFire(engine::Node& node);

    /// Builds flames from the "BombFire" template (body, trigger and the pictures per skin, see
    /// BombFireRenderer::ReadAnimations). `view` may be null (nothing drawn).
    static EntityFactory Factory(const engine::ViewContext* view);

    /// The bomb whose explosion made it; null until set. Setting it remembers which of the bomb's
    /// lives made the flame.
    game::Bomb* Owner() const { return _owner; }
    void SetOwner(game::Bomb* owner);
    /// Kept for whoever wants to know; no flame behaviour reads it.
    ICharacterManager* CharacterManager() const { return _characterManager; }
    void SetCharacterManager(ICharacterManager* manager) { _characterManager = manager; }
    /// Its look: the owner bomb's skin.
    game::BombSkin Skin() const { return _skin; }
    void SetSkin(game::BombSkin skin);

    /// Asks the owner bomb whether it may hurt `entity` (true once per victim and bomb); false
    /// without an owner.
    bool Damage(const Entity& entity);

    /// Its picture, or null for a plain flame.
    BombFireRenderer* Renderer() const { return _renderer; }
    const ActorBody& Physics() const { return _body; }

  private:
    void Assemble(const EntityTemplate& entityTemplate, const engine::ViewContext* view);
    void Begin();
    void End();
    void Update(float delta) override;

    game::Bomb* _owner = nullptr;
    uint32_t _ownerGeneration = 0;
    ICharacterManager* _characterManager = nullptr;
    game::BombSkin _skin = game::BombSkin::Default;
    int32_t _scheduleKey = -1;
    BombFireRenderer* _renderer = nullptr;
    TriggerEntity* _trigger = nullptr;
    ActorBody _body;
};

}  // namespace game
