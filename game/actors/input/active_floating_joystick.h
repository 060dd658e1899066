// The level screen's movement joystick. It floats: when a finger goes down inside its touch area
// the base jumps under the finger, so the player never has to find the stick; when the finger
// lifts the base goes back to where it was laid out. This is the widget's logic; the screen draws
// the base and the handle at BasePosition() and HandlePosition().
//
// Positions are canvas pixels (origin top-left, y downwards); Direction() is in world sense
// (y upwards), ready for the touch detector.
#pragma once

#include "platform/engine/render/geometry.h"

namespace engine {
class InputState;
}

namespace game {

class ActiveFloatingJoystick {
  public:
    /// `touchArea`: where a touch starts the joystick; `basePosition`: the base's laid-out centre;
    /// `handleRange`: pixels from the centre at full tilt (> 0); `deadZone`: fraction of the range
    /// below which the stick reads as centred (0 to below 1). std::invalid_argument naming the
    /// bad argument.
    ActiveFloatingJoystick(engine::Rect touchArea, engine::Vec2 basePosition, float handleRange,
                           float deadZone);

    /// A finger went down: inside the touch area the base first jumps to it, then the stick takes
    /// the touch (still centred). Outside the area it is ignored.
    void OnPointerDown(engine::Vec2 position);
    /// The finger moved; ignored unless the stick holds a touch.
    void OnPointerMove(engine::Vec2 position);
    /// The finger lifted: the stick lets go first (centred, no direction), then the base returns
    /// to its laid-out position.
    void OnPointerUp(engine::Vec2 position);
    /// Feeds this frame's pointer (mouse or touch) from `input` through the three calls above.
    void Update(const engine::InputState& input);

    /// (0, 0) within the dead zone; otherwise the offset from the base over the range, at most
    /// length 1, y upwards.
    engine::Vec2 Direction() const { return _direction; }
    /// Whether a finger is on the stick.
    bool IsHeld() const { return _held; }
    /// The base's centre now.
    engine::Vec2 BasePosition() const { return _basePosition; }
    /// The base's laid-out centre, where it rests between touches.
    engine::Vec2 StartPosition() const { return _startPosition; }
    /// The handle's centre: under the finger, but never further than the range from the base.
    engine::Vec2 HandlePosition() const { return _handlePosition; }

  private:
    void Track(engine::Vec2 position);

    engine::Rect _touchArea;
    engine::Vec2 _startPosition;
    float _handleRange;
    float _deadZone;
    engine::Vec2 _basePosition;
    engine::Vec2 _handlePosition;
    engine::Vec2 _direction;
    bool _held = false;
};

}  // namespace game
