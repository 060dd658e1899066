// Which kind of monster (or boss) an actor is. The skin fixes a monster's look, health, speed,
// abilities and behaviour. Skins 0 to 13 carry a numbered and a descriptive name for the same
// value; 14 to 17 are the bosses.
#pragma once

#include <array>
#include <cstdint>

#include "framework/core/record_fields.h"

namespace game {

enum class MonsterSkin : int32_t {
    Skin0 = 0,
    MushRoom = 0,
    Skin1 = 1,
    Bee = 1,
    Skin2 = 2,
    GreenJelly = 2,
    Skin3 = 3,
    Coin = 3,
    Skin4 = 4,
    Pacman = 4,
    Skin5 = 5,
    Bat = 5,
    Skin6 = 6,
    YellowFire = 6,
    Skin7 = 7,
    Bomb = 7,
    Skin8 = 8,
    Snow = 8,
    Skin9 = 9,
    BlueFire = 9,
    Skin10 = 10,
    Penguin = 10,
    Skin11 = 11,
    Robot = 11,
    Skin12 = 12,
    OrangeJelly = 12,
    Skin13 = 13,
    Squid = 13,
    BossForest = 14,
    BossGalaxy = 15,
    BossFire = 16,
    BossIce = 17,
};

/// Value names. Both names of a shared value are listed (descriptive first, so messages read
/// well); looking a value's name up gives the descriptive one, and either name reads back.
constexpr auto EnumNames(MonsterSkin) {
    using brenvik::EnumName;
    return std::array{
        EnumName{MonsterSkin::MushRoom, "MushRoom"},
        EnumName{MonsterSkin::Skin0, "Skin0"},
        EnumName{MonsterSkin::Bee, "Bee"},
        EnumName{MonsterSkin::Skin1, "Skin1"},
        EnumName{MonsterSkin::GreenJelly, "GreenJelly"},
        EnumName{MonsterSkin::Skin2, "Skin2"},
        EnumName{MonsterSkin::Coin, "Coin"},
        EnumName{MonsterSkin::Skin3, "Skin3"},
        EnumName{MonsterSkin::Pacman, "Pacman"},
        EnumName{MonsterSkin::Skin4, "Skin4"},
        EnumName{MonsterSkin::Bat, "Bat"},
        EnumName{MonsterSkin::Skin5, "Skin5"},
        EnumName{MonsterSkin::YellowFire, "YellowFire"},
        EnumName{MonsterSkin::Skin6, "Skin6"},
        EnumName{MonsterSkin::Bomb, "Bomb"},
        EnumName{MonsterSkin::Skin7, "Skin7"},
        EnumName{MonsterSkin::Snow, "Snow"},
        EnumName{MonsterSkin::Skin8, "Skin8"},
        EnumName{MonsterSkin::BlueFire, "BlueFire"},
        EnumName{MonsterSkin::Skin9, "Skin9"},
        EnumName{MonsterSkin::Penguin, "Penguin"},
        EnumName{MonsterSkin::Skin10, "Skin10"},
        EnumName{MonsterSkin::Robot, "Robot"},
        EnumName{MonsterSkin::Skin11, "Skin11"},
        EnumName{MonsterSkin::OrangeJelly, "OrangeJelly"},
        EnumName{MonsterSkin::Skin12, "Skin12"},
        EnumName{MonsterSkin::Squid, "Squid"},
        EnumName{MonsterSkin::Skin13, "Skin13"},
        EnumName{MonsterSkin::BossForest, "BossForest"},
        EnumName{MonsterSkin::BossGalaxy, "BossGalaxy"},
        EnumName{MonsterSkin::BossFire, "BossFire"},
        EnumName{MonsterSkin::BossIce, "BossIce"},
    };
}

struct MonsterSkinExtensions {
    /// True for the four boss skins (14 to 17).
    static constexpr bool IsBoss(MonsterSkin skin) {
        const auto value = static_cast<int32_t>(skin);
        return value >= static_cast<int32_t>(MonsterSkin::BossForest) &&
               value <= static_cast<int32_t>(MonsterSkin::BossIce);
    }
};

}  // namespace game
