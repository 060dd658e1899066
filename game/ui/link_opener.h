// Opens a web page in the desktop's browser for the buttons that lead out of the game (privacy
// policy, social pages). Only https addresses from the game's own configuration are opened, through
// SDL's URL opener and never through a shell; anything else is refused and logged. A headless run
// logs the address instead of opening it.
#pragma once

#include <string>
#include <string_view>

namespace game {

class LinkOpener {
  public:
    /// The link of `key` in Configs/links ("URL_POLICY", "URL_FACEBOOK", "URL_TWITTER",
    /// "URL_TIKTOK"); empty when the configuration has none. URL_TIKTOK falls back to URL_POLICY.
    static std::string Link(std::string_view key);
    /// Whether `url` may be opened: "https://", then a host, and no spaces, quotes or control
    /// characters anywhere.
    static bool IsSafe(std::string_view url);
    /// Opens `url` (or logs it when `headless`). Returns false, logging why, for an unsafe address
    /// or when the desktop cannot open it.
    static bool Open(std::string_view url, bool headless);
};

}  // namespace game
