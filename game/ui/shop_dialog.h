// The shop, as far as the level screen needs it for now: it opens on a tab (0 gems, 1 gold, 2
// boosters) and closes. Its pages of offers come later. It reports no analytics screen of its own.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/ui/dialog.h"

namespace game {

class ShopDialog : public Dialog {
  public:
    static constexpr std::string_view Prefab = "Prefabs/UI/ShopDialog";
    enum class Result : std::int32_t { Close = 0 };
    static constexpr std::int32_t GemTab = 0;
    static constexpr std::int32_t GoldTab = 1;
    static constexpr std::int32_t BoosterTab = 2;

    static ShopDialog& Show(engine::Canvas& canvas, std::int32_t tab) {
        ShopDialog& dialog = ShowPrefab<ShopDialog>(canvas, Prefab);
        dialog.SelectTab(tab);
        return dialog;
    }

    ShopDialog(engine::Node& node, engine::Canvas& canvas);

    std::int32_t Tab() const { return _tab; }
    /// Shows tab `tab`'s title; a tab outside 0..2 shows the gem tab.
    void SelectTab(std::int32_t tab);

    void OnCloseButtonPressed();

  private:
    std::int32_t _tab = GemTab;
};

}  // namespace game
