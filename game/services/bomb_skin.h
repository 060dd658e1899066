// How the bombs look. The hero's chosen bomb skin is handed by the level to the character manager,
// which gives it to every bomb it plants; flames take the look of the bomb that made them. The values
// are stable: the bomb skin service stores them and the bomb's skeleton names its skins after them.
#pragma once

#include <array>
#include <cstdint>

#include "framework/core/record_fields.h"

namespace game {

enum class BombSkin : int32_t {
    Default = 0,
    Skull = 1,
    Purple = 2,
    Duck = 3,
    Pig = 4,
    Blue = 5,
    Rainbow = 6,
    Frog = 7,
};

/// Value names: a stored skin must be one of these, and the skin catalogue's ids are these texts.
constexpr auto EnumNames(BombSkin) {
    using brenvik::EnumName;
    return std::array{
        EnumName{BombSkin::Default, "Default"}, EnumName{BombSkin::Skull, "Skull"},
        EnumName{BombSkin::Purple, "Purple"},   EnumName{BombSkin::Duck, "Duck"},
        EnumName{BombSkin::Pig, "Pig"},         EnumName{BombSkin::Blue, "Blue"},
        EnumName{BombSkin::Rainbow, "Rainbow"}, EnumName{BombSkin::Frog, "Frog"},
    };
}

}  // namespace game
