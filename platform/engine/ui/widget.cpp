/*
 * Works out where a widget lies on the screen and passes canvas input on to the widget's hooks.
 * Placement is computed afresh on each call by climbing from widget to parent widget up to the
 * canvas, and hit tests and centres are derived from it. The canvas is looked up through the
 * node's ancestors and then remembered, which also gives access to the shared context and lets a
 * destroyed widget take itself off the canvas.
 */
#include "platform/engine/ui/widget.h"

#include <cmath>

#include "platform/engine/scene/node.h"
#include "platform/engine/ui/canvas.h"

namespace engine {

Widget::Widget(Node& node) : Behaviour(node) {
    // Widgets only draw; those that animate turn updates on while they do.
    SetReceivesUpdates(false);
}

Widget::~Widget() = default;

void Widget::SetStretch(bool stretched, Margins margins) {
    _stretched = stretched;
    _margins = margins;
}

WidgetPlacement Widget::Placement() const {
    // Stands in for the screen when the widget has neither a parent widget nor a canvas.
    Rect parent{0.0f, 0.0f, Canvas::ReferenceSize.x, Canvas::ReferenceSize.y};
    float scale = 1.0f;
    if (const Widget* above = ParentWidget()) {
        const WidgetPlacement placement = above->Placement();
        parent = placement.rect;
        scale = placement.scale;
    } else if (const Canvas* canvas = GetCanvas()) {
        const Vec2 screen = canvas->ScreenSize();
        parent = {0.0f, 0.0f, screen.x, screen.y};
        scale = canvas->Scale();
    }

    Vec2 center;
    Vec2 size;
    if (_stretched) {
        // Margins are scaled, the parent's rectangle already is: a parent 400 wide at scale 2 with
        // margins 10 and 30 leaves 400 - 80 = 320.
        size = {parent.w - (_margins.left + _margins.right) * scale,
                parent.h - (_margins.top + _margins.bottom) * scale};
        center = {parent.x + _margins.left * scale + size.x * 0.5f,
                  parent.y + _margins.top * scale + size.y * 0.5f};
    } else {
        const Vec2 fraction = AnchorFraction(_anchor);
        center = {parent.x + fraction.x * parent.w + _offset.x * scale,
                  parent.y + fraction.y * parent.h + _offset.y * scale};
        size = _size * scale;
    }
    // The node's own scale grows or shrinks the widget about its centre, children included.
    const Vec2 own = GetNode().LocalScale();
    size = {size.x * std::abs(own.x), size.y * std::abs(own.y)};
    return {{center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y}, scale * std::abs(own.x)};
}

Vec2 Widget::ScreenCenter() const {
    const Rect rect = ScreenRect();
    return {rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f};
}

bool Widget::Contains(Vec2 screenPoint) const {
    const Rect rect = ScreenRect();
    // Right and bottom edges are excluded, so a point on the border of two touching widgets hits
    // just one of them.
    return screenPoint.x >= rect.x && screenPoint.x < rect.x + rect.w && screenPoint.y >= rect.y &&
           screenPoint.y < rect.y + rect.h;
}

bool Widget::IsShown() const {
    return !IsDestroyed() && GetNode().IsActiveInWorld();
}

void Widget::Press() {
    if (_enabled && IsShown()) {
        OnPress();
    }
}

void Widget::SetPointerHeld(bool held) {
    if (_pointerHeld != held) {
        _pointerHeld = held;
        OnPointerHeldChanged(held);
    }
}

Canvas* Widget::GetCanvas() const {
    // Only a canvas that was found is remembered; a failed search is repeated on the next call.
    if (_canvas == nullptr) {
        for (const Node* node = &GetNode(); node != nullptr; node = node->Parent()) {
            if (auto* canvas = node->GetBehaviour<Canvas>()) {
                _canvas = canvas;
                break;
            }
        }
    }
    return _canvas;
}

const UiContext& Widget::Context() const {
    static const UiContext none;
    const Canvas* canvas = GetCanvas();
    return canvas != nullptr ? canvas->Context() : none;
}

Widget* Widget::ParentWidget() const {
    for (const Node* node = GetNode().Parent(); node != nullptr; node = node->Parent()) {
        // Tested before the widget on the same node, so the climb ends at the nearest canvas.
        if (node->GetBehaviour<Canvas>() != nullptr) {
            return nullptr;
        }
        if (auto* widget = node->GetBehaviour<Widget>()) {
            return widget;
        }
    }
    return nullptr;
}

void Widget::OnDestroy() {
    _alive.End();
    if (Canvas* canvas = GetCanvas(); canvas != nullptr && !canvas->IsDestroyed()) {
        canvas->Forget(*this);
    }
}

}  // namespace engine
