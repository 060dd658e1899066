#include "platform/engine/view/sprite_lookup.h"

#include <stdexcept>

#include "platform/engine/log/log_escape.h"
#include "platform/engine/log/platform_log.h"

namespace engine {

std::optional<SpriteRef> SpriteLookup::Find(const SpriteLibrary& sprites, std::string_view name,
                                            std::string_view drawer, std::string_view nodeName) {
    if (_knownLibrary != &sprites || _knownRevision != sprites.Revision()) {
        _known.clear();
        _knownLibrary = &sprites;
        _knownRevision = sprites.Revision();
    }
    for (const Known& known : _known) {
        if (known.name == name) {
            return known.sprite;
        }
    }
    if (_known.size() >= kKnownLimit) {
        _known.clear();
    }
    std::optional<SpriteRef> found = Search(sprites, name, drawer, nodeName);
    _known.push_back({std::string(name), found});
    return found;
}

std::optional<SpriteRef> SpriteLookup::Search(const SpriteLibrary& sprites, std::string_view name,
                                              std::string_view drawer, std::string_view nodeName) {
    std::string problem;
    try {
        if (std::optional<SpriteRef> found = sprites.TryFind(name)) {
            return found;
        }
        problem = "Sprite not found: " + EscapeForLog(name);
    } catch (const std::runtime_error& ambiguous) {
        problem = EscapeForLog(ambiguous.what());
    }
    // Sprite names come from level files and node names from maps.
    if (_reported.insert(std::string(name)).second) {
        PlatformLog::Warning(problem + " (drawn by " + std::string(drawer) + " on " + EscapeForLog(nodeName) +
                             ")");
    }
    return std::nullopt;
}

}  // namespace engine
