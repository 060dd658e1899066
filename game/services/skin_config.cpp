#include "game/services/skin_config.h"

namespace game {

Config SkinHelper::GetHeroSkinConfig() {
    // Louisa's card reads "LOUSIA", the name players know her by; it stays as it is.
    return Config{{
        {"Zoro", "ZORO", 0},
        {"Helmer", "HELMER", 0},
        {"Serena", "SERENA", 0},
        {"Artemis", "ARTEMIS", 400},
        {"Louisa", "LOUSIA", 400},
        {"Oriana", "ORIANA", 500},
        {"Barnaby", "BARNABY", 500},
    }};
}

Config SkinHelper::GetBombSkinConfig() {
    return Config{{
        {"Default", "DEFAULT", 0},
        {"Skull", "SKULL", 0},
        {"Purple", "PURPLE", 0},
        {"Pig", "PIG", 80},
        {"Duck", "DUCK", 80},
        {"Frog", "FROG", 80},
        {"Blue", "BLUE", 80},
        {"Rainbow", "RAINBOW", 160},
    }};
}

}  // namespace game
