#include "platform/engine/view/sprite_lookup.h"

#include <stdexcept>

#include "platform/engine/log/platform_log.h"

namespace engine {

std::optional<SpriteRef> SpriteLookup::Find(const SpriteLibrary& sprites, std::string_view name,
                                            std::string_view drawer, std::string_view nodeName) {
    std::string problem;
    try {
        if (std::optional<SpriteRef> found = sprites.TryFind(name)) {
            return found;
        }
        problem = "Sprite not found: " + std::string(name);
    } catch (const std::runtime_error& ambiguous) {
        problem = ambiguous.what();
    }
    if (_reported.insert(std::string(name)).second) {
        PlatformLog::Warning(problem + " (drawn by " + std::string(drawer) + " on " + std::string(nodeName) +
                             ")");
    }
    return std::nullopt;
}

}  // namespace engine
