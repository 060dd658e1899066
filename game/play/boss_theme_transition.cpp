/*
 * Looks up an animation by boss skin and plays it once on a skeleton player, which belongs to a
 * child renderer or, without a view, to this object. Update drives the player in both cases, so
 * the completion given to Show waits for the same stretch of animation whether or not anything is
 * drawn. With no player or no matching animation, Show runs the completion before it returns.
 */
#include "game/play/boss_theme_transition.h"

#include <algorithm>

#include "platform/engine/log/platform_log.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/view/skeleton_renderer.h"

namespace game {

BossThemeTransition::MapSkinAnimation BossThemeTransition::DefaultAnimations() {
    return {
        {MonsterSkin::BossForest, "BossForest transition"},
        {MonsterSkin::BossGalaxy, "BossGalaxy transition"},
        {MonsterSkin::BossFire, "BossFire transition"},
        {MonsterSkin::BossIce, "BossIce transition"},
    };
}

BossThemeTransition::BossThemeTransition(engine::Node& node, const engine::ViewContext* view,
                                         const std::shared_ptr<const engine::SkeletonData>& data,
                                         MapSkinAnimation animations)
    : Behaviour(node), _mapSkinAnimation(std::move(animations)) {
    // Null data leaves _player null, and the methods that use the player test for that.
    if (data != nullptr) {
        if (view != nullptr) {
            auto& renderer =
                node.CreateChild("Animation").AddBehaviour<engine::SkeletonRenderer>(*view, data);
            renderer.SetLayer(engine::DrawLayer::Ui);
            // Advanced here, so the track and its completion follow one clock.
            renderer.SetSpeed(0.0f);
            _player = &renderer.Animation();
        } else {
            // _player owns nothing: here it points into _ownPlayer, above into the renderer on the
            // child node.
            _ownPlayer = std::make_unique<engine::SkeletonAnimation>(data);
            _player = _ownPlayer.get();
        }
    }
    node.SetActive(false);
}

void BossThemeTransition::Show(MonsterSkin bossSkin, std::function<void()> onComplete) {
    const auto found = std::find_if(_mapSkinAnimation.begin(), _mapSkinAnimation.end(),
                                    [bossSkin](const auto& entry) { return entry.first == bossSkin; });
    // The tests run left to right, so the entry and the player are known to exist before the data
    // is asked for the animation.
    if (found == _mapSkinAnimation.end() || _player == nullptr ||
        _player->Data().FindAnimation(found->second) == nullptr) {
        if (found != _mapSkinAnimation.end()) {
            engine::PlatformLog::Warning("Boss theme transition: no animation " + found->second);
        }
        // Nothing to watch: the level screen goes straight on.
        if (onComplete) {
            onComplete();
        }
        return;
    }
    GetNode().SetActive(true);
    // The end of the animation does not deactivate the panel; it stays active until Hide is
    // called. The wrapper is needed because calling an empty std::function throws.
    _player->Play(found->second, false, [onComplete = std::move(onComplete)] {
        if (onComplete) {
            onComplete();
        }
    });
}

void BossThemeTransition::Hide() {
    if (_player != nullptr) {
        _player->ClearTrack();
    }
    GetNode().SetActive(false);
}

bool BossThemeTransition::IsShowing() const {
    return GetNode().IsActiveSelf();
}

std::string BossThemeTransition::CurrentAnimation() const {
    return _player != nullptr ? _player->CurrentAnimation() : std::string();
}

void BossThemeTransition::Update(float dt) {
    if (_player != nullptr) {
        _player->Update(dt);
    }
}

}  // namespace game
