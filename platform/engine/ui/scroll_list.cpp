/*
 * Shows part of a tall column through a clipped window and moves the column by dragging or by
 * following the focus. Scrolling goes through ScrollTo, which limits the offset and has Place move
 * the content widget. Update looks at a changed focus first and at the pointer after it. Draw
 * queues a callback that sets the renderer's clip, and the last child queues one that lifts it, so
 * the column's items have to be queued between the two.
 */
#include "platform/engine/ui/scroll_list.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/input/input_state.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/paint_keeper.h"

namespace engine {

// The window the list's widgets are clipped to while they draw.
struct ScrollList::Clip {
    SDL_Rect rect{};
};

// Drawn after the column (it is the list's last child): lifts the clip again.
class ScrollList::ClipEnd : public Behaviour {
  public:
    explicit ClipEnd(Node& node) : Behaviour(node) { SetReceivesUpdates(false); }
    void Draw(DrawQueue& queue) override {
        queue.Submit(DrawLayer::Ui, DrawItem::Custom([](SDL_Renderer* renderer) {
                         SDL_RenderSetClipRect(renderer, nullptr);
                     }));
    }
};

ScrollList::ScrollList(Node& node) : Widget(node), _clip(std::make_shared<Clip>()) {
    _content = &node.CreateChild("Content").AddBehaviour<Widget>();
    _content->SetAnchor(Anchor::Top);
    node.CreateChild("ClipEnd").AddBehaviour<ClipEnd>();
    // It follows the pointer and the focus every frame.
    SetReceivesUpdates(true);
    Place();
}

ScrollList::~ScrollList() {
    // Queued draw callbacks hold a plain pointer to this rectangle, so it has to outlive the list.
    PaintKeeper::Retire(std::move(_clip));
}

void ScrollList::SetContentHeight(float height) {
    _contentHeight = std::max(0.0f, height);
    // Applies the current offset again, so that a column made shorter is pulled back into range
    // and the content widget takes its new height.
    ScrollTo(_scroll);
}

void ScrollList::ScrollTo(float offset) {
    // A column of 900 in a list of 300 scrolls from 0 to 600; one that fits stays at 0. An offset
    // that is not finite counts as 0, since std::clamp would let a NaN through.
    const float most = std::max(0.0f, _contentHeight - Size().y);
    _scroll = std::clamp(std::isfinite(offset) ? offset : 0.0f, 0.0f, most);
    Place();
}

void ScrollList::Place() {
    _content->SetSize({Size().x, _contentHeight});
    // Half the height puts the column's top at the list's top when the scroll is 0. With a height
    // of 900 and a scroll of 100 the offset is 350, which leaves the top 100 above the window.
    _content->SetOffset({0.0f, _contentHeight * 0.5f - _scroll});
}

void ScrollList::ScrollIntoView(const Widget& widget) {
    const WidgetPlacement list = Placement();
    // The scale is a divisor below; written this way, the test turns away a NaN as well as zero.
    if (!(list.scale > 0.0f)) {
        return;
    }
    const Rect rect = widget.ScreenRect();
    const float top = (rect.y - list.rect.y) / list.scale;
    const float bottom = (rect.y + rect.h - list.rect.y) / list.scale;
    // The top edge is tried first, so a widget that sticks out at both ends is aligned by its top.
    if (top < 0.0f) {
        ScrollTo(_scroll + top);
    } else if (bottom > Size().y) {
        // In a list 300 high scrolled to 50, a widget whose bottom is at 340 scrolls it to 90.
        ScrollTo(_scroll + bottom - Size().y);
    }
}

void ScrollList::Update(float /*dt*/) {
    Canvas* canvas = GetCanvas();
    // Acts only when the focus changes; otherwise a drag that moves the focused widget out of view
    // would be pulled back every frame.
    if (canvas != nullptr && canvas->Focused() != _lastFocus) {
        _lastFocus = canvas->Focused();
        const bool inColumn =
            _lastFocus != nullptr && _lastFocus != this && _lastFocus->GetNode().Parent() != nullptr && [&] {
                for (const Node* at = &_lastFocus->GetNode(); at != nullptr; at = at->Parent()) {
                    if (at == &_content->GetNode()) {
                        return true;
                    }
                }
                return false;
            }();
        if (inColumn) {
            ScrollIntoView(*_lastFocus);
        }
    }
    InputState* input = Context().input;
    if (input == nullptr || !IsShown()) {
        return;
    }
    const WidgetPlacement list = Placement();
    const Vec2 at = input->PointerPosition();
    if (input->IsPointerDown() && Contains(at) && canvas != nullptr && canvas->HitTest(at) != nullptr && [&] {
            // Only a press that lands on the list or its column starts a drag, not one on a dialog over it.
            for (const Node* node = &canvas->HitTest(at)->GetNode(); node != nullptr; node = node->Parent()) {
                if (node == &GetNode()) {
                    return true;
                }
            }
            return false;
        }()) {
        _tracking = true;
        _dragging = false;
        // Each frame of the drag is worked out from these two starting values, so rounding and
        // clamping do not add up.
        _pressY = at.y;
        _pressScroll = _scroll;
    }
    if (_tracking && input->IsPointerHeld() && list.scale > 0.0f) {
        const float moved = (at.y - _pressY) / list.scale;
        // Once the threshold is passed the drag goes on, even if the pointer comes back close to
        // where it started.
        if (!_dragging && std::abs(moved) >= DragThreshold) {
            _dragging = true;
            if (canvas != nullptr) {
                // A drag is not a press of whatever it began on.
                canvas->CancelPress();
            }
        }
        if (_dragging) {
            // The column follows the pointer: from a scroll of 100, moving up by 40 gives 140.
            ScrollTo(_pressScroll - moved);
        }
    }
    if (!input->IsPointerHeld()) {
        _tracking = false;
        _dragging = false;
    }
}

void ScrollList::Draw(DrawQueue& queue) {
    const Rect rect = ScreenRect();
    _clip->rect = {static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)),
                   static_cast<int>(std::ceil(rect.w)), static_cast<int>(std::ceil(rect.h))};
    // The callback runs after this call and reads the rectangle then, through a plain pointer
    // rather than a shared one.
    const Clip* clip = _clip.get();
    queue.Submit(DrawLayer::Ui, DrawItem::Custom([clip](SDL_Renderer* renderer) {
                     SDL_RenderSetClipRect(renderer, &clip->rect);
                 }));
}

}  // namespace engine
