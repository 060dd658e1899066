/*
 * Turns pointer input into a tilt vector and the positions of a base and a handle. Update routes
 * the polled pointer to the three handlers; down and move both end in Track, which works out the
 * tilt, and up resets everything. They share _held, which gates moves and releases.
 */
#include "game/actors/input/active_floating_joystick.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/engine/input/input_state.h"

namespace game {

namespace {

bool Contains(const engine::Rect& rect, engine::Vec2 point) {
    return point.x >= rect.x && point.x <= rect.x + rect.w && point.y >= rect.y && point.y <= rect.y + rect.h;
}

}  // namespace

ActiveFloatingJoystick::ActiveFloatingJoystick(engine::Rect touchArea, engine::Vec2 basePosition,
                                               float handleRange, float deadZone)
    : _touchArea(touchArea),
      _startPosition(basePosition),
      _handleRange(handleRange),
      _deadZone(deadZone),
      _basePosition(basePosition),
      _handlePosition(basePosition) {
    // The negated comparison makes NaN fail too; Track divides by this range, so zero must not get
    // through.
    if (!(handleRange > 0.0f) || !std::isfinite(handleRange)) {
        throw std::invalid_argument("handleRange");
    }
    if (!(deadZone >= 0.0f && deadZone < 1.0f)) {
        throw std::invalid_argument("deadZone");
    }
}

void ActiveFloatingJoystick::OnPointerDown(engine::Vec2 position) {
    if (!Contains(_touchArea, position)) {
        return;
    }
    // The base moves before the stick sees the touch, so the touch lands on the centre.
    _basePosition = position;
    _held = true;
    Track(position);
}

void ActiveFloatingJoystick::OnPointerMove(engine::Vec2 position) {
    if (_held) {
        Track(position);
    }
}

void ActiveFloatingJoystick::OnPointerUp(engine::Vec2 /*position*/) {
    if (!_held) {
        return;
    }
    _held = false;
    _direction = {0.0f, 0.0f};
    _basePosition = _startPosition;
    _handlePosition = _startPosition;
}

void ActiveFloatingJoystick::Update(const engine::InputState& input) {
    if (input.IsPointerDown() && !_held) {
        OnPointerDown(input.PointerPosition());
    } else if (input.IsPointerHeld()) {
        OnPointerMove(input.PointerPosition());
    }
    // Checked after the press, so a tap that starts and ends within one frame is still released.
    // The second test drops a touch whose release was not reported.
    if (input.IsPointerUp() || (_held && !input.IsPointerHeld())) {
        OnPointerUp(input.PointerPosition());
    }
}

void ActiveFloatingJoystick::Track(engine::Vec2 position) {
    // With a range of 50, an offset of (60, 80) gives length 2, clamped 1 and unit (0.6, 0.8): the
    // handle stops at base + (30, 40) and the direction is (0.6, -0.8).
    const engine::Vec2 offset = position - _basePosition;
    const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y) / _handleRange;
    // A non-finite position leaves the previous handle and direction in place.
    if (!std::isfinite(length)) {
        return;
    }
    const float clamped = std::min(length, 1.0f);
    const engine::Vec2 unit = length > 0.0f ? offset * (1.0f / (length * _handleRange)) : engine::Vec2{};
    _handlePosition = _basePosition + unit * (clamped * _handleRange);
    // The handle has already moved, so inside the dead zone it still follows the finger.
    if (length <= _deadZone) {
        _direction = {0.0f, 0.0f};
        return;
    }
    // Canvas y grows downwards, the world's upwards.
    _direction = {unit.x * clamped, -unit.y * clamped};
}

}  // namespace game
