/*
 * Reads a level's JSON description, checks it and keeps it as a LevelConfig. Assets, outside files
 * and raw text all end in ReadLevel, so the same rules hold wherever a level comes from. The music
 * name becomes a track and each monster name a skin before the object is built, so later users
 * handle enum values, not text. The map is kept as a path: LoadTileMap reads it on demand, and
 * MapFileBeside finds it on disk for a configuration outside the assets.
 */
#include "game/level/level_config.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "framework/core/record_fields.h"
#include "game/level/json_reader.h"

namespace game {
namespace {

// The names below must match the JSON text exactly, case included. The array's size is written
// out, so a new track needs a larger size as well as a row.
struct MusicName {
    Audio track;
    std::string_view name;
};

// Only music tracks can be a level's music; a sound effect named here is an authoring mistake.
constexpr std::array<MusicName, 14> kMusic{{
    {Audio::Menu, "Menu"},
    {Audio::Forest1, "Forest1"},
    {Audio::Forest2, "Forest2"},
    {Audio::ForestBoss, "ForestBoss"},
    {Audio::Lava1, "Lava1"},
    {Audio::Lava2, "Lava2"},
    {Audio::LavaBoss, "LavaBoss"},
    {Audio::Ice1, "Ice1"},
    {Audio::Ice2, "Ice2"},
    {Audio::IceBoss, "IceBoss"},
    {Audio::Galaxy1, "Galaxy1"},
    {Audio::Galaxy2, "Galaxy2"},
    {Audio::GalaxyBoss, "GalaxyBoss"},
    {Audio::TransitionTheme, "TransitionTheme"},
}};

Audio ReadMusic(const JsonReader& reader, std::string_view field) {
    const std::string name = reader.String(field);
    for (const MusicName& music : kMusic) {
        if (music.name == name) {
            return music.track;
        }
    }
    reader.Fail(field, "must name a music track (\"" + name + "\" is not one)");
}

// Fields are checked in the order map, bgm, duration, monsters, bg. Top-level problems are
// reported through `reader`, problems inside a monster entry through that entry's own reader.
LevelConfig ReadLevel(const JsonReader& reader) {
    std::string map = reader.String("map");
    if (map.empty()) {
        reader.Fail("map", "must not be empty");
    }
    const Audio bgm = ReadMusic(reader, "bgm");
    const float duration = reader.Float("duration");
    if (duration < 0.0f) {
        reader.Fail("duration", "must not be negative");
    }
    // The limit itself passes: 86400 seconds is accepted. So is 0.
    if (duration > LevelConfig::kMaxDuration) {
        reader.Fail("duration", fmt::format("must be at most {} seconds (a day)", LevelConfig::kMaxDuration));
    }
    std::vector<LevelConfig::Config> monsters;
    // 64 bits wide because the sum is tested after the addition: a valid total plus a count near
    // 2147483647 would overflow 32 bits before the test could see it.
    int64_t total = 0;
    for (const JsonReader& entry : reader.ObjectArray("monsters")) {
        const std::string name = entry.String("monster");
        const auto skin = brenvik::EnumValueOf<MonsterSkin>(name);
        if (!skin) {
            entry.Fail("monster", "must name a monster skin (\"" + name + "\" is not one)");
        }
        const int32_t count = entry.Int("count");
        // Tested before adding, since a negative count would lower the total and make room for too
        // many monsters elsewhere.
        if (count < 0) {
            entry.Fail("count", "must not be negative");
        }
        total += count;
        if (total > LevelConfig::kMaxMonsters) {
            entry.Fail("count", fmt::format("brings the extra monsters to {}, more than the {} tiles of the "
                                            "largest map",
                                            total, LevelConfig::kMaxMonsters));
        }
        monsters.push_back(LevelConfig::Config{*skin, count});
    }
    std::string bg = reader.String("bg");
    return LevelConfig(std::move(map), bgm, duration, std::move(monsters), std::move(bg));
}

}  // namespace

// Each path is loaded as it is met, so the first becomes level 0. A path listed twice gives two
// separate objects.
std::vector<std::shared_ptr<LevelConfig>> LevelConfig::LoadList(std::string_view listAssetPath) {
    const JsonReader list = JsonReader::LoadAsset(listAssetPath);
    std::vector<std::shared_ptr<LevelConfig>> levels;
    for (const std::string& path : list.StringArray("levels")) {
        levels.push_back(std::make_shared<LevelConfig>(LoadAsset(path)));
    }
    return levels;
}

LevelConfig LevelConfig::LoadAsset(std::string_view assetPath) {
    return ReadLevel(JsonReader::LoadAsset(assetPath));
}

LevelConfig LevelConfig::Parse(std::string_view text, std::string source) {
    return ReadLevel(JsonReader::Parse(text, std::move(source)));
}

// Only a file that cannot be opened is reported here. An empty one goes on to Parse as empty text.
LevelConfig LevelConfig::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error("Cannot read the level configuration " + file.string());
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

std::filesystem::path LevelConfig::MapFileBeside(const std::filesystem::path& configFile) const {
    namespace fs = std::filesystem;
    const auto mapIn = [this](const fs::path& folder) {
        fs::path map = folder / _tileMapPath;
        // Anything after a dot in the last part counts as an extension: "cave.v2" stays as it is.
        // The += adds to the file name, where / would start a new folder level.
        if (!map.has_extension()) {
            map += ".tmx";
        }
        return map;
    };
    const fs::path folder = configFile.parent_path();
    fs::path beside = mapIn(folder);
    if (fs::is_regular_file(beside)) {
        return beside;
    }
    // Absolute, so that a file named from inside its Levels folder is recognised too.
    const fs::path levels = fs::absolute(configFile).parent_path();
    if (levels.filename() == "Levels") {
        fs::path fromAssets = mapIn(levels.parent_path());
        if (fs::is_regular_file(fromAssets)) {
            return fromAssets;
        }
    }
    // Names the first place tried, even when the folder above was searched too.
    throw std::runtime_error(configFile.string() + ": map: no map file " + beside.string());
}

// Stores the values as given; the limits are enforced in ReadLevel, before this is called.
LevelConfig::LevelConfig(std::string tileMapPath, Audio bgm, float duration, std::vector<Config> monsters,
                         std::string bg)
    : _tileMapPath(std::move(tileMapPath)),
      _bgm(bgm),
      _duration(duration),
      _monsters(std::move(monsters)),
      _bg(std::move(bg)) {}

TileMap LevelConfig::LoadTileMap() const {
    return TileMap::LoadAsset(_tileMapPath);
}

// Entries {MushRoom, 2} and {Bee, 1} give MushRoom, MushRoom, Bee. A count of 0 adds nothing.
std::vector<MonsterSkin> LevelConfig::Monsters() const {
    std::vector<MonsterSkin> skins;
    for (const Config& entry : _monsters) {
        for (int32_t index = 0; index < entry.count; ++index) {
            skins.push_back(entry.monster);
        }
    }
    return skins;
}

}  // namespace game
