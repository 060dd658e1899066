// The kinds of booster the hero can pick up, hold or suffer in a level. The values are stable: they
// index the booster pictures and are stored by the shop-booster service.
#pragma once

#include <array>
#include <cstdint>

#include "framework/core/record_fields.h"

namespace game {

enum class BoosterType : int32_t {
    Fire = 0,
    Bomb = 1,
    Skate = 2,
    Heart = 3,
    Shield = 4,
    Clock = 5,
    Skull = 6,
    MegaSpeed = 7,
    Slow = 8,
    Dizzy = 9,
    Exhausted = 10,
    Kick = 11,
    ThroughSoftBlock = 12,
    ThroughBomb = 13,
    MegaHeart = 14,
};

/// Value names, used by the data store for booster-keyed maps and by authored files.
constexpr auto EnumNames(BoosterType) {
    using brenvik::EnumName;
    return std::array{
        EnumName{BoosterType::Fire, "Fire"},
        EnumName{BoosterType::Bomb, "Bomb"},
        EnumName{BoosterType::Skate, "Skate"},
        EnumName{BoosterType::Heart, "Heart"},
        EnumName{BoosterType::Shield, "Shield"},
        EnumName{BoosterType::Clock, "Clock"},
        EnumName{BoosterType::Skull, "Skull"},
        EnumName{BoosterType::MegaSpeed, "MegaSpeed"},
        EnumName{BoosterType::Slow, "Slow"},
        EnumName{BoosterType::Dizzy, "Dizzy"},
        EnumName{BoosterType::Exhausted, "Exhausted"},
        EnumName{BoosterType::Kick, "Kick"},
        EnumName{BoosterType::ThroughSoftBlock, "ThroughSoftBlock"},
        EnumName{BoosterType::ThroughBomb, "ThroughBomb"},
        EnumName{BoosterType::MegaHeart, "MegaHeart"},
    };
}

}  // namespace game
