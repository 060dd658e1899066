// Keeps what a widget's queued draw items point to alive until those items are gone. Widgets draw
// through callbacks that hold a plain pointer to the widget's paint state (a callback holding a
// shared pointer would allocate every frame). When a widget goes, its paint state is retired here
// and freed at the start of the next draw pass, after the frame that could still repaint it (or at
// the next update where nothing is drawn at all).
#pragma once

#include <cstddef>
#include <memory>

namespace engine {

class PaintKeeper {
  public:
    static void Retire(std::shared_ptr<const void> paint);
    /// Frees everything retired so far; called as a canvas begins drawing.
    static void ReleaseRetired();
    /// How many are waiting.
    static std::size_t RetiredCount();
};

}  // namespace engine
