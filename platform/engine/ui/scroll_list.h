// A window onto a column of widgets taller than itself (the shop's offers, the skins). Its widgets go
// under Content(), placed from the top of the column; only what lies inside the window is drawn.
// Dragging the pointer over it scrolls (and cancels the press the drag began with), and when the
// keyboard or pad focus moves to a widget out of view, the list scrolls to bring it in.
#pragma once

#include <memory>

#include "platform/engine/render/draw_queue.h"
#include "platform/engine/ui/widget.h"

namespace engine {

class ScrollList : public Widget {
  public:
    /// How far the pointer must move before a press becomes a drag, in reference pixels.
    static constexpr float DragThreshold = 12.0f;

    explicit ScrollList(Node& node);
    ~ScrollList() override;

    /// Where the list's widgets go: a widget as wide as the list, anchored to its top.
    Widget& Content() const { return *_content; }
    /// Height of the column in reference pixels.
    void SetContentHeight(float height);
    float ContentHeight() const { return _contentHeight; }
    /// How far the column is scrolled up, from 0 to ContentHeight() minus the list's height.
    float ScrollOffset() const { return _scroll; }
    void ScrollTo(float offset);
    /// Scrolls just enough to show `widget` (one of the column's) whole.
    void ScrollIntoView(const Widget& widget);

    bool ClipsChildren() const override { return true; }
    void Update(float dt) override;
    void Draw(DrawQueue& queue) override;

  private:
    struct Clip;
    class ClipEnd;

    void Place();

    Widget* _content = nullptr;
    float _contentHeight = 0.0f;
    float _scroll = 0.0f;
    bool _tracking = false;
    bool _dragging = false;
    float _pressY = 0.0f;
    float _pressScroll = 0.0f;
    const Widget* _lastFocus = nullptr;
    std::shared_ptr<Clip> _clip;
};

}  // namespace engine
