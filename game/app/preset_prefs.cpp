/*
 * Turns a JSON object into stored preference texts in two passes, converting everything before the
 * first write.
 */
#include "game/app/preset_prefs.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/prefs/preferences.h"

namespace game {

void ApplyPresetPrefs(const std::filesystem::path& file, engine::IPreferences& preferences) {
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error("cannot read the preset save " + file.string());
    }
    nlohmann::json preset;
    try {
        preset = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& error) {
        throw std::runtime_error("the preset save " + file.string() + " is not JSON: " + error.what());
    }
    // An array or a bare number parses as JSON too, but has no keys to store under.
    if (!preset.is_object()) {
        throw std::runtime_error("the preset save " + file.string() + " must be a JSON object of keys");
    }
    // Every value is made into its text first, so a bad file writes nothing at all.
    std::vector<std::pair<std::string, std::string>> values;
    for (const auto& [key, value] : preset.items()) {
        // The number 400 becomes the text 400 and null becomes the text null, while a string is
        // stored without its JSON quotes.
        values.emplace_back(key, value.is_string() ? value.get<std::string>() : value.dump());
    }
    for (const auto& [key, text] : values) {
        preferences.SetString(key, text);
    }
}

}  // namespace game
