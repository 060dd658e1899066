#include "platform/engine/ui/layer.h"

#include "platform/engine/ui/canvas.h"

namespace engine {

Layer::Layer(Node& node, bool modal) : Widget(node) {
    SetStretch(true);
    SetModal(modal);
}

void Layer::SetModal(bool modal) {
    _modal = modal;
    SetBlocksPointer(modal);
    if (Canvas* canvas = GetCanvas()) {
        // On the stack from now, so a press in this very frame cannot slip under it.
        if (modal) {
            canvas->PushModal(*this);
        } else {
            canvas->RemoveModal(*this);
        }
    }
}

}  // namespace engine
