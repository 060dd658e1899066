// One level described by data: its map, music, background picture, time limit and the monsters
// placed at random on free tiles in addition to those drawn on the map. Authored as one JSON file
// per level, listed in order by assets/Levels/levels.json:
//
//     {"map": "Maps/forest_01", "bgm": "Forest1", "duration": 180,
//      "monsters": [{"monster": "MushRoom", "count": 2}, {"monster": "Bee", "count": 1}],
//      "bg": "Backgrounds/forest"}
//
// A level number is an index into that list.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/level/monster_skin.h"
#include "game/level/tile_map.h"
#include "game/services/audio.h"

namespace game {

class ILevelConfig {
  public:
    virtual ~ILevelConfig() = default;

    /// A fresh copy of the level's authored map, read from its file (the level parses a copy).
    virtual TileMap LoadTileMap() const = 0;
    /// The music played while the level runs.
    virtual Audio Bgm() const = 0;
    /// The time limit in seconds.
    virtual float Duration() const = 0;
    /// The extra monsters: each entry's skin repeated `count` times, entries in order. Boss skins
    /// in it make the level a boss level.
    virtual std::vector<MonsterSkin> Monsters() const = 0;
    /// The background picture shown behind the level.
    virtual const std::string& Bg() const = 0;
};

class LevelConfig : public ILevelConfig {
  public:
    /// The list of level files, in level order.
    static constexpr std::string_view kLevelListPath = "Levels/levels";

    /// One entry of the extra monsters.
    struct Config {
        MonsterSkin monster = MonsterSkin::Skin0;
        int32_t count = 0;
    };

    /// Every level of the list asset ({"levels": ["Levels/forest_01", ...]}), in order.
    static std::vector<std::shared_ptr<LevelConfig>> LoadList(
        std::string_view listAssetPath = kLevelListPath);
    /// One level asset ("Levels/forest_01"). Errors name the file and the field.
    static LevelConfig LoadAsset(std::string_view assetPath);
    /// Most extra monsters a level may ask for, all entries together. They are placed one to a free
    /// tile and no map has more than TileMap::kMaxCells tiles, so more could never appear; the cap
    /// keeps a mistyped count from asking for gigabytes.
    static constexpr int64_t kMaxMonsters = TileMap::kMaxCells;
    /// Longest time limit, in seconds: a day. The level clock adds up frame times in a float, which
    /// stays within half a frame of the truth up to about a day and drifts past it.
    static constexpr float kMaxDuration = 24.0f * 60.0f * 60.0f;

    /// One level from JSON text; `source` names it in errors. "bgm" must name a music track and
    /// each "monster" a monster skin (either of its names); "count" and "duration" must not be
    /// negative, the counts together not above kMaxMonsters and "duration" not above kMaxDuration.
    static LevelConfig Parse(std::string_view text, std::string source);
    /// One level from a file outside the campaign (`--level-config`, `--check-level`); errors name
    /// the file. Throws std::runtime_error when the file cannot be read.
    static LevelConfig LoadFile(const std::filesystem::path& file);

    LevelConfig(std::string tileMapPath, Audio bgm, float duration, std::vector<Config> monsters,
                std::string bg);

    /// Loads the map asset (a Tiled file under the asset folder) through TileMap::Load.
    TileMap LoadTileMap() const override;
    Audio Bgm() const override { return _bgm; }
    float Duration() const override { return _duration; }
    std::vector<MonsterSkin> Monsters() const override;
    const std::string& Bg() const override { return _bg; }

    /// The asset path of the map ("Maps/forest_01").
    const std::string& TileMapPath() const { return _tileMapPath; }
    /// The map file of a configuration read from `configFile`: its map path taken from the file's
    /// folder, with ".tmx" added when it names none. A file in a "Levels" folder that has no such
    /// map beside it names it from the folder above, as the asset folder's own levels do
    /// ("Maps/forest_01" from Levels/forest_01.json). Throws std::runtime_error naming the file
    /// and the field when neither exists.
    std::filesystem::path MapFileBeside(const std::filesystem::path& configFile) const;
    /// The authored monster entries.
    const std::vector<Config>& MonsterEntries() const { return _monsters; }

  private:
    std::string _tileMapPath;
    Audio _bgm;
    float _duration;
    std::vector<Config> _monsters;
    std::string _bg;
};

}  // namespace game
