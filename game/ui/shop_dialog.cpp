/*
 * Shows a shop that only switches its title among three tabs and closes with the same result from
 * the close button and the back action.
 */
#include "game/ui/shop_dialog.h"

#include <array>

#include "platform/engine/ui/label.h"

namespace game {

ShopDialog::ShopDialog(engine::Node& node, engine::Canvas& canvas) : Dialog(node, canvas, "") {
    Bind("Close", "close", "OnCloseButtonPressed", [this] { OnCloseButtonPressed(); });
    SetBackAction([this] { OnCloseButtonPressed(); });
    SelectTab(_tab);
}

void ShopDialog::SelectTab(std::int32_t tab) {
    static constexpr std::array<std::string_view, 3> kShopTabTitles = {"GEMS", "GOLD", "BOOSTERS"};
    // Checked here because operator[] below does no range check: 3 or -1 becomes GemTab.
    _tab = tab >= 0 && tab < static_cast<std::int32_t>(kShopTabTitles.size()) ? tab : GemTab;
    Find<engine::Label>("Tab").SetText(kShopTabTitles[static_cast<size_t>(_tab)]);
}

void ShopDialog::OnCloseButtonPressed() {
    Hide(static_cast<std::int32_t>(Result::Close));
}

}  // namespace game
