// Installing the app store the game buys through for the length of a run: the simulator, with its
// account in the data folder, its prices for the player's country and its sheet over the game.
#pragma once

#include <filesystem>
#include <string>

namespace engine {
class SceneManager;
}

namespace game {

class StoreScope {
  public:
    StoreScope(engine::SceneManager& scenes, const std::filesystem::path& dataDir);
    /// Uninstalls the store; services that took it keep it until they go.
    ~StoreScope();
    StoreScope(const StoreScope&) = delete;
    StoreScope& operator=(const StoreScope&) = delete;

    /// The player's country as the system names it for money (LC_ALL, LC_MONETARY, LANG), or "".
    static std::string SystemLocale();
};

}  // namespace game
