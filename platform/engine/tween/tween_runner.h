#pragma once

// Owns the tweens that are playing and advances them once per frame. Whoever starts a tween may keep
// the returned pointer to stop it later; the runner lets go of a tween once it has finished or been
// stopped. When an object goes away, KillTarget stops every tween that still touches it.

#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

#include "platform/engine/tween/tween.h"

namespace engine {

class TweenRunner {
  public:
    /// Room for as many tweens at once as a busy screen plays, and the walk's copy of them, made up
    /// front: starting one and walking them allocate nothing of the runner's own.
    static constexpr std::size_t kTweenRoom = 64;

    TweenRunner();

    /// Starts advancing `tween` from the next Advance. A tween started from inside Advance (by a
    /// callback) waits for the next frame. Throws std::invalid_argument("tween") for a null tween or
    /// one that already belongs to a sequence or a runner.
    template <class T>
    std::shared_ptr<T> Play(std::shared_ptr<T> tween) {
        Add(tween);
        return tween;
    }

    /// Advances every playing tween by dt seconds, in the order they were started.
    void Advance(float dt);

    /// Stops every tween (sequences included) that touches `id`; with complete, each jumps to its end
    /// and runs its completion callback.
    void KillTarget(TweenTargetId id, bool complete = false);
    /// Stops every tween.
    void KillAll(bool complete = false);

    /// Number of tweens still playing.
    std::size_t Count() const;

  private:
    class Snapshot;

    void Add(std::shared_ptr<Tween> tween);
    void DropFinished();

    std::vector<std::shared_ptr<Tween>> _tweens;
    /// Copies of _tweens to walk while callbacks change it, one per nesting depth (a callback may
    /// kill tweens, which walks again). Kept between frames so a walk allocates nothing; a deque so
    /// that a deeper walk adding a buffer never moves the one an outer walk is reading.
    std::deque<std::vector<std::shared_ptr<Tween>>> _snapshots;
    std::size_t _depth = 0;
};

}  // namespace engine
