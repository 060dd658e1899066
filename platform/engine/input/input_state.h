// What the player is doing with keyboard, mouse and gamepads, frame by frame. The app feeds SDL's
// events in at the start of each frame; screens, input detectors and bots read held state and the
// edges of this frame (pressed, released). The mouse acts as the single touch of a phone screen.
//
// Tests and bots can drive it by hand: the Inject… calls queue an event exactly as the device would
// send it, and it takes effect at the next BeginFrame, the way real events arrive with a frame.
#pragma once

#include <SDL.h>

#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/render/geometry.h"

namespace engine {

/// SDL's instance id of a connected gamepad.
using GamepadId = std::int32_t;
/// Asks a gamepad query about every connected pad at once.
inline constexpr GamepadId AnyGamepad = -1;

class InputState {
  public:
    InputState() = default;
    ~InputState();
    InputState(const InputState&) = delete;
    InputState& operator=(const InputState&) = delete;

    /// Starts a frame: forgets the previous frame's edges, then applies the injected events queued
    /// since the last call, in order.
    void BeginFrame();
    /// Applies one SDL event now (keys, mouse, text, gamepad hot-plug, buttons and axes); others are ignored.
    void HandleEvent(const SDL_Event& event);
    /// Lets go of every held key, button and the pointer, reporting them released this frame. Used when
    /// the window loses focus, so no key stays stuck down while the player is elsewhere.
    void ReleaseAll();

    // Keyboard, by physical key.
    bool IsKeyHeld(SDL_Scancode key) const;
    /// The key went down this frame (key repeat does not count).
    bool IsKeyPressed(SDL_Scancode key) const;
    /// The key went up this frame.
    bool IsKeyReleased(SDL_Scancode key) const;
    /// Text typed this frame (UTF-8), for text fields.
    const std::string& TypedText() const { return _typedText; }
    /// Some key went down this frame (screens that switch their look to the device in use).
    bool AnyKeyPressed() const { return _keysPressed.any(); }

    // Pointer: the left mouse button, or a finger through SDL's touch-to-mouse events.
    /// The pointer went down this frame.
    bool IsPointerDown() const { return _pointerDown; }
    bool IsPointerHeld() const { return _pointerHeld; }
    /// The pointer went up this frame.
    bool IsPointerUp() const { return _pointerUp; }
    /// Last pointer position in logical pixels (origin top-left of the 1280×720 canvas).
    Vec2 PointerPosition() const { return _pointerPosition; }

    /// A desktop has one pointer, so this is only remembered for the screens that ask for it.
    bool IsMultiTouchEnabled() const { return _multiTouch; }
    void SetMultiTouchEnabled(bool enabled) { _multiTouch = enabled; }

    // Gamepads (SDL game controllers), by id or AnyGamepad.
    /// Ids of the connected gamepads, in ascending order.
    std::vector<GamepadId> Gamepads() const;
    bool IsGamepadConnected(GamepadId id) const { return _pads.contains(id); }
    /// Gamepads connected or disconnected this frame.
    const std::vector<GamepadId>& GamepadsAdded() const { return _padsAdded; }
    const std::vector<GamepadId>& GamepadsRemoved() const { return _padsRemoved; }
    bool IsGamepadButtonHeld(SDL_GameControllerButton button, GamepadId id = AnyGamepad) const;
    bool IsGamepadButtonPressed(SDL_GameControllerButton button, GamepadId id = AnyGamepad) const;
    bool IsGamepadButtonReleased(SDL_GameControllerButton button, GamepadId id = AnyGamepad) const;
    /// Some button of some pad went down this frame.
    bool AnyGamepadButtonPressed() const;
    /// Raw axis value from -1 to 1 (SDL's sign: stick y is positive downwards).
    float GamepadAxis(SDL_GameControllerAxis axis, GamepadId id) const;
    /// Left stick with the dead zone applied, y up (the world's direction); length at most 1. For
    /// AnyGamepad, the first pad whose stick is out of its dead zone.
    Vec2 LeftStick(GamepadId id = AnyGamepad) const;
    /// Stick deflection (0 to 1) below which the stick reads as centred; rescaled above it.
    float StickDeadZone() const { return _deadZone; }
    /// Throws std::invalid_argument("deadZone") unless 0 <= deadZone < 1.
    void SetStickDeadZone(float deadZone);

    // Hand-driven input, applied at the next BeginFrame.
    void InjectKeyDown(SDL_Scancode key);
    void InjectKeyUp(SDL_Scancode key);
    void InjectPointerDown(Vec2 position);
    void InjectPointerMove(Vec2 position);
    void InjectPointerUp(Vec2 position);
    void InjectText(const std::string& text);
    /// Connects a simulated gamepad under `id` (no device behind it).
    void InjectGamepadAdded(GamepadId id);
    void InjectGamepadRemoved(GamepadId id);
    void InjectGamepadButton(GamepadId id, SDL_GameControllerButton button, bool down);
    /// value from -1 to 1.
    void InjectGamepadAxis(GamepadId id, SDL_GameControllerAxis axis, float value);

  private:
    struct Gamepad {
        SDL_GameController* device = nullptr;
        std::bitset<SDL_CONTROLLER_BUTTON_MAX> held;
        std::bitset<SDL_CONTROLLER_BUTTON_MAX> pressed;
        std::bitset<SDL_CONTROLLER_BUTTON_MAX> released;
        std::array<float, SDL_CONTROLLER_AXIS_MAX> axes{};
    };
    struct Pending {
        SDL_Event event;
        // A simulated pad's hot-plug carries its id instead of a device index to open.
        bool simulated = false;
    };

    void SetKey(SDL_Scancode key, bool down);
    void SetPointer(bool down, Vec2 position);
    void AddGamepad(GamepadId id, SDL_GameController* device);
    void RemoveGamepad(GamepadId id);
    void SetButton(GamepadId id, int button, bool down);
    void Queue(const SDL_Event& event, bool simulated = false);
    template <class Test>
    bool AnyPad(GamepadId id, Test test) const;
    Vec2 StickOf(const Gamepad& pad) const;

    std::bitset<SDL_NUM_SCANCODES> _keysHeld;
    std::bitset<SDL_NUM_SCANCODES> _keysPressed;
    std::bitset<SDL_NUM_SCANCODES> _keysReleased;
    std::string _typedText;
    bool _pointerDown = false;
    bool _pointerHeld = false;
    bool _pointerUp = false;
    Vec2 _pointerPosition;
    bool _multiTouch = false;
    std::map<GamepadId, Gamepad> _pads;
    std::vector<GamepadId> _padsAdded;
    std::vector<GamepadId> _padsRemoved;
    float _deadZone = 0.25f;
    std::vector<Pending> _pending;
};

}  // namespace engine
