// A monster's death, left where it fell: the monster's die animation of its last facing, played
// once, under a short puff of pictures; it removes itself after a while.
//
// Made as a plain object (MonsterDie(node)) it only holds its state; Factory builds it from its
// template: "animation" {"duration", "sprites"} (the puff) and "lifetime" (seconds, 2.5 if absent).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/actors/monsters/monster_renderer.h"
#include "game/level/entity.h"
#include "game/level/entity_creator.h"
#include "game/level/sprite_animator_config.h"

namespace engine {
class SpriteRenderer;
class ViewContext;
}  // namespace engine

namespace game {

class MonsterDie : public EntityBase<MonsterDie> {
  public:
    /// Seconds before it goes, unless the template says otherwise.
    static constexpr float kDefaultLifetime = 2.5f;

    /// The state only, without behaviour.
    explicit MonsterDie(engine::Node& node);

    static EntityFactory Factory(const engine::ViewContext* view,
                                 const std::vector<MonsterRendererSkin>& looks);

    /// The dead monster's skin and facing; set before it starts.
    MonsterSkin Skin() const { return _skin; }
    void SetSkin(MonsterSkin skin);
    MoveDirection Direction() const { return _direction; }
    void SetDirection(MoveDirection direction);

    /// The puff picture showing now, or null once the puff is over (or before it starts).
    const std::string* Picture() const { return _pictureShown ? _picture : nullptr; }
    MonsterRenderer* Renderer() const { return _renderer; }
    /// Seconds since it started.
    float Time() const { return _time; }

  private:
    void Assemble(const EntityTemplate& entityTemplate, const engine::ViewContext* view, MonsterLooks looks);
    void Begin();
    void End();
    void Update(float delta) override;
    void ShowPicture(const std::string* picture);

    SpriteAnimatorConfig _animation;
    float _lifetime = kDefaultLifetime;
    engine::Node* _pictureNode = nullptr;
    engine::SpriteRenderer* _pictureRenderer = nullptr;
    MonsterRenderer* _renderer = nullptr;
    MonsterSkin _skin = MonsterSkin::Skin0;
    MoveDirection _direction = MoveDirection::Down;
    const std::string* _picture = nullptr;
    bool _pictureShown = false;
    float _time = 0.0f;
    int32_t _scheduleKey = -1;
};

}  // namespace game
