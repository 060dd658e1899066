// The bomb's look: the skeleton's looping "Bomb" animation in the skin of the bomb's BombSkin. In
// the last moments of its fuse the bomb switches to "Bomb Hurry" (a quicker pulse under a flashing
// red glow, when the art has it) so the player can tell which bomb is about to go off.
#pragma once

#include <memory>
#include <string_view>

#include "game/actors/body/animation_helper.h"
#include "game/services/bomb_skin.h"
#include "platform/engine/animation/skeleton_animation.h"
#include "platform/engine/scene/behaviour.h"

namespace engine {
class ViewContext;
}

namespace game {

class BombRenderer : public engine::Behaviour {
  public:
    /// The skeleton's main animation and the one of its last moments.
    static constexpr std::string_view kAnimation = "Bomb";
    static constexpr std::string_view kHurryAnimation = "Bomb Hurry";
    /// Seconds before the explosion at which the bomb starts to hurry.
    static constexpr float kHurrySeconds = 0.6f;

    /// The skeleton skin of a bomb skin. std::out_of_range "skin" outside the eight values.
    static std::string_view SkinName(BombSkin skin);

    /// With `data` the skeleton is played (and drawn at the node when there is a view); without it
    /// only the skin is kept.
    BombRenderer(engine::Node& node, const engine::ViewContext* view,
                 const std::shared_ptr<const engine::SkeletonData>& data);

    BombSkin Skin() const { return _skin; }
    /// Redraws in the new skin. std::out_of_range "skin" outside the eight values.
    void SetSkin(BombSkin skin);
    /// Starts the looping "Bomb" animation from its beginning.
    void Restart();
    /// Tells how long the fuse still burns; switches to the hurry animation near its end.
    void SetRemainingFuse(float seconds);
    /// Whether the hurry animation is showing.
    bool IsHurrying() const { return _hurrying; }

    AnimationHelper& Animation() { return _animation; }

  private:
    std::unique_ptr<engine::SkeletonAnimation> _headlessPlayer;
    AnimationHelper _animation;
    bool _hasHurry = false;
    bool _hurrying = false;
    BombSkin _skin = BombSkin::Default;
};

}  // namespace game
