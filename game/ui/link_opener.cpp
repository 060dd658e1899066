/*
 * Reads outgoing links from the configuration and hands an address to the desktop once its form
 * has been checked. Link and Open are separate steps: Link returns whatever text the configuration
 * holds, and Open runs IsSafe itself, so a caller need not check first.
 */
#include "game/ui/link_opener.h"

#include <SDL.h>

#include <exception>
#include <nlohmann/json.hpp>

#include "platform/engine/assets/assets.h"
#include "platform/engine/log/log_escape.h"
#include "platform/engine/log/platform_log.h"

namespace game {

std::string LinkOpener::Link(std::string_view key) {
    try {
        const nlohmann::json links = nlohmann::json::parse(engine::Assets::LoadText("Configs/links"));
        // A missing key and a value that is not a string both read as empty, which also triggers
        // the fallback below.
        const auto read = [&](std::string_view name) -> std::string {
            const auto found = links.find(name);
            return found != links.end() && found->is_string() ? found->get<std::string>() : std::string{};
        };
        std::string link = read(key);
        if (link.empty() && key == "URL_TIKTOK") {
            link = read("URL_POLICY");
        }
        return link;
    } catch (const std::exception& error) {
        engine::PlatformLog::Warning(std::string("Links: ") + error.what());
        return {};
    }
}

bool LinkOpener::IsSafe(std::string_view url) {
    constexpr std::string_view Scheme = "https://";
    if (!url.starts_with(Scheme) || url.size() == Scheme.size() || url[Scheme.size()] == '/') {
        return false;
    }
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20U || byte == 0x7FU || c == '"' || c == '\'' || c == '\\' || c == '`') {
            return false;
        }
    }
    return true;
}

bool LinkOpener::Open(std::string_view url, bool headless) {
    const std::string text(url);
    if (!IsSafe(url)) {
        // Refused text may hold control characters, so it is escaped; the later messages print
        // text that passed the check.
        engine::PlatformLog::Warning("Links: not opened, not a plain https address: " +
                                     engine::EscapeForLog(text));
        return false;
    }
    if (headless) {
        engine::PlatformLog::Info("Links: open " + text);
        return true;
    }
    if (SDL_OpenURL(text.c_str()) != 0) {
        engine::PlatformLog::Warning("Links: cannot open " + text + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace game
