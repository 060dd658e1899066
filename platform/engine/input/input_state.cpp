/*
 * Keeps the keyboard, pointer, text and gamepad state that a frame reads. Real SDL events enter
 * through HandleEvent at once, while the Inject methods queue made-up events that BeginFrame later
 * applies, mostly through the same HandleEvent. Held state lasts across frames; pressed and
 * released marks, typed text and the lists of added and removed pads are cleared by BeginFrame. A
 * frame's real events must therefore be handled after BeginFrame and before the state is read.
 */
#include "platform/engine/input/input_state.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace engine {

namespace {

// Guards the use of a scancode as an index into the key sets; SDL_SCANCODE_UNKNOWN is refused as
// well.
bool ValidKey(SDL_Scancode key) {
    return key > SDL_SCANCODE_UNKNOWN && key < SDL_NUM_SCANCODES;
}

bool ValidButton(int button) {
    return button >= 0 && button < SDL_CONTROLLER_BUTTON_MAX;
}

bool ValidAxis(int axis) {
    return axis >= 0 && axis < SDL_CONTROLLER_AXIS_MAX;
}

float NormalisedAxis(Sint16 value) {
    // The negative side of Sint16 reaches one step further: -32768 / 32767 is just below -1, and
    // the clamp brings it back.
    return std::clamp(value / 32767.0f, -1.0f, 1.0f);
}

}  // namespace

InputState::~InputState() {
    for (auto& [id, pad] : _pads) {
        // Simulated pads have no device to close.
        if (pad.device != nullptr) {
            SDL_GameControllerClose(pad.device);
        }
    }
}

void InputState::BeginFrame() {
    // Only the marks of the past frame go. Held keys and buttons, the pointer position and the
    // axes stay until an event changes them.
    _keysPressed.reset();
    _keysReleased.reset();
    _typedText.clear();
    _pointerDown = false;
    _pointerUp = false;
    _padsAdded.clear();
    _padsRemoved.clear();
    for (auto& [id, pad] : _pads) {
        pad.pressed.reset();
        pad.released.reset();
    }
    // Taking the list first keeps events injected while applying these for the next frame.
    std::vector<Pending> pending;
    pending.swap(_pending);
    for (const Pending& entry : pending) {
        // A simulated pad carries its instance id in `which` and has no device, so it must bypass
        // HandleEvent, which would take the number for a device index and try to open it.
        if (entry.simulated && entry.event.type == SDL_CONTROLLERDEVICEADDED) {
            AddGamepad(entry.event.cdevice.which, nullptr);
        } else {
            HandleEvent(entry.event);
        }
    }
}

