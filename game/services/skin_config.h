// The skin catalogues: every hero and bomb skin with the name shown to the player and its price.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct SkinConfig {
    /// The skin's enumeration name ("Zoro", "Default", ...).
    std::string id;
    /// The name shown to the player.
    std::string name;
    /// In gems; 0: free for a watched rewarded ad.
    int32_t cost = 0;
};

/// One catalogue.
struct Config {
    std::vector<SkinConfig> skins;
};

class SkinHelper {
  public:
    static Config GetHeroSkinConfig();
    static Config GetBombSkinConfig();
};

}  // namespace game
