// The base of every UI element: a behaviour on a scene node that has a place on its canvas. A widget
// is pinned to one of the nine anchors of its parent widget (or of the screen, for a widget directly
// on the canvas) and keeps an offset from it and a size, both in reference pixels (the 1280×720
// screen the layouts are written for); or it stretches over its parent, inset by margins. The
// canvas's scale and the node's own scale (a dialog growing in) turn that into a rectangle on the
// screen, which is where it draws and where presses hit it.
//
// Screen coordinates are logical pixels, origin top left, y down.
#pragma once

#include <string>

#include "platform/engine/render/geometry.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/ui/alive_token.h"
#include "platform/engine/ui/anchor.h"
#include "platform/engine/ui/ui_context.h"

namespace engine {

class Canvas;
class InputState;

/// Insets of a stretched widget from its parent's edges, in reference pixels.
struct Margins {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

/// Where a widget is on the screen, and how many screen pixels one reference pixel of it covers.
struct WidgetPlacement {
    Rect rect;
    float scale = 1.0f;
};

class Widget : public Behaviour {
  public:
    explicit Widget(Node& node);
    ~Widget() override;

    Anchor GetAnchor() const { return _anchor; }
    void SetAnchor(Anchor anchor) { _anchor = anchor; }
    /// From the anchor point to the widget's centre, in reference pixels (y down).
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset) { _offset = offset; }
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }
    bool IsStretched() const { return _stretched; }
    /// Fills the parent, inset by `margins`; anchor, offset and size are then unused.
    void SetStretch(bool stretched, Margins margins = {});

    /// The rectangle on the screen and the scale it is drawn at.
    WidgetPlacement Placement() const;
    Rect ScreenRect() const { return Placement().rect; }
    Vec2 ScreenCenter() const;
    bool Contains(Vec2 screenPoint) const;

    /// Shown: the node and its parents are active.
    bool IsShown() const;
    /// A disabled widget shows its disabled look and takes no presses and no focus.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    /// Whether presses and focus reach this widget (buttons, toggles, fields).
    virtual bool IsInteractive() const { return false; }
    /// Whether keyboard and pad focus may land on it; interactive widgets take it unless they say no.
    virtual bool TakesFocus() const { return IsInteractive(); }
    /// Whether this widget stops a press from reaching what is under it, even if it does not take
    /// presses itself (a dialog's panel, a blocking layer). Interactive widgets always do.
    bool BlocksPointer() const { return _blocksPointer || IsInteractive(); }
    void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }
    /// Whether presses outside this widget's rectangle miss its children too (a scrolled list).
    virtual bool ClipsChildren() const { return false; }
    /// A widget that takes the focus first when its screen or dialog opens.
    bool IsDefaultFocus() const { return _defaultFocus; }
    void SetDefaultFocus(bool preferred) { _defaultFocus = preferred; }

    /// A whole press: the pointer went down and came up on it, or Enter, Space or the pad's A while
    /// it had the focus. Ignored while disabled.
    void Press();
    /// Called by the canvas as the pointer goes down on it (true) and comes up (false).
    void SetPointerHeld(bool held);
    void SetHovered(bool hovered) { _hovered = hovered; }
    void SetFocused(bool focused) { _focused = focused; }
    bool IsPointerHeld() const { return _pointerHeld; }
    bool IsHovered() const { return _hovered; }
    bool IsFocused() const { return _focused; }
    /// A field that takes typed text while it has the focus (Space then types instead of pressing).
    virtual bool TakesText() const { return false; }
    /// Gives a focused text field this frame's typing.
    virtual void HandleText(InputState& /*input*/) {}

    /// The canvas this widget is on, or null when it is on none.
    Canvas* GetCanvas() const;
    /// The canvas's context; an empty one off any canvas.
    const UiContext& Context() const;
    /// The nearest widget above this one on the same canvas, or null.
    Widget* ParentWidget() const;
    /// Turns false once this widget is destroyed; see AliveToken.
    AliveToken Alive() const { return _alive.Token(); }

    void OnDestroy() override;

  protected:
    /// What a press does; runs only when enabled.
    virtual void OnPress() {}
    virtual void OnPointerHeldChanged(bool /*held*/) {}

  private:
    Anchor _anchor = Anchor::Center;
    Vec2 _offset;
    Vec2 _size{100.0f, 100.0f};
    Margins _margins;
    bool _stretched = false;
    bool _enabled = true;
    bool _blocksPointer = false;
    bool _defaultFocus = false;
    bool _pointerHeld = false;
    bool _hovered = false;
    bool _focused = false;
    mutable Canvas* _canvas = nullptr;
    AliveFlag _alive;
};

}  // namespace engine
