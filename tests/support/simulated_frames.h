// The main thread's timers for a test, over a manual clock stepped in the game's own frames of
// 1/60 s, so a test of a one-second wait runs its sixty frames in no time.
#pragma once

#include <functional>

#include "platform/engine/async/clock.h"
#include "platform/engine/async/scheduler.h"

namespace testing_support {

/// Installs its scheduler as the current one while it lives.
class SimulatedFrames {
  public:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    /// Runs frames until `done` holds or `limit` frames have run; returns how many ran.
    int RunUntil(const std::function<bool()>& done, int limit) {
        int frames = 0;
        while (!done() && frames < limit) {
            clock.Advance(FrameSeconds);
            scheduler.BeginFrame();
            scheduler.FireDueTimers();
            ++frames;
        }
        return frames;
    }

    engine::ManualClock clock;
    engine::Scheduler scheduler{clock};
    engine::ScopedScheduler scope{scheduler};
};

}  // namespace testing_support
