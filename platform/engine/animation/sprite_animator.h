#pragma once

// Frame-by-frame picture animation: a list of sprite names shown one after another at a fixed frame
// rate, looping or played once (flames, boosters, the exit hint, death puffs).
//
// Completion: the callback runs once per run, when the last frame has been shown for its full time;
// a looping animation runs it at the end of its first cycle only. Restart() begins a new run.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class SpriteAnimator {
  public:
    /// Throws std::invalid_argument("framesPerSecond") unless it is positive and finite.
    SpriteAnimator(std::vector<std::string> sprites, float framesPerSecond, bool loop = true);
    /// Spreads the frames evenly over one cycle of `cycleSeconds`, as authored animation configs give it.
    /// Throws std::invalid_argument("cycleSeconds") unless it is positive and finite.
    static SpriteAnimator WithCycleDuration(std::vector<std::string> sprites, float cycleSeconds,
                                            bool loop = true);

    /// Moves the animation on by dt seconds (negative counts as 0).
    void Update(float dt);
    /// Jumps to `seconds` after the start (negative counts as 0). Reaching the end still completes.
    void SetElapsed(float seconds);
    float Elapsed() const { return static_cast<float>(_elapsed); }
    /// Starts a new run from the first frame; the completion callback may run again.
    void Restart();

    /// The sprite to show now, or nullptr when there are no sprites.
    const std::string* CurrentSprite() const { return SpriteAt(Elapsed()); }
    /// The sprite shown `seconds` after the start: looping wraps round, once holds the last frame.
    const std::string* SpriteAt(float seconds) const;
    /// Seconds of one pass through all frames (0 without frames).
    float Duration() const;

    void SetOnComplete(std::function<void()> callback) { _onComplete = std::move(callback); }
    /// True once this run has shown its last frame for its full time.
    bool IsComplete() const { return _completed; }
    bool IsLooping() const { return _loop; }

  private:
    /// A frame rate kept in double precision.
    struct ExactRate {
        double framesPerSecond;
    };
    SpriteAnimator(std::vector<std::string> sprites, ExactRate rate, bool loop);
    void CheckCompletion();

    std::vector<std::string> _sprites;
    double _framesPerSecond;
    bool _loop;
    double _elapsed = 0.0;
    bool _completed = false;
    std::function<void()> _onComplete;
};

}  // namespace engine
