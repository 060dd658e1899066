// How the bombs look. The hero's chosen bomb skin is handed by the level to the character manager,
// which gives it to every bomb it plants; flames take the look of the bomb that made them. The values
// are stable: the bomb skin service stores them and the bomb's skeleton names its skins after them.
#pragma once

#include <cstdint>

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

}  // namespace game
