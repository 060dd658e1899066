// The screen names the game reports to analytics. A scene pushes its name when it is created and
// pops all screens when it goes; a dialog pushes its name when created and pops one screen when it
// goes. The shop dialog, the skin screen and the splash screen report none.
#pragma once

#include <string_view>

namespace game {

/// Names of the reported screens.
struct AnalyticsScreen {
    static constexpr std::string_view MenuScene = "menu_scene";
    static constexpr std::string_view LevelScene = "level_scene";
    static constexpr std::string_view PauseDialog = "pause_dialog";
    static constexpr std::string_view LevelCompletedDialog = "level_completed_dialog";
    static constexpr std::string_view LevelFailedDialog = "level_failed_dialog";
    static constexpr std::string_view LevelTimeOutDialog = "level_time_out_dialog";
    static constexpr std::string_view NotEnoughDialog = "not_enough_dialog";
    static constexpr std::string_view RewardInfoDialog = "reward_info_dialog";
    static constexpr std::string_view SettingsDialog = "settings_dialog";
};

}  // namespace game
