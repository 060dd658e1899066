/*
 * Show attaches the behaviour to the prefab's top node, so the reference it returns ends when Hide
 * destroys that node.
 */
#include "game/ui/block_dialog.h"

#include "platform/engine/scene/node.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/widget.h"

namespace game {

BlockDialog& BlockDialog::Show(engine::Canvas& canvas) {
    engine::Widget& top = engine::Layout::Instantiate(Prefab, canvas.GetNode());
    return top.GetNode().AddBehaviour<BlockDialog>();
}

void BlockDialog::Hide() {
    GetNode().Destroy();
}

}  // namespace game
