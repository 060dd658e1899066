// A bar that fills from the left with a value from 0 to 1 (loading, a timer, a count towards a goal).
#pragma once

#include "platform/engine/render/draw_queue.h"
#include "platform/engine/ui/widget.h"

namespace engine {

class ProgressBar : public Widget {
  public:
    explicit ProgressBar(Node& node) : Widget(node) {}

    float Value() const { return _value; }
    /// Clamped to 0..1; a value that is not a number counts as 0.
    void SetValue(float value);
    void SetColors(Color back, Color fill) {
        _back = back;
        _fill = fill;
    }

    void Draw(DrawQueue& queue) override;

  private:
    float _value = 0.0f;
    Color _back = Color::FromBytes(30, 24, 40, 200);
    Color _fill = Color::FromBytes(255, 196, 64);
};

}  // namespace engine
