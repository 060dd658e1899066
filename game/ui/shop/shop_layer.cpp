/*
 * Gives the shop's pages their common part: a fill on first showing, the press guard, sounds and
 * building items into layout slots. SetActive switches the page's node and calls the derived
 * page's Fill once, so the offers built there outlast later tab changes.
 */
#include "game/ui/shop/shop_layer.h"

#include <utility>

#include "framework/core/audio_manager.h"
#include "game/ui/shop/shop_dialog.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/widget.h"

namespace game {

ShopLayer::ShopLayer(engine::Node& node, ShopServices services)
    : Behaviour(node), _services(std::move(services)) {
    SetReceivesUpdates(false);
}

void ShopLayer::SetActive(bool active) {
    GetNode().SetActive(active);
    if (active && !_initialized) {
        // Set before Fill runs, so a SetActive(true) from inside Fill cannot start a second fill.
        _initialized = true;
        Fill();
    }
}

void ShopLayer::PlaySound(Audio sound) const {
    if (_services.audio) {
        _services.audio->PlaySound(brenvik::AudioId(sound));
    }
}

bool ShopLayer::AcceptsPresses() const {
    return _shopDialog != nullptr && _shopDialog->IsActive() && _canvas != nullptr;
}

engine::Node* ShopLayer::BuildItem(std::string_view slot, std::string_view prefab, std::string name) {
    engine::Node* place = GetNode().FindDescendant(slot);
    if (place == nullptr) {
        return nullptr;
    }
    engine::Node& item = engine::Layout::Instantiate(prefab, *place).GetNode();
    item.SetName(std::move(name));
    return &item;
}

}  // namespace game
