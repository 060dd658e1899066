// Finds sprites by name for one drawing behaviour, and reports each name it cannot draw (missing, or
// found in several atlases) to the log once rather than every frame: a typo in authored data shows up
// in the log without flooding it, and the game goes on drawing everything else.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/sprites/sprite_library.h"

namespace engine {

class SpriteLookup {
  public:
    /// The sprite called `name`, or nothing (after one warning per name) when it cannot be drawn.
    /// The warning names the drawing behaviour and its node: "... (drawn by SpriteRenderer on Hero)".
    std::optional<SpriteRef> Find(const SpriteLibrary& sprites, std::string_view name,
                                  std::string_view drawer, std::string_view nodeName);

  private:
    /// The search itself, reporting a name it cannot draw once.
    std::optional<SpriteRef> Search(const SpriteLibrary& sprites, std::string_view name,
                                    std::string_view drawer, std::string_view nodeName);

    struct Known {
        std::string name;
        std::optional<SpriteRef> sprite;
    };
    /// Names a behaviour draws are few (a skeleton's parts, an animation's frames) and drawn every
    /// frame: what each one found is kept until the library changes, so that drawing does not search
    /// every atlas for every sprite of every frame.
    static constexpr std::size_t kKnownLimit = 64;

    std::set<std::string, std::less<>> _reported;
    std::vector<Known> _known;
    const SpriteLibrary* _knownLibrary = nullptr;
    std::uint64_t _knownRevision = 0;
};

}  // namespace engine
