/*
 * Routes pointer, keyboard and gamepad input to the widgets under one node, and keeps track of
 * which is hovered, pressed and focused. A stack of modal layers narrows all of this: InputRoot is
 * the topmost shown layer, or the canvas itself, and hit tests, presses and focus stay below it.
 * Each Update first drops a press that is no longer possible and repairs the focus, then routes
 * the pointer before the keys. The canvas holds plain pointers to widgets, so Forget must be
 * called for a widget before it goes away.
 */
#include "platform/engine/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/engine/input/input_state.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/ui/layer.h"
#include "platform/engine/ui/paint_keeper.h"
#include "platform/engine/ui/widget.h"

namespace engine {

namespace {

// Lies outside the codes 0 to 3 that RouteKeys gives the stick's directions.
constexpr int NoDirection = -1;
// How far the stick must lean before it moves the focus.
constexpr float StickThreshold = 0.6f;

Color FocusRingColor() {
    return Color::FromBytes(255, 255, 255);
}
Color FocusRingInnerColor() {
    return Color::FromBytes(20, 24, 40);
}

// A node counts as being under itself, so a modal layer's own widget passes too.
bool IsUnderNode(const Node& node, const Node& root) {
    for (const Node* at = &node; at != nullptr; at = at->Parent()) {
        if (at == &root) {
            return true;
        }
    }
    return false;
}

}  // namespace

Canvas::Canvas(Node& node, UiContext context) : Behaviour(node), _context(context) {
    // Room for the dialogs a screen stacks, so opening one does not allocate while the screen runs.
    _modals.reserve(8);
}

void Canvas::SetScreenSize(Vec2 size) {
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
    if (!(size.x > 0.0f) || !(size.y > 0.0f)) {
        throw std::invalid_argument("size");
    }
    _screen = size;
}

// The smaller ratio wins, so the whole reference area fits: a window twice as wide as the
// reference but equally high still has a scale of 1.
float Canvas::Scale() const {
    return std::min(_screen.x / ReferenceSize.x, _screen.y / ReferenceSize.y);
}

void Canvas::PushModal(Widget& layer) {
    // Keeps a layer from being listed twice. If it was already on top, this also takes the focus
    // out of it, so the entry added next does not remember a widget inside the layer itself.
    RemoveModal(layer);
    _modals.push_back({&layer, _focused});
    if (_pressed != nullptr && !IsUnder(*_pressed, layer.GetNode())) {
        // A press that began under the new layer can no longer complete.
        _pressed->SetPointerHeld(false);
        _pressed = nullptr;
    }
}

void Canvas::RemoveModal(Widget& layer) {
    const auto found = std::find_if(_modals.begin(), _modals.end(),
                                    [&](const ModalEntry& entry) { return entry.layer == &layer; });
    if (found == _modals.end()) {
        return;
    }
    // Both values are read before the erase, which invalidates the iterator.
    Widget* restore = found->focusBelow;
    const bool wasTop = found + 1 == _modals.end();
    _modals.erase(found);
    // Taking a layer out from lower in the stack leaves the focus alone, as it belongs to the
    // layers above.
    if (wasTop) {
        SetFocus(nullptr);
        // Tested after the erase, when InputRoot already names what lies below. A widget that was
        // hidden or disabled meanwhile is not restored.
        if (restore != nullptr && CanFocus(*restore)) {
            SetFocus(restore);
        }
    }
}

// Hidden layers keep their place in the stack but are passed over, so they do not hold back input.
Widget* Canvas::TopModal() const {
    for (auto entry = _modals.rbegin(); entry != _modals.rend(); ++entry) {
        if (entry->layer->IsShown()) {
            return entry->layer;
        }
    }
    return nullptr;
}

const Node& Canvas::InputRoot() const {
    const Widget* top = TopModal();
    return top != nullptr ? top->GetNode() : GetNode();
}

bool Canvas::IsUnder(const Widget& widget, const Node& root) const {
    return IsUnderNode(widget.GetNode(), root);
}

Widget* Canvas::HitTestNode(const Node& node, Vec2 point) const {
    if (!node.IsActiveSelf()) {
        return nullptr;
    }
    Widget* widget = node.GetBehaviour<Widget>();
    // A clipping widget rejects its whole subtree here, so children scrolled or placed outside its
    // area cannot be hit.
    if (widget != nullptr && widget->ClipsChildren() && !widget->Contains(point)) {
        return nullptr;
    }
    // Later siblings draw over earlier ones, so they are asked first; children over their parent.
    for (std::size_t index = node.ChildCount(); index > 0; --index) {
        if (Widget* hit = HitTestNode(node.ChildAt(index - 1), point)) {
            return hit;
        }
    }
    if (widget != nullptr && !widget->IsDestroyed() && widget->BlocksPointer() && widget->Contains(point)) {
        return widget;
    }
    return nullptr;
}

Widget* Canvas::HitTest(Vec2 screenPoint) const {
    const Node& root = InputRoot();
    // HitTestNode looks only at each node's own active flag on the way down, so the nodes above
    // the root have to be covered here.
    if (!root.IsActiveInWorld()) {
        return nullptr;
    }
    return HitTestNode(root, screenPoint);
}

bool Canvas::CanPress(const Widget& widget) const {
    return !widget.IsDestroyed() && widget.IsInteractive() && widget.IsEnabled() && widget.IsShown() &&
           IsUnder(widget, InputRoot());
}

bool Canvas::CanFocus(const Widget& widget) const {
    return !widget.IsDestroyed() && widget.TakesFocus() && widget.IsEnabled() && widget.IsShown() &&
           IsUnder(widget, InputRoot());
}

// Null clears the focus. A widget that cannot take it is ignored, and the current one then keeps
// its focus.
void Canvas::SetFocus(Widget* widget) {
    if (widget != nullptr && !CanFocus(*widget)) {
        return;
    }
    if (_focused == widget) {
        return;
    }
    if (_focused != nullptr) {
        _focused->SetFocused(false);
    }
    _focused = widget;
    if (_focused != nullptr) {
        _focused->SetFocused(true);
    }
}

// Searches depth first in child order, a widget before its children, and skips inactive branches
// whole.
Widget* Canvas::FirstFocusable(const Node& node, bool preferredOnly) const {
    if (!node.IsActiveSelf()) {
        return nullptr;
    }
    if (Widget* widget = node.GetBehaviour<Widget>();
        widget != nullptr && CanFocus(*widget) && (!preferredOnly || widget->IsDefaultFocus())) {
        return widget;
    }
    for (std::size_t index = 0; index < node.ChildCount(); ++index) {
        if (Widget* found = FirstFocusable(node.ChildAt(index), preferredOnly)) {
            return found;
        }
    }
    return nullptr;
}

void Canvas::EnsureFocus() {
    if (_focused != nullptr && CanFocus(*_focused)) {
        return;
    }
    const Node& root = InputRoot();
    // The first pass accepts only widgets marked as default focus; the second takes the first that
    // can have it.
    Widget* next = FirstFocusable(root, true);
    if (next == nullptr) {
        next = FirstFocusable(root, false);
    }
    if (_focused != nullptr) {
        _focused->SetFocused(false);
        _focused = nullptr;
    }
    SetFocus(next);
}

bool Canvas::MoveFocus(FocusDirection direction) {
    // If nothing valid had the focus, this picks a widget first and the move starts from there.
    EnsureFocus();
    if (_focused == nullptr) {
        return false;
    }
    const Vec2 from = _focused->ScreenCenter();
    Widget* best = nullptr;
    float bestScore = 0.0f;
    // A walk over the top layer's widgets without a list: each candidate is scored on the spot.
    const auto visit = [&](const auto& self, const Node& node) -> void {
        if (!node.IsActiveSelf()) {
            return;
        }
        Widget* widget = node.GetBehaviour<Widget>();
        if (widget != nullptr && widget != _focused && CanFocus(*widget)) {
            const Vec2 to = widget->ScreenCenter();
            const float dx = to.x - from.x;
            const float dy = to.y - from.y;
            float along = 0.0f;
            float across = 0.0f;
            // along is the distance in the direction asked for, negative for widgets behind, and
            // across is the sideways offset. Screen y grows downwards, hence the minus sign for
            // Up.
            switch (direction) {
                case FocusDirection::Up:
                    along = -dy, across = dx;
                    break;
                case FocusDirection::Down:
                    along = dy, across = dx;
                    break;
                case FocusDirection::Left:
                    along = -dx, across = dy;
                    break;
                case FocusDirection::Right:
                    along = dx, across = dy;
                    break;
            }
            // Only widgets ahead count; those straight ahead beat nearer ones off to the side.
            if (along > 0.5f) {
                // Moving right from (100, 100), a widget at (200, 100) scores 100, while a nearer
                // one at (150, 160) scores 50 + 2 * 60 = 170 and loses. On equal scores the one
                // met first in the tree stays.
                const float score = along + 2.0f * std::abs(across);
                if (best == nullptr || score < bestScore) {
                    best = widget;
                    bestScore = score;
                }
            }
        }
        for (std::size_t index = 0; index < node.ChildCount(); ++index) {
            self(self, node.ChildAt(index));
        }
    };
    visit(visit, InputRoot());
    if (best == nullptr) {
        return false;
    }
    SetFocus(best);
    return true;
}

// A shown modal layer decides alone; the canvas's own back action runs only when there is none.
bool Canvas::Back() {
    if (Widget* top = TopModal()) {
        if (auto* layer = dynamic_cast<Layer*>(top); layer != nullptr && layer->HasBackAction()) {
            layer->RunBackAction();
            return true;
        }
        // A modal layer without a back action swallows Escape, as it swallows presses.
        return false;
    }
    if (_backAction) {
        _backAction();
        return true;
    }
    return false;
}

// Each part of the path is looked up below the node found for the part before it, so "Menu/Play"
// finds Menu first and then Play under it. An empty path gives null.
Widget* Canvas::FindWidget(std::string_view path) const {
    const Node* at = &GetNode();
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        at = at->FindDescendant(name);
        if (at == nullptr) {
            return nullptr;
        }
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at == &GetNode() ? nullptr : at->GetBehaviour<Widget>();
}

void Canvas::SetHovered(Widget* widget) {
    if (_hovered == widget) {
        return;
    }
    if (_hovered != nullptr) {
        _hovered->SetHovered(false);
    }
    _hovered = widget;
    if (_hovered != nullptr) {
        _hovered->SetHovered(true);
    }
}

void Canvas::RoutePointer(InputState& input) {
    const Vec2 at = input.PointerPosition();
    Widget* under = HitTest(at);
    // The widget was hit but cannot be pressed. It is dropped rather than looked through, so it
    // still shields whatever lies behind it.
    if (under != nullptr && (!under->IsInteractive() || !under->IsEnabled())) {
        under = nullptr;
    }
    SetHovered(under);
    // Down is handled before up, so a click that begins and ends within one frame still presses.
    if (input.IsPointerDown() && under != nullptr) {
        _pressed = under;
        _pressed->SetPointerHeld(true);
    }
    if (input.IsPointerUp() && _pressed != nullptr) {
        Widget* pressed = _pressed;
        // Cleared before Press, so a click action that opens a modal layer does not find this
        // press still pending and cancel it in PushModal.
        _pressed = nullptr;
        // Releasing anywhere else ends the press without running it.
        if (under == pressed) {
            SetFocus(pressed);
            // Still held while it runs, so the button knows the pointer already pushed it in.
            pressed->Press();
        }
        pressed->SetPointerHeld(false);
    }
}

void Canvas::RouteKeys(InputState& input) {
    const auto pressed = [&](SDL_Scancode key, SDL_GameControllerButton button) {
        return input.IsKeyPressed(key) || input.IsGamepadButtonPressed(button);
    };
    // While a text widget has the focus, left, right and Space are left to it; up, down, Enter and
    // Escape still act on the canvas.
    const bool typing = _focused != nullptr && _focused->TakesText();
    if (typing) {
        _focused->HandleText(input);
    }

    int stick = NoDirection;
    const Vec2 lean = input.LeftStick();
    if (std::abs(lean.x) >= StickThreshold || std::abs(lean.y) >= StickThreshold) {
        // The stick's y is up.
        stick = std::abs(lean.x) > std::abs(lean.y) ? (lean.x > 0 ? 3 : 2) : (lean.y > 0 ? 0 : 1);
    }
    // A stick held in one direction moves the focus once; it must return to the middle or change
    // direction to move it again.
    const bool stickMoved = stick != NoDirection && stick != _stickDirection;
    _stickDirection = stick;

    if (pressed(SDL_SCANCODE_UP, SDL_CONTROLLER_BUTTON_DPAD_UP) || (stickMoved && stick == 0)) {
        MoveFocus(FocusDirection::Up);
    }
    if (pressed(SDL_SCANCODE_DOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN) || (stickMoved && stick == 1)) {
        MoveFocus(FocusDirection::Down);
    }
    if (!typing &&
        (pressed(SDL_SCANCODE_LEFT, SDL_CONTROLLER_BUTTON_DPAD_LEFT) || (stickMoved && stick == 2))) {
        MoveFocus(FocusDirection::Left);
    }
    if (!typing &&
        (pressed(SDL_SCANCODE_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || (stickMoved && stick == 3))) {
        MoveFocus(FocusDirection::Right);
    }
    const bool confirm = input.IsKeyPressed(SDL_SCANCODE_RETURN) ||
                         input.IsKeyPressed(SDL_SCANCODE_KP_ENTER) ||
                         (!typing && input.IsKeyPressed(SDL_SCANCODE_SPACE)) ||
                         input.IsGamepadButtonPressed(SDL_CONTROLLER_BUTTON_A);
    if (confirm && _focused != nullptr && CanFocus(*_focused)) {
        _focused->Press();
    }
    if (pressed(SDL_SCANCODE_ESCAPE, SDL_CONTROLLER_BUTTON_B) || input.IsKeyPressed(SDL_SCANCODE_AC_BACK)) {
        Back();
    }
}

void Canvas::Update(float /*dt*/) {
    // Draw normally does this release. When no Draw came since the last Update, it happens here,
    // so retired paint does not pile up while nothing is drawn.
    if (!_drawnSinceUpdate) {
        PaintKeeper::ReleaseRetired();
    }
    _drawnSinceUpdate = false;
    // The widget may have been hidden, disabled or covered by a layer since the press began.
    if (_pressed != nullptr && !CanPress(*_pressed)) {
        _pressed->SetPointerHeld(false);
        _pressed = nullptr;
    }
    EnsureFocus();
    // Without an input source the focus is still kept valid, but nothing is routed.
    if (_context.input == nullptr) {
        return;
    }
    RoutePointer(*_context.input);
    RouteKeys(*_context.input);
    // A press may have opened or closed a layer.
    EnsureFocus();
}

void Canvas::Draw(DrawQueue& queue) {
    // Last frame's queue is gone by now, so what its items pointed to may go too.
    PaintKeeper::ReleaseRetired();
    _drawnSinceUpdate = true;
    if (_focused == nullptr || !CanFocus(*_focused)) {
        return;
    }
    // Over every widget of the canvas (they all draw at depth 0 in tree order): a bright ring with a
    // dark one inside it, so it shows on light and on dark widgets alike.
    const Rect rect = _focused->ScreenRect();
    const Vec2 center{rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f};
    const float width = std::max(2.0f, 4.0f * Scale());
    const float grow = 4.0f * Scale() + width;
    DrawItem ring =
        DrawItem::Rectangle(center, {rect.w + 2.0f * grow, rect.h + 2.0f * grow}, FocusRingColor(), false);
    ring.lineWidth = width;
    ring.depth = -1.0f;
    queue.Submit(DrawLayer::Ui, ring);
    DrawItem inner =
        DrawItem::Rectangle(center, {rect.w + 2.0f * (grow - width), rect.h + 2.0f * (grow - width)},
                            FocusRingInnerColor(), false);
    inner.lineWidth = std::max(1.0f, width * 0.5f);
    inner.depth = -1.0f;
    queue.Submit(DrawLayer::Ui, inner);
}

// Ends the press without calling Press, so no click action runs.
void Canvas::CancelPress() {
    if (_pressed != nullptr) {
        _pressed->SetPointerHeld(false);
        _pressed = nullptr;
    }
}

// Clears the pointers without calling the widget. This comes before RemoveModal, which could
// otherwise tell the widget that it lost the focus or hand the focus back to it.
void Canvas::Forget(Widget& widget) {
    if (_pressed == &widget) {
        _pressed = nullptr;
    }
    if (_hovered == &widget) {
        _hovered = nullptr;
    }
    if (_focused == &widget) {
        _focused = nullptr;
    }
    for (ModalEntry& entry : _modals) {
        if (entry.focusBelow == &widget) {
            entry.focusBelow = nullptr;
        }
    }
    RemoveModal(widget);
}

}  // namespace engine
