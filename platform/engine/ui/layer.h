// A widget that groups others: by default it stretches over its parent. A modal layer (a dialog, the
// input-blocking overlay) takes all input while it is the topmost shown one: presses anywhere land on
// it or on its widgets, never on what is under it, and the focus stays inside it. Its back action is
// what Escape or the pad's B does while it is on top.
#pragma once

#include <functional>

#include "platform/engine/ui/widget.h"

namespace engine {

class Layer : public Widget {
  public:
    explicit Layer(Node& node, bool modal = false);

    bool IsModal() const { return _modal; }
    void SetModal(bool modal);

    bool HasBackAction() const { return static_cast<bool>(_backAction); }
    void SetBackAction(std::function<void()> action) { _backAction = std::move(action); }
    void RunBackAction() const {
        if (_backAction) {
            _backAction();
        }
    }

  private:
    bool _modal = false;
    std::function<void()> _backAction;
};

}  // namespace engine
