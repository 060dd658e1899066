// The root of a screen's UI: the widgets below its node are laid out on the screen from a 1280×720
// reference, scaled by the smaller of the two screen-to-reference ratios so that a layout always fits
// (a wider screen leaves room at the sides, a taller one above and below; edge-anchored widgets stay
// on the edges). It routes input to them every frame:
//
// - a pointer press (mouse or touch) goes to the topmost widget under it that blocks the pointer,
//   and counts as a press when the pointer comes up on the same widget;
// - the arrows, the d-pad and the left stick move the focus to the nearest widget in that direction,
//   Enter, Space and the pad's A press the focused widget, Escape and the pad's B go back (the top
//   modal layer's back action, or the canvas's own);
// - while a modal layer is open, only the widgets on the topmost one take input and focus.
//
// The focused widget carries a ring drawn over everything on the canvas.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/engine/render/draw_queue.h"
#include "platform/engine/render/geometry.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/ui/ui_context.h"

namespace engine {

class Widget;

enum class FocusDirection { Up, Down, Left, Right };

class Canvas : public Behaviour {
  public:
    static constexpr Vec2 ReferenceSize{1280.0f, 720.0f};

    Canvas(Node& node, UiContext context);

    const UiContext& Context() const { return _context; }
    /// The screen in logical pixels; the renderer's 1280×720 unless told otherwise.
    Vec2 ScreenSize() const { return _screen; }
    /// Throws std::invalid_argument("size") unless both sides are positive.
    void SetScreenSize(Vec2 size);
    /// Screen pixels per reference pixel.
    float Scale() const;

    // Modal stacking (used by layers).
    void PushModal(Widget& layer);
    void RemoveModal(Widget& layer);
    /// The topmost shown modal layer, or null.
    Widget* TopModal() const;

    /// The widget a press at `screenPoint` reaches: the topmost shown widget under it that blocks
    /// the pointer, on the top modal layer (or anywhere when none is open). Null when nothing is there.
    Widget* HitTest(Vec2 screenPoint) const;

    Widget* Focused() const { return _focused; }
    /// Moves the focus to `widget` (null clears it). A widget that cannot take the focus is refused.
    void SetFocus(Widget* widget);
    /// Moves the focus to the nearest focusable widget in `direction`; false when there is none.
    bool MoveFocus(FocusDirection direction);
    /// Whether a widget may hold the focus now: shown, enabled, focusable and on the top layer.
    bool CanFocus(const Widget& widget) const;
    /// Whether a press may reach a widget now: shown, enabled, interactive and on the top layer.
    bool CanPress(const Widget& widget) const;

    /// What Escape or B does when no modal layer with a back action is open.
    void SetBackAction(std::function<void()> action) { _backAction = std::move(action); }
    /// Runs the back action of the top modal layer, or the canvas's own; false when there is none.
    bool Back();

    /// Finds a widget by name below the canvas; "Dialog/Close" looks for Close below Dialog.
    Widget* FindWidget(std::string_view path) const;

    void Update(float dt) override;
    void Draw(DrawQueue& queue) override;

    /// Forgets the press the pointer is holding, so letting go presses nothing (a drag began).
    void CancelPress();

    /// Called by a widget that goes away, so the canvas holds no pointer to it.
    void Forget(Widget& widget);

  private:
    struct ModalEntry {
        Widget* layer;
        /// The focus when it opened, given back when it closes.
        Widget* focusBelow;
    };

    const Node& InputRoot() const;
    bool IsUnder(const Widget& widget, const Node& root) const;
    Widget* HitTestNode(const Node& node, Vec2 point) const;
    Widget* FirstFocusable(const Node& node, bool preferredOnly) const;
    void EnsureFocus();
    void RoutePointer(InputState& input);
    void RouteKeys(InputState& input);
    void SetHovered(Widget* widget);

    UiContext _context;
    Vec2 _screen = ReferenceSize;
    std::vector<ModalEntry> _modals;
    Widget* _focused = nullptr;
    Widget* _pressed = nullptr;
    Widget* _hovered = nullptr;
    std::function<void()> _backAction;
    /// Whether this canvas drew since its last update: when it did not, nothing is being drawn (a
    /// headless run that paints no frames) and no queued item can still point at retired paints.
    bool _drawnSinceUpdate = true;
    /// The stick's direction last frame, so that holding it moves the focus once.
    int _stickDirection = -1;
};

}  // namespace engine
