// The sprite names of the built atlases (Atlases/*.json of the built asset folder), resolved the
// way the game's sprite library resolves them: "Atlas/name" in that atlas, else the whole name in
// the one atlas that holds it.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

namespace boomgrid_test {

struct SpriteSize {
    int w = 0;
    int h = 0;
    int pixelsPerTile = 64;
};

class BuiltAtlases {
  public:
    static const BuiltAtlases& Get() {
        static const BuiltAtlases atlases(std::filesystem::path(BOOMGRID_ASSET_DIR) / "Atlases");
        return atlases;
    }

    /// The sprite's size, or nothing when no atlas (or more than one, unqualified) holds it.
    std::optional<SpriteSize> Find(const std::string& name) const {
        const std::size_t slash = name.find('/');
        if (slash != std::string::npos) {
            const auto atlas = _atlases.find(name.substr(0, slash));
            if (atlas != _atlases.end()) {
                const auto sprite = atlas->second.find(name.substr(slash + 1));
                if (sprite != atlas->second.end()) {
                    return sprite->second;
                }
            }
        }
        std::optional<SpriteSize> found;
        int count = 0;
        for (const auto& [atlasName, sprites] : _atlases) {
            if (const auto sprite = sprites.find(name); sprite != sprites.end()) {
                found = sprite->second;
                ++count;
            }
        }
        return count == 1 ? found : std::nullopt;
    }

    bool Empty() const { return _atlases.empty(); }

  private:
    explicit BuiltAtlases(const std::filesystem::path& folder) {
        if (!std::filesystem::is_directory(folder)) {
            return;
        }
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() != ".json") {
                continue;
            }
            std::ifstream in(entry.path());
            const nlohmann::json index = nlohmann::json::parse(in);
            const int ppt = index.value("pixelsPerTile", 64);
            auto& sprites = _atlases[index.at("name").get<std::string>()];
            for (const auto& [name, rect] : index.at("sprites").items()) {
                sprites[name] = {rect.at("w").get<int>(), rect.at("h").get<int>(), ppt};
            }
        }
    }

    std::map<std::string, std::map<std::string, SpriteSize>> _atlases;
};

}  // namespace boomgrid_test
