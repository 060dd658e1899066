#include "platform/engine/view/sprite_lookup.h"

#include <stdexcept>

#include "platform/engine/log/log_escape.h"
#include "platform/engine/log/platform_log.h"

namespace engine {

void SpriteLookup::Report(std::string_view name, const std::string& problem, std::string_view drawer,
                          std::string_view nodeName) {
    _reported.insert(std::string(name));
    // Sprite names come from level files and node names from maps.
    PlatformLog::Warning(problem + " (drawn by " + std::string(drawer) + " on " + EscapeForLog(nodeName) +
                         ")");
}

std::optional<SpriteRef> SpriteLookup::Find(const SpriteLibrary& sprites, std::string_view name,
                                            std::string_view drawer, std::string_view nodeName) {
    // A name that cannot be drawn is looked up again each frame; only its first miss builds a message.
    try {
        if (std::optional<SpriteRef> found = sprites.TryFind(name)) {
            return found;
        }
        if (!_reported.contains(name)) {
            Report(name, "Sprite not found: " + EscapeForLog(name), drawer, nodeName);
        }
    } catch (const std::runtime_error& ambiguous) {
        if (!_reported.contains(name)) {
            Report(name, EscapeForLog(ambiguous.what()), drawer, nodeName);
        }
    }
    return std::nullopt;
}

}  // namespace engine