void InputState::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
            // Skips auto-repeat. After ReleaseAll a key that is physically still down would
            // otherwise count as pressed anew at its next repeat.
            if (event.key.repeat == 0) {
                SetKey(event.key.keysym.scancode, true);
            }
            break;
        case SDL_KEYUP:
            SetKey(event.key.keysym.scancode, false);
            break;
        case SDL_TEXTINPUT:
            // Appended, since several text events can arrive in one frame.
            _typedText += event.text.text;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                SetPointer(event.type == SDL_MOUSEBUTTONDOWN,
                           {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            }
            break;
        case SDL_MOUSEMOTION:
            _pointerPosition = {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
            break;
        case SDL_CONTROLLERDEVICEADDED: {
            // Here `which` is a device index; the pad is known by its instance id from now on.
            SDL_GameController* device = SDL_GameControllerOpen(event.cdevice.which);
            if (device != nullptr) {
                const GamepadId id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(device));
                if (_pads.contains(id)) {
                    // Opening a controller that is already open adds a reference in SDL, so this
                    // close only gives back the extra one and the stored pad stays usable.
                    SDL_GameControllerClose(device);  // SDL reports pads present at start-up twice
                } else {
                    AddGamepad(id, device);
                }
            }
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED:
            // For removal `which` is the instance id, the key of _pads, unlike in the added event.
            RemoveGamepad(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            SetButton(event.cbutton.which, event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            // Motion from a pad that is not in _pads is dropped.
            if (auto pad = _pads.find(event.caxis.which); pad != _pads.end() && ValidAxis(event.caxis.axis)) {
                pad->second.axes[event.caxis.axis] = NormalisedAxis(event.caxis.value);
            }
            break;
        default:
            break;
    }
}

// Ends everything held as if it had been let go, so readers see ordinary releases. The real key-up
// that may follow finds the key no longer held and marks no second release.
void InputState::ReleaseAll() {
    for (std::size_t key = 0; key < _keysHeld.size(); ++key) {
        if (_keysHeld.test(key)) {
            _keysReleased.set(key);
        }
    }
    _keysHeld.reset();
    if (_pointerHeld) {
        _pointerHeld = false;
        _pointerUp = true;
    }
    for (auto& [id, pad] : _pads) {
        // Merged in, so releases already marked this frame are kept.
        pad.released |= pad.held;
        pad.held.reset();
        pad.axes.fill(0.0f);
    }
}

// Marks a press or release only when the held state really changes. A key that goes down and up
// within one frame ends with both marks set and held false, so a short tap is not lost.
void InputState::SetKey(SDL_Scancode key, bool down) {
    if (!ValidKey(key)) {
        return;
    }
    if (down && !_keysHeld.test(key)) {
        _keysPressed.set(key);
    } else if (!down && _keysHeld.test(key)) {
        _keysReleased.set(key);
    }
    _keysHeld.set(key, down);
}

void InputState::SetPointer(bool down, Vec2 position) {
    // The position is taken over even when the button state does not change.
    _pointerPosition = position;
    if (down && !_pointerHeld) {
        _pointerDown = true;
    } else if (!down && _pointerHeld) {
        _pointerUp = true;
    }
    _pointerHeld = down;
}

// Stores the pad, which from then on owns `device`; null means simulated. HandleEvent has already
// ruled out known ids before passing a device, so the check here serves a simulated pad injected
// twice, which keeps its state and is not reported again.
void InputState::AddGamepad(GamepadId id, SDL_GameController* device) {
    if (_pads.contains(id)) {
        return;
    }
    Gamepad pad;
    pad.device = device;
    _pads.emplace(id, pad);
    _padsAdded.push_back(id);
}

void InputState::RemoveGamepad(GamepadId id) {
    auto found = _pads.find(id);
    if (found == _pads.end()) {
        return;
    }
    // The device has to be closed before the erase drops the last stored pointer to it. Buttons
    // held on the pad vanish with it and give no released mark.
    if (found->second.device != nullptr) {
        SDL_GameControllerClose(found->second.device);
    }
    _pads.erase(found);
    _padsRemoved.push_back(id);
}

// Follows the same edge rule as SetKey, per pad; events for unknown pads or buttons out of range
// are ignored.
void InputState::SetButton(GamepadId id, int button, bool down) {
    auto found = _pads.find(id);
    if (found == _pads.end() || !ValidButton(button)) {
        return;
    }
    Gamepad& pad = found->second;
    if (down && !pad.held.test(button)) {
        pad.pressed.set(button);
    } else if (!down && pad.held.test(button)) {
        pad.released.set(button);
    }
    pad.held.set(button, down);
}

bool InputState::IsKeyHeld(SDL_Scancode key) const {
    return ValidKey(key) && _keysHeld.test(key);
}

// Can be true while IsKeyHeld is false, when the key went down and up in the same frame.
bool InputState::IsKeyPressed(SDL_Scancode key) const {
    return ValidKey(key) && _keysPressed.test(key);
}

bool InputState::IsKeyReleased(SDL_Scancode key) const {
    return ValidKey(key) && _keysReleased.test(key);
}

// Returns a snapshot of the ids, simulated pads included.
std::vector<GamepadId> InputState::Gamepads() const {
    std::vector<GamepadId> ids;
    for (const auto& [id, pad] : _pads) {
        ids.push_back(id);
    }
    return ids;
}

// Runs the test on one pad, or for AnyGamepad on the pads in turn until one passes. An unknown id,
// or no pads at all, gives false.
template <class Test>
bool InputState::AnyPad(GamepadId id, Test test) const {
    if (id != AnyGamepad) {
        auto found = _pads.find(id);
        return found != _pads.end() && test(found->second);
    }
    return std::any_of(_pads.begin(), _pads.end(), [&](const auto& entry) { return test(entry.second); });
}

bool InputState::IsGamepadButtonHeld(SDL_GameControllerButton button, GamepadId id) const {
    return ValidButton(button) && AnyPad(id, [button](const Gamepad& pad) { return pad.held.test(button); });
}

bool InputState::IsGamepadButtonPressed(SDL_GameControllerButton button, GamepadId id) const {
    return ValidButton(button) &&
           AnyPad(id, [button](const Gamepad& pad) { return pad.pressed.test(button); });
}

bool InputState::IsGamepadButtonReleased(SDL_GameControllerButton button, GamepadId id) const {
    return ValidButton(button) &&
           AnyPad(id, [button](const Gamepad& pad) { return pad.released.test(button); });
}

bool InputState::AnyGamepadButtonPressed() const {
    return AnyPad(AnyGamepad, [](const Gamepad& pad) { return pad.pressed.any(); });
}

// Looks up the id as it is, without the search over pads that buttons get. The value is as stored:
// no dead zone, and SDL's direction, where down is positive on the stick's y axis.
float InputState::GamepadAxis(SDL_GameControllerAxis axis, GamepadId id) const {
    auto found = _pads.find(id);
    if (found == _pads.end() || !ValidAxis(axis)) {
        return 0.0f;
    }
    return found->second.axes[axis];
}

Vec2 InputState::StickOf(const Gamepad& pad) const {
    const float x = pad.axes[SDL_CONTROLLER_AXIS_LEFTX];
    // SDL counts down as positive; negated, up is positive.
    const float y = -pad.axes[SDL_CONTROLLER_AXIS_LEFTY];
    const float length = std::sqrt(x * x + y * y);
    // Compares the length rather than each axis, so the dead zone is round. It also catches a
    // centred stick, whose length of 0 must not reach the division below.
    if (length <= _deadZone) {
        return {0.0f, 0.0f};
    }
    // Rescaled so that the stick leaves the dead zone at 0 and reaches 1 at full tilt.
    const float scaled = std::min((length - _deadZone) / (1.0f - _deadZone), 1.0f);
    // With a dead zone of 0.2, a tilt of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5. Dividing by the length
    // keeps the direction, and the cap holds diagonals, whose raw length can exceed 1, at 1.
    return {x / length * scaled, y / length * scaled};
}

Vec2 InputState::LeftStick(GamepadId id) const {
    if (id != AnyGamepad) {
        auto found = _pads.find(id);
        return found == _pads.end() ? Vec2{} : StickOf(found->second);
    }
    // The first pad outside its dead zone wins; sticks are not added together, so a resting pad
    // does not hide one in use.
    for (const auto& [padId, pad] : _pads) {
        const Vec2 stick = StickOf(pad);
        if (stick.x != 0.0f || stick.y != 0.0f) {
            return stick;
        }
    }
    return {};
}

void InputState::SetStickDeadZone(float deadZone) {
    // The negated test also rejects NaN. 1 is excluded because StickOf divides by 1 - _deadZone.
    if (!(deadZone >= 0.0f && deadZone < 1.0f)) {
        throw std::invalid_argument("deadZone");
    }
    _deadZone = deadZone;
}

// Holds the event, in order, until the next BeginFrame. Text sits inside SDL_Event itself, so the
// copy is complete.
void InputState::Queue(const SDL_Event& event, bool simulated) {
    _pending.push_back({event, simulated});
}

// The zeroed event leaves `repeat` at 0, without which HandleEvent would ignore the key.
void InputState::InjectKeyDown(SDL_Scancode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.scancode = key;
    event.key.keysym.sym = SDL_GetKeyFromScancode(key);
    Queue(event);
}

void InputState::InjectKeyUp(SDL_Scancode key) {
    SDL_Event event{};
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    event.key.keysym.scancode = key;
    event.key.keysym.sym = SDL_GetKeyFromScancode(key);
    Queue(event);
}

void InputState::InjectPointerDown(Vec2 position) {
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = SDL_PRESSED;
    // SDL mouse events hold whole numbers, so fractions are rounded to the nearest: 10.5 becomes
    // 11.
    event.button.x = static_cast<Sint32>(std::lround(position.x));
    event.button.y = static_cast<Sint32>(std::lround(position.y));
    Queue(event);
}

void InputState::InjectPointerMove(Vec2 position) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = static_cast<Sint32>(std::lround(position.x));
    event.motion.y = static_cast<Sint32>(std::lround(position.y));
    Queue(event);
}

void InputState::InjectPointerUp(Vec2 position) {
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONUP;
    // Must name the left button, the only one HandleEvent listens to.
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = SDL_RELEASED;
    event.button.x = static_cast<Sint32>(std::lround(position.x));
    event.button.y = static_cast<Sint32>(std::lround(position.y));
    Queue(event);
}

// Empty text queues nothing. The pieces are applied in the same BeginFrame and join up again in
// _typedText.
void InputState::InjectText(const std::string& text) {
    // SDL splits long text into several events of at most 31 bytes; so do we, on whole characters.
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t length = std::min<std::size_t>(text.size() - start, SDL_TEXTINPUTEVENT_TEXT_SIZE - 1);
        // Steps back while the byte after the cut continues a character. With 30 ASCII bytes and
        // then a two-byte character, the cut at 31 moves to 30 and the second event carries both
        // bytes.
        while (start + length < text.size() && length > 0 &&
               (static_cast<unsigned char>(text[start + length]) & 0xC0) == 0x80) {
            --length;  // do not cut a UTF-8 sequence in two
        }
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::memcpy(event.text.text, text.data() + start, length);
        event.text.text[length] = '\0';
        Queue(event);
        start += length;
    }
}

void InputState::InjectGamepadAdded(GamepadId id) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERDEVICEADDED;
    event.cdevice.which = id;
    // The flag is what makes BeginFrame read `which` as an instance id.
    Queue(event, true);
}

void InputState::InjectGamepadRemoved(GamepadId id) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERDEVICEREMOVED;
    event.cdevice.which = id;
    // Needs no flag, as real removals carry an instance id too.
    Queue(event);
}

// The pad must be known by the time the event is applied, for example from an InjectGamepadAdded
// queued earlier; otherwise SetButton drops it.
void InputState::InjectGamepadButton(GamepadId id, SDL_GameControllerButton button, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    event.cbutton.which = id;
    event.cbutton.button = static_cast<Uint8>(button);
    event.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    Queue(event);
}

void InputState::InjectGamepadAxis(GamepadId id, SDL_GameControllerAxis axis, float value) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.which = id;
    event.caxis.axis = static_cast<Uint8>(axis);
    // Scaled by 32767 to mirror NormalisedAxis: -1, 0 and 1 come back exactly, while 0.5 becomes
    // 16384 and reads back as about 0.50002.
    event.caxis.value = static_cast<Sint16>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
    Queue(event);
}

}  // namespace engine
