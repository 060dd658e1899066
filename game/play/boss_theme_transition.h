// The full-screen animation the level screen plays after a boss level has been won and its
// completed dialog has closed, before the next level starts: each boss kind has its own animation,
// which leads into the next world's theme.
//
// The level screen waits for its completion to go on to the next level, so a kind without an
// animation (no entry, no data, or an entry the data lacks) completes at once instead of leaving the
// game waiting for ever.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/level/monster_skin.h"
#include "platform/engine/animation/skeleton_animation.h"
#include "platform/engine/scene/behaviour.h"

namespace engine {
class ViewContext;
}

namespace game {

class BossThemeTransition : public engine::Behaviour {
  public:
    /// Which animation plays after which boss.
    using MapSkinAnimation = std::vector<std::pair<MonsterSkin, std::string>>;

    /// The animations of the four bosses as the game names them ("BossForest transition", ...).
    static MapSkinAnimation DefaultAnimations();

    /// On a UI node; the animation is drawn when `view` and `data` are given. Hidden until shown.
    BossThemeTransition(engine::Node& node, const engine::ViewContext* view,
                        const std::shared_ptr<const engine::SkeletonData>& data, MapSkinAnimation animations);

    /// Shows the panel and plays, once, the animation named for `bossSkin`; `onComplete` runs when
    /// it finishes (at once when there is nothing to play).
    void Show(MonsterSkin bossSkin, std::function<void()> onComplete);
    /// Hides the panel; an animation still playing is dropped without completing.
    void Hide();
    bool IsShowing() const;

    /// The animation playing ("" when none).
    std::string CurrentAnimation() const;

    /// Advances the animation by the frame's seconds.
    void Update(float dt) override;

  private:
    MapSkinAnimation _mapSkinAnimation;
    std::unique_ptr<engine::SkeletonAnimation> _ownPlayer;
    engine::SkeletonAnimation* _player = nullptr;
};

}  // namespace game
