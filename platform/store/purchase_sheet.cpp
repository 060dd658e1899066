/*
 * Builds the confirmation sheet from scene nodes and carries the player's choice back through one
 * callback. Ask picks a canvas and Show builds the layer on it; the buttons and the back action
 * all end in Answer, while a sheet destroyed without a choice ends in OnDestroy. Both paths take
 * the callback out of the same member before running it, which is what keeps the answer to a
 * single call.
 */
#include "platform/store/purchase_sheet.h"

#include <utility>

#include "platform/engine/scene/node.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"

namespace store {

namespace {

constexpr engine::Vec2 SheetSize{720.0f, 300.0f};
constexpr engine::Vec2 ButtonSize{260.0f, 72.0f};

engine::TextStyle SheetText(int size, bool bold, engine::HorizontalAlign align) {
    engine::TextStyle style;
    style.font = bold ? "Fonts/OpenSans-Bold" : "Fonts/OpenSans-Regular";
    style.size = size;
    style.color = SDL_Color{32, 33, 36, 255};
    style.horizontal = align;
    style.vertical = engine::VerticalAlign::Middle;
    return style;
}

// Every label hangs from the top of its parent, so a larger y offset places it lower.
engine::Label& AddLabel(engine::Node& parent, const char* name, std::string text, engine::TextStyle style,
                        engine::Vec2 offset, engine::Vec2 size) {
    auto& label = parent.CreateChild(name).AddBehaviour<engine::Label>(std::move(text), std::move(style));
    label.SetAnchor(engine::Anchor::Top);
    label.SetOffset(offset);
    label.SetSize(size);
    return label;
}

engine::Button& AddButton(engine::Node& parent, const char* name, const char* caption, engine::Color color,
                          float x) {
    auto& button = parent.CreateChild(name).AddBehaviour<engine::Button>();
    button.SetAnchor(engine::Anchor::Bottom);
    // The height above the bottom edge is fixed and only x varies, which keeps the buttons in one
    // row.
    button.SetOffset({x, -70.0f});
    button.SetSize(ButtonSize);
    button.SetColor(color);
    button.SetText(caption);
    return button;
}

}  // namespace

PurchaseSheetLayer& PurchaseSheetLayer::Show(engine::Canvas& canvas, const Product& product,
                                             std::string storeName, std::function<void(bool)> answer) {
    // The product is read only while the sheet is built; afterwards the layer holds just the
    // answer callback, so the product need not outlive this call.
    engine::Node& node = canvas.GetNode().CreateChild(NodeName);
    auto& sheet = node.AddBehaviour<PurchaseSheetLayer>(std::move(answer));

    // The game dims behind the sheet, as under a real store's.
    auto& shade = node.CreateChild("Shade").AddBehaviour<engine::Image>();
    shade.SetStretch(true);
    shade.SetColor(engine::Color::FromBytes(0, 0, 0, 150));

    auto& panel = node.CreateChild("Panel").AddBehaviour<engine::Image>();
    panel.SetAnchor(engine::Anchor::Bottom);
    panel.SetSize(SheetSize);
    // Half the panel's height: 300 / 2 gives an offset of -150 from the bottom anchor.
    panel.SetOffset({0.0f, -SheetSize.y / 2.0f});
    panel.SetColor(engine::Color::FromBytes(250, 250, 250));
    panel.SetBorder(engine::Color::FromBytes(200, 200, 200), 2.0f);
    panel.SetBlocksPointer(true);
    engine::Node& panelNode = panel.GetNode();

    AddLabel(panelNode, "Store", std::move(storeName), SheetText(22, false, engine::HorizontalAlign::Left),
             {0.0f, 34.0f}, {SheetSize.x - 60.0f, 32.0f});
    // A product without a localized title shows the game's own identifier, so the line is not
    // blank.
    AddLabel(panelNode, "Product",
             product.localizedTitle.empty() ? product.definition.id : product.localizedTitle,
             SheetText(30, true, engine::HorizontalAlign::Left), {0.0f, 90.0f}, {SheetSize.x - 60.0f, 44.0f});
    // Shares its offset and size with the product label; the title is aligned left and the price
    // right, so a very long title can run into the price.
    AddLabel(panelNode, "Price", product.localizedPriceString,
             SheetText(30, true, engine::HorizontalAlign::Right), {0.0f, 90.0f},
             {SheetSize.x - 60.0f, 44.0f});
    AddLabel(panelNode, "Note", "One-time charge to your account",
             SheetText(20, false, engine::HorizontalAlign::Left), {0.0f, 136.0f},
             {SheetSize.x - 60.0f, 28.0f});

    // The buttons sit at x = -150 and +150 (260 / 2 + 20), which leaves 300 - 260 = 40 between
    // them.
    engine::Button& cancel = AddButton(panelNode, "Cancel", "Cancel", engine::Color::FromBytes(189, 193, 198),
                                       -ButtonSize.x / 2 - 20);
    engine::Button& buy =
        AddButton(panelNode, "Buy", "Buy", engine::Color::FromBytes(26, 115, 232), ButtonSize.x / 2 + 20);
    buy.SetDefaultFocus(true);
    // The sheet reaches its buttons by name, so a press after the sheet went does nothing.
    PurchaseSheetLayer* self = &sheet;
    // The callbacks hold a plain pointer to the sheet, so each one tests the token before using
    // it.
    const engine::AliveToken alive = sheet.Alive();
    buy.SetOnClick([self, alive] {
        if (alive) {
            self->Answer(true);
        }
    });
    cancel.SetOnClick([self, alive] {
        if (alive) {
            self->Answer(false);
        }
    });
    // Going back counts as a refusal, the same as Cancel.
    sheet.SetBackAction([self, alive] {
        if (alive) {
            self->Answer(false);
        }
    });
    canvas.SetFocus(&buy);
    return sheet;
}

PurchaseSheetLayer::PurchaseSheetLayer(engine::Node& node, std::function<void(bool)> answer)
    : Layer(node, true), _answer(std::move(answer)) {}

void PurchaseSheetLayer::Answer(bool accepted) {
    // The callback moves to a local and the member is emptied before the node is destroyed.
    // OnDestroy then finds nothing to answer, so an accepted purchase is not followed by a false.
    // The callback runs last and from the local, because the layer may already be gone by then. A
    // second call finds no callback to run.
    std::function<void(bool)> answer = std::move(_answer);
    _answer = nullptr;
    GetNode().Destroy();
    if (answer) {
        answer(accepted);
    }
}

void PurchaseSheetLayer::OnDestroy() {
    // Holds a callback only if Answer has not run; the sheet's disappearance then counts as a
    // refusal, so the asker is not left waiting.
    if (std::function<void(bool)> answer = std::move(_answer)) {
        _answer = nullptr;
        answer(false);
    }
    Layer::OnDestroy();
}

PurchaseSheet::PurchaseSheet(engine::SceneManager& scenes, std::string storeName)
    : _scenes(scenes), _storeName(std::move(storeName)) {}

void PurchaseSheet::Ask(const Product& product, std::function<void(bool accepted)> answer) {
    engine::Scene* scene = _scenes.Current();
    // No current scene and a scene without a canvas both give an empty list, and the refusal below
    // then runs inside this call.
    const std::vector<engine::Canvas*> canvases =
        scene != nullptr ? scene->FindAll<engine::Canvas>() : std::vector<engine::Canvas*>{};
    if (canvases.empty()) {
        answer(false);
        return;
    }
    PurchaseSheetLayer::Show(*canvases.back(), product, _storeName, std::move(answer));
}

}  // namespace store
