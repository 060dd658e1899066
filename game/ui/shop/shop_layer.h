// The base of the shop's three pages. A page is a node of the shop's layout; it fills its offers the
// first time it is shown, from then on only following what changes. Its items act only while the
// shop is open and not growing in or shrinking out, and it opens its own dialogs (the input-blocking
// overlay, the not-enough dialog) on the canvas it is given.
#pragma once

#include <string>
#include <string_view>

#include "game/services/audio.h"
#include "game/ui/shop/shop_services.h"
#include "platform/engine/scene/behaviour.h"

namespace engine {
class Canvas;
}

namespace game {

class ShopDialog;

class ShopLayer : public engine::Behaviour {
  public:
    ShopLayer(engine::Node& node, ShopServices services);

    engine::Canvas* GetCanvas() const { return _canvas; }
    void SetCanvas(engine::Canvas& canvas) { _canvas = &canvas; }
    /// Shows or hides the page; the first time it is shown it fills its offers.
    void SetActive(bool active);
    ShopDialog* GetShopDialog() const { return _shopDialog; }
    void SetShopDialog(ShopDialog* dialog) { _shopDialog = dialog; }
    bool IsInitialized() const { return _initialized; }

  protected:
    virtual void Fill() = 0;

    const ShopServices& Services() const { return _services; }
    void PlaySound(Audio sound) const;
    /// Whether a press on an item may act now.
    bool AcceptsPresses() const;
    /// Builds the item layout `prefab` into the slot `slot` of this page, names its top node `name`
    /// (what scripts and tests find the offer by) and returns it; null when the page has no such slot.
    engine::Node* BuildItem(std::string_view slot, std::string_view prefab, std::string name);

  private:
    ShopServices _services;
    engine::Canvas* _canvas = nullptr;
    ShopDialog* _shopDialog = nullptr;
    bool _initialized = false;
};

}  // namespace game
