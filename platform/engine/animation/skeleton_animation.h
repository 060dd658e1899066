#pragma once

// One actor's skeletal animation: which data, which skin, whether it is mirrored, and the single
// track that plays one named animation at a time. The frame calls Update(dt); the renderer asks for
// Pose(), the list of sprites to draw.
//
// Completion: the callback given to Play runs once, when the animation first reaches its end. A
// looping animation keeps playing after that, but its callback does not run again on later cycles
// (the game waits on completions of one-shot animations: death, hit, attack, summon).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/animation/skeleton_data.h"

namespace engine {

/// One sprite of a pose, in the skeleton's space (its origin is the actor's position; y up).
struct SkeletonDrawItem {
    /// The picture's name, kept by the skeleton data (and valid as long as it is).
    std::string_view sprite;
    float x = 0.0f;
    float y = 0.0f;
    /// Degrees, counter-clockwise.
    float rotation = 0.0f;
    /// A negative scaleX means the sprite is drawn mirrored.
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    SkeletonColor tint;
    /// The slot's place in the draw order: 0 is drawn first (at the back).
    int32_t drawOrder = 0;
};

class SkeletonAnimation {
  public:
    /// Throws std::invalid_argument("data") for null data.
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data);

    /// Plays the named animation from its start on the track, replacing whatever was playing (the
    /// replaced animation's callback never runs). Throws std::invalid_argument ("Animation not found:
    /// <name> in <file>") and leaves the track as it was when the data has no such animation.
    void Play(std::string_view name, bool loop, std::function<void()> onComplete = {});
    /// Empties the track: the skeleton shows its rest pose. A pending callback is dropped.
    void ClearTrack();

    /// Moves the track on by dt seconds (negative counts as 0) and runs the completion callback when
    /// the animation reaches its end. The callback may call Play.
    void Update(float dt);

    /// Switches to the named skin; "" means no skin (attachments drawn as they are named). Throws
    /// std::invalid_argument ("Skin not found: <name> in <file>") and keeps the skin when unknown.
    void SetSkin(std::string_view name);
    const std::string& Skin() const { return _skinName; }

    /// Horizontal scale of the whole skeleton; -1 mirrors it (the side animations face left).
    void SetScaleX(float scaleX) { _scaleX = scaleX; }
    float ScaleX() const { return _scaleX; }

    /// Swaps in other data (another hero skin's skeleton). Keeps the mirroring and, when the new data
    /// has them, the skin and the animation of the same name with its loop mode, track time and pending
    /// callback. A skin or animation the new data lacks is dropped (no skin, empty track).
    /// Throws std::invalid_argument("data") for null data.
    void SetData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData& Data() const { return *_data; }

    /// Name of the animation on the track, or "" when it is empty.
    const std::string& CurrentAnimation() const;
    bool IsLooping() const { return _track && _track->loop; }
    /// Seconds into the current cycle.
    float TrackTime() const { return _track ? static_cast<float>(_track->time) : 0.0f; }
    /// True once the animation on the track has reached its end at least once.
    bool IsComplete() const { return _track && _track->completed; }

    /// The sprites to draw now, back to front. Slots showing nothing are left out. The list is the
    /// animation's own, valid until the next call: posing every frame allocates nothing once its
    /// buffers have grown to the skeleton's size.
    std::span<const SkeletonDrawItem> Pose() const;

  private:
    struct Track {
        const AnimationData* animation = nullptr;
        bool loop = false;
        double time = 0.0;
        bool completed = false;
        std::function<void()> onComplete;
    };

    std::shared_ptr<const SkeletonData> _data;
    const SkinData* _skin = nullptr;
    std::string _skinName;
    float _scaleX = 1.0f;
    std::optional<Track> _track;

    // What Pose() returns, kept between calls so that its room is reused.
    mutable std::vector<SkeletonDrawItem> _pose;
};

}  // namespace engine
