// How the hero looks. The values are stable: the hero skin service stores them and the hero's
// skeleton names its skins after them.
#pragma once

#include <array>
#include <cstdint>

#include "framework/core/record_fields.h"

namespace game {

enum class CharacterSkin : int32_t {
    Zoro = 0,
    Helmer = 1,
    Serena = 2,
    Artemis = 3,
    Louisa = 4,
    Oriana = 5,
    Barnaby = 6,
};

/// Value names: a stored skin must be one of these, and the skin catalogue's ids are these texts.
constexpr auto EnumNames(CharacterSkin) {
    using brenvik::EnumName;
    return std::array{
        EnumName{CharacterSkin::Zoro, "Zoro"},       EnumName{CharacterSkin::Helmer, "Helmer"},
        EnumName{CharacterSkin::Serena, "Serena"},   EnumName{CharacterSkin::Artemis, "Artemis"},
        EnumName{CharacterSkin::Louisa, "Louisa"},   EnumName{CharacterSkin::Oriana, "Oriana"},
        EnumName{CharacterSkin::Barnaby, "Barnaby"},
    };
}

}  // namespace game
