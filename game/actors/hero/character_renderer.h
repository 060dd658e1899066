// The hero's look: which skeleton and skin it wears, and which animation plays for its display
// state (invincible, ghosting, moving, facing). Every write of the state chooses the animation
// again, but only replaces the running one when the state shown actually changed, so a hero that
// keeps walking the same way keeps one smooth walk cycle.
//
// Facing is the last non-zero direction: a hero that stops keeps looking where it went. The side
// animations face left and are mirrored for right.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/actors/body/animation_helper.h"
#include "game/actors/body/move_direction.h"
#include "platform/engine/animation/skeleton_animation.h"
#include "platform/engine/render/geometry.h"
#include "platform/engine/scene/behaviour.h"

namespace engine {
class ViewContext;
}

namespace game {

enum class CharacterSkin : int32_t;

/// The skeleton data one hero skin is drawn with, and the skeleton's skin to wear ("" for none).
struct CharacterLook {
    std::shared_ptr<const engine::SkeletonData> Data;
    std::string Skin;
};

class CharacterRenderer : public engine::Behaviour {
  public:
    /// The skeleton skin names of the hero skins, in CharacterSkin order.
    static constexpr std::string_view kSkinNames[] = {"Zoro",   "Helmer", "Serena", "Artemis",
                                                      "Louisa", "Oriana", "Barnaby"};

    /// One look per hero skin from a single skeleton that holds every skin under its name.
    static std::vector<CharacterLook> LooksFromSkeleton(
        const std::shared_ptr<const engine::SkeletonData>& data);

    /// `configs` is indexed by CharacterSkin. With a view the skeleton is drawn at the node; without
    /// one it is only played (headless levels and tests). With no configs nothing is played at all.
    CharacterRenderer(engine::Node& node, const engine::ViewContext* view,
                      std::vector<CharacterLook> configs);

    CharacterSkin Skin() const { return _skin; }
    /// Wears the skin's skeleton data; the current animation carries over at the same time.
    /// std::out_of_range "skin" when `configs` has no entry for it.
    void SetSkin(CharacterSkin skin);
    bool IsInvincible() const { return _invincible; }
    void SetIsInvincible(bool invincible);
    bool IsGhosting() const { return _ghosting; }
    void SetIsGhosting(bool ghosting);
    bool IsMoving() const { return _moving; }
    void SetIsMoving(bool moving);
    /// The last movement input (zero when standing still).
    engine::Vec2 Direction() const { return _direction; }
    void SetDirection(engine::Vec2 direction);

    /// The facing last shown, or nothing before the first choice.
    std::optional<MoveDirection> Facing() const { return _moveDirection; }
    /// The player, for the animations outside the state table ("hurt", "jumping", "die").
    AnimationHelper& Animation() { return _animation; }
    const AnimationHelper& Animation() const { return _animation; }

    /// Chooses the animation for the current state (see the header comment).
    void UpdateDisplay();

  private:
    std::vector<CharacterLook> _configs;
    std::unique_ptr<engine::SkeletonAnimation> _headlessPlayer;
    AnimationHelper _animation;
    CharacterSkin _skin{};
    bool _invincible = false;
    bool _ghosting = false;
    bool _moving = false;
    engine::Vec2 _direction;
    std::optional<bool> _lastInvincible;
    std::optional<bool> _lastGhosting;
    std::optional<bool> _lastMoving;
    std::optional<engine::Vec2> _lastDirection;
    std::optional<MoveDirection> _moveDirection;
};

}  // namespace game
