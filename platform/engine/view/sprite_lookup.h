// Finds sprites by name for one drawing behaviour, and reports each name it cannot draw (missing, or
// found in several atlases) to the log once rather than every frame: a typo in authored data shows up
// in the log without flooding it, and the game goes on drawing everything else.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/engine/sprites/sprite_library.h"

namespace engine {

class SpriteLookup {
  public:
    /// The sprite called `name`, or nothing (after one warning per name) when it cannot be drawn.
    /// The warning names the drawing behaviour and its node: "... (drawn by SpriteRenderer on Hero)".
    std::optional<SpriteRef> Find(const SpriteLibrary& sprites, std::string_view name,
                                  std::string_view drawer, std::string_view nodeName);

  private:
    void Report(std::string_view name, const std::string& problem, std::string_view drawer,
                std::string_view nodeName);

    std::set<std::string, std::less<>> _reported;
};

}  // namespace engine
