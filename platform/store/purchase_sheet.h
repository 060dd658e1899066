// The store's confirmation sheet, drawn over the game on the current screen's canvas as a modal
// layer: the store's name, the product, its price, and "Buy" and "Cancel". It takes the mouse, the
// keyboard and a pad like any of the game's dialogs (Escape or B cancels); a screen that goes away
// with the sheet still open cancels the payment.
#pragma once

#include <functional>
#include <memory>

#include "platform/engine/ui/layer.h"
#include "platform/store/purchase_confirmation.h"

namespace engine {
class SceneManager;
class Canvas;
}  // namespace engine

namespace store {

/// The sheet itself, on a node under a canvas.
class PurchaseSheetLayer : public engine::Layer {
  public:
    /// The node's name; the buttons are "PurchaseSheet/Buy" and "PurchaseSheet/Cancel".
    static constexpr const char* NodeName = "PurchaseSheet";

    /// Builds the sheet for `product` on `canvas`.
    static PurchaseSheetLayer& Show(engine::Canvas& canvas, const Product& product, std::string storeName,
                                    std::function<void(bool)> answer);

    PurchaseSheetLayer(engine::Node& node, std::function<void(bool)> answer);

    /// Answers once and closes the sheet.
    void Answer(bool accepted);
    void OnDestroy() override;

  private:
    std::function<void(bool)> _answer;
};

/// Asks on the canvas of whatever screen is current (the last canvas it made, which is drawn on top).
class PurchaseSheet final : public IPurchaseConfirmation {
  public:
    /// `scenes` must outlive the sheet.
    PurchaseSheet(engine::SceneManager& scenes, std::string storeName);

    /// With no canvas on the current screen, the question answers false at once: nobody can accept.
    void Ask(const Product& product, std::function<void(bool accepted)> answer) override;

  private:
    engine::SceneManager& _scenes;
    std::string _storeName;
};

}  // namespace store
