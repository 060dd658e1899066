// A thin wrapper over one skeletal-animation player, used by the hero's renderers: the skeleton's
// skin and mirroring, playing one named animation on its single track, and swapping the skeleton
// data (another hero skin) without a visible jump in the animation.
//
// Authored data may lack an animation or a skin the code asks for; that is reported to the log once
// per name and the player keeps what it showed, so a gap in the art never stops a level.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/engine/animation/skeleton_animation.h"

namespace game {

class AnimationHelper {
  public:
    /// Drives nothing: every call is ignored and reads answer defaults.
    AnimationHelper() = default;
    /// Drives `player`, which must outlive the helper.
    explicit AnimationHelper(engine::SkeletonAnimation& player) : _player(&player) {}

    /// Whether there is a player behind it.
    bool HasPlayer() const { return _player != nullptr; }
    /// The player behind it, or null.
    engine::SkeletonAnimation* Player() const { return _player; }

    /// The skeleton's skin name ("" for none).
    std::string_view Skin() const;
    void SetSkin(std::string_view skin);
    /// The skeleton's horizontal scale; -1 mirrors (the side animations face left).
    float ScaleX() const;
    void SetScaleX(float scaleX);

    /// Sets the named animation on the single track, replacing the current one. `completeCallback`,
    /// when given, runs once when this animation completes.
    void Play(std::string_view name, bool loop, std::function<void()> completeCallback = {});
    /// Replaces the skeleton data, keeping ScaleX and, if an animation was playing, restarting the
    /// animation of the same name and looping mode at the same track time.
    void SetData(std::shared_ptr<const engine::SkeletonData> data);

    /// The animation on the track ("" when none).
    std::string_view CurrentAnimation() const;
    bool IsLooping() const;
    float TrackTime() const;

  private:
    void Report(const std::exception& error);

    engine::SkeletonAnimation* _player = nullptr;
    std::set<std::string, std::less<>> _reported;
};

}  // namespace game
