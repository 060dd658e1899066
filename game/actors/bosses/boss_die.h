// A boss's death: its kind's death animation, played once where the boss fell; the entity kills
// itself when the animation ends (on the next step when the kind has no death animation).
//
// Made as a plain object (BossDie(node)) it only holds its skin; Factory builds it with its own
// BossRenderer from the "BossDie" template ("renderers", as for the boss).
#pragma once

#include "game/actors/bosses/boss_renderer.h"
#include "game/level/entity.h"
#include "game/level/entity_creator.h"
#include "game/level/monster_skin.h"

namespace engine {
class ViewContext;
}

namespace game {

class BossDie : public EntityBase<BossDie> {
  public:
    /// The state only, without behaviour.
    explicit BossDie(engine::Node& node);

    /// `view` may be null (nothing drawn); skeletons come from `loader` (none when empty).
    static EntityFactory Factory(const engine::ViewContext* view, BossRenderer::SkeletonLoader loader);

    /// The kind of the boss that died; shows its animation set.
    MonsterSkin Skin() const { return _skin; }
    void SetSkin(MonsterSkin skin);

    /// The way the boss faced when it fell; the death animation is mirrored the same way.
    void SetDirection(MoveDirection direction);

    /// Null for a plain object.
    BossRenderer* Renderer() const { return _renderer; }

  private:
    void Assemble(const engine::ViewContext* view, std::vector<BossRendererSkin::Config> skins);
    void Begin();
    void Step(float delta);

    MonsterSkin _skin = MonsterSkin::BossForest;
    BossRenderer* _renderer = nullptr;
};

}  // namespace game
