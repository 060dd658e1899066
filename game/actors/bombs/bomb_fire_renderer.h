// The look of one flame: a frame animation chosen by the flame's bomb skin from an authored list of
// (skin, animation) pairs, shown at the flame's age. The first pair of the skin wins; a skin without
// a pair of its own uses the first pair of the list, so a missing flame colour still burns.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/level/json_reader.h"
#include "game/level/sprite_animator_config.h"
#include "game/services/bomb_skin.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/view/sprite_lookup.h"

namespace engine {
class ViewContext;
}

namespace game {

class BombFireRenderer : public engine::Behaviour {
  public:
    using SkinAnimation = std::pair<BombSkin, SpriteAnimatorConfig>;

    /// The pairs of a flame template: either "skins": [{"skin": "Blue", "duration": 0.5,
    /// "sprites": [...]}, ...] or one "animation": {"duration", "sprites"} for every skin.
    /// Errors name the file and the field.
    static std::vector<SkinAnimation> ReadAnimations(const JsonReader& data);

    /// Draws at the node when there is a view.
    BombFireRenderer(engine::Node& node, const engine::ViewContext* view,
                     std::vector<SkinAnimation> animations);

    BombSkin Skin() const { return _skin; }
    void SetSkin(BombSkin skin);
    /// Seconds since the flame appeared.
    float Time() const { return _time; }
    void SetTime(float time);
    /// The picture shown now, or null when there is none.
    const std::string* Sprite() const { return _sprite; }

    void Draw(engine::DrawQueue& queue) override;

  private:
    void Redraw();

    const engine::ViewContext* _view;
    std::vector<SkinAnimation> _animations;
    const SpriteAnimatorConfig* _current = nullptr;
    const std::string* _sprite = nullptr;
    BombSkin _skin = BombSkin::Default;
    float _time = 0.0f;
    engine::SpriteLookup _lookup;
};

}  // namespace game
