// The shipped campaign: every level listed in Levels/levels loads, its map reads without authoring
// errors, and its layout is fair and winnable in the ways a map alone can show.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/record_fields.h"
#include "game/level/level_check.h"
#include "game/level/level_config.h"
#include "game/level/monster_skin.h"
#include "game/level/post_validate_tile_parser.h"
#include "game/level/pre_validate_tile_parser.h"
#include "game/level/single_tile_handler.h"
#include "game/level/tile_manager.h"
#include "game/level/tile_map.h"
#include "platform/engine/assets/assets.h"
#include "platform/engine/tilemap/tiled_map_loader.h"
#include "tests/game/content/level_layout.h"

namespace game::contenttest {
namespace {

namespace fs = std::filesystem;
using ::testing::IsEmpty;

const fs::path kAssets = fs::path(BOOMGRID_SOURCE_DIR) / "assets";

struct World {
    const char* name;
    Audio music1;
    Audio music2;
    Audio bossMusic;
    MonsterSkin boss;
    TileType bossTile;
};

constexpr int kLevelsPerWorld = 7;
const World kWorlds[] = {
    {"forest", Audio::Forest1, Audio::Forest2, Audio::ForestBoss, MonsterSkin::BossForest,
     TileType::Boss_Forest},
    {"lava", Audio::Lava1, Audio::Lava2, Audio::LavaBoss, MonsterSkin::BossFire, TileType::Boss_Lava},
    {"ice", Audio::Ice1, Audio::Ice2, Audio::IceBoss, MonsterSkin::BossIce, TileType::Boss_Ice},
    {"galaxy", Audio::Galaxy1, Audio::Galaxy2, Audio::GalaxyBoss, MonsterSkin::BossGalaxy,
     TileType::Boss_Galaxy},
};

struct Level {
    size_t index;
    std::shared_ptr<LevelConfig> config;
    TileMap map;
    /// Messages of the map reader and the game's two map checks.
    std::vector<std::string> errors;

    const World& InWorld() const { return kWorlds[(index / kLevelsPerWorld) % std::size(kWorlds)]; }
    bool IsBossLevel() const { return index % kLevelsPerWorld == kLevelsPerWorld - 1; }
    std::string Name() const { return config->TileMapPath(); }
};

/// Takes from every cell what the game's handler table would, without making anything.
void Consume(const SingleTileHandler& handler, TileManager& tiles) {
    for (int32_t y = 0; y < tiles.Height(); ++y) {
        for (int32_t x = 0; x < tiles.Width(); ++x) {
            for (const TileDataPtr& tile : handler.Claim(tiles.GetTileData(x, y))) {
                tiles.ClearTileData(x, y, *tile);
            }
        }
    }
}

Level LoadLevel(size_t index, std::shared_ptr<LevelConfig> config) {
    std::vector<std::string> errors;
    const AuthoringErrorSink collect = [&errors](const std::string& message) { errors.push_back(message); };
    TileMap map = TileMap::Load(engine::Assets::Resolve(config->TileMapPath(), {".tmx"}), collect);

    // The passes of a level start, with the entity-making handlers replaced by their claims.
    TileManager tiles(map);
    PreValidateTileParser(collect).Validate(tiles);
    engine::TileLayer background("Background");
    SingleTileHandler backgroundTable;
    backgroundTable.AddBackgroundHandlers(background, 0, 0);
    Consume(backgroundTable, tiles);
    SingleTileHandler mainTable;
    mainTable.AddMainHandlers();
    Consume(mainTable, tiles);
    PostValidateTileParser(collect).Validate(tiles);
    return Level{index, std::move(config), std::move(map), std::move(errors)};
}

/// The campaign as the game reads it, loaded once.
const std::vector<Level>& Campaign() {
    static const std::vector<Level> levels = [] {
        engine::Assets::SetRoot(kAssets);
        std::vector<Level> loaded;
        for (std::shared_ptr<LevelConfig>& config : LevelConfig::LoadList()) {
            loaded.push_back(LoadLevel(loaded.size(), std::move(config)));
        }
        return loaded;
    }();
    return levels;
}

std::vector<MonsterSkin> RandomMonsters(const Level& level) {
    std::vector<MonsterSkin> skins = level.config->Monsters();
    std::erase_if(skins, [](MonsterSkin skin) { return MonsterSkinExtensions::IsBoss(skin); });
    return skins;
}

bool Walkable(Ground ground) {
    return ground == Ground::Free || ground == Ground::Passable;
}

TEST(CampaignTest, HasFourWorldsOfSevenLevelsEachEndingWithItsBoss) {
    const std::vector<Level>& levels = Campaign();
    ASSERT_GE(levels.size(), std::size(kWorlds) * kLevelsPerWorld);
    EXPECT_EQ(levels.size() % kLevelsPerWorld, 0u);
    for (const Level& level : levels) {
        SCOPED_TRACE(level.Name());
        const World& world = level.InWorld();
        const LevelLayout layout(level.map);
        std::vector<MonsterSkin> bosses = level.config->Monsters();
        std::erase_if(bosses, [](MonsterSkin skin) { return !MonsterSkinExtensions::IsBoss(skin); });
        EXPECT_EQ(level.Name().rfind(std::string("Maps/") + world.name + "_", 0), 0u)
            << "map of another world";
        if (level.IsBossLevel()) {
            EXPECT_EQ(level.config->Bgm(), world.bossMusic);
            EXPECT_THAT(bosses, ::testing::ElementsAre(world.boss));
            EXPECT_EQ(layout.Find(world.bossTile).size(), 1u);
            EXPECT_EQ(layout.Bosses().size(), 1u);
        } else {
            EXPECT_THAT(level.config->Bgm(), ::testing::AnyOf(world.music1, world.music2));
            EXPECT_THAT(bosses, IsEmpty());
            EXPECT_THAT(layout.Bosses(), IsEmpty());
        }
    }
}

TEST(CampaignTest, EveryMapIsReadWithoutAuthoringErrors) {
    for (const Level& level : Campaign()) {
        SCOPED_TRACE(level.Name());
        // No skipped layer, no id drawn twice in a cell, no tile the handlers leave over.
        EXPECT_THAT(level.errors, IsEmpty());
        // The game's own way to the map gives the same map.
        const TileMap again = level.config->LoadTileMap();
        EXPECT_EQ(again.Width(), level.map.Width());
        EXPECT_EQ(again.Height(), level.map.Height());
    }
}

TEST(CampaignTest, EveryLevelPassesTheLevelAuthorsCheck) {
    for (const Level& level : Campaign()) {
        SCOPED_TRACE(level.Name());
        EXPECT_THAT(LevelWarnings(*level.config, level.map), IsEmpty());
    }
}

TEST(CampaignTest, EveryMapIsAClosedMazeThatStaysConnected) {
    for (const Level& level : Campaign()) {
        SCOPED_TRACE(level.Name());
        const LevelLayout layout(level.map);
        // The camera shows the full height and scrolls sideways: keep maps within its framing.
        EXPECT_GE(layout.Width(), 15);
        EXPECT_LE(layout.Width(), 25);
        EXPECT_GE(layout.Height(), 11);
        EXPECT_LE(layout.Height(), 13);

        const std::vector<Cell> starts = layout.Find(TileType::CharacterSpawn);
        ASSERT_EQ(starts.size(), 1u);
        // Once the soft blocks are bombed away the hero reaches every cell that is not hard...
        const std::vector<int32_t> hero =
            layout.Distances(starts.front(), [](Ground ground) { return ground != Ground::Hard; });
        // ...and monsters, which cannot cross bridges or stairs, are never penned in where the
        // hero's flames could not follow them.
        const std::vector<int32_t> monster = layout.Distances(
            starts.front(), [](Ground ground) { return ground == Ground::Free || ground == Ground::Soft; });
        for (int32_t y = 0; y < layout.Height(); ++y) {
            for (int32_t x = 0; x < layout.Width(); ++x) {
                const Ground ground = layout.At({x, y});
                if (layout.OnBorder({x, y})) {
                    EXPECT_EQ(ground, Ground::Hard) << "border open at " << x << ", " << y;
                    continue;
                }
                if (ground != Ground::Hard) {
                    EXPECT_GE(hero[layout.Index({x, y})], 0) << "hero cannot reach " << x << ", " << y;
                }
                if (ground == Ground::Free || ground == Ground::Soft) {
                    EXPECT_GE(monster[layout.Index({x, y})], 0)
                        << "cut off from the maze: " << x << ", " << y;
                }
            }
        }
    }
}

TEST(CampaignTest, TheFirstBombHasSomethingToBreakAndAWayOut) {
    constexpr int32_t kStepsToBomb = 2;
    // A hero at the start's speed covers about this many cells before a fresh bomb goes off.
    constexpr int32_t kStepsToSafety = 4;
    for (const Level& level : Campaign()) {
        SCOPED_TRACE(level.Name());
        const LevelLayout layout(level.map);
        const std::vector<Cell> starts = layout.Find(TileType::CharacterSpawn);
        ASSERT_EQ(starts.size(), 1u);
        const Cell start = starts.front();
        EXPECT_EQ(layout.At(start), Ground::Free);
        EXPECT_EQ(layout.At({start.x + 1, start.y}), Ground::Free);
        EXPECT_EQ(layout.At({start.x, start.y + 1}), Ground::Free);
        // The game places its random monsters on x, y >= 2 only, which keeps them off the start's
        // row and column when the start is the bottom-left corner.
        EXPECT_EQ(start, (Cell{1, 1}));
        for (const Cell monster : layout.Monsters()) {
            EXPECT_GT(Distance(monster, start), 4) << "monster drawn next to the start";
        }

        bool escape = false;
        const std::vector<int32_t> toBomb = layout.Distances(start, Walkable);
        for (int32_t y = 0; y < layout.Height() && !escape; ++y) {
            for (int32_t x = 0; x < layout.Width() && !escape; ++x) {
                const Cell bomb{x, y};
                const int32_t steps = toBomb[layout.Index(bomb)];
                const bool breaksSomething =
                    layout.At({x + 1, y}) == Ground::Soft || layout.At({x - 1, y}) == Ground::Soft ||
                    layout.At({x, y + 1}) == Ground::Soft || layout.At({x, y - 1}) == Ground::Soft;
                if (steps < 0 || steps > kStepsToBomb || layout.At(bomb) != Ground::Free ||
                    !breaksSomething) {
                    continue;
                }
                const std::vector<Cell> flames = layout.FlameCells(bomb);
                const std::vector<int32_t> away = layout.Distances(bomb, Walkable);
                for (int32_t sy = 0; sy < layout.Height() && !escape; ++sy) {
                    for (int32_t sx = 0; sx < layout.Width() && !escape; ++sx) {
                        const int32_t run = away[layout.Index({sx, sy})];
                        escape = run >= 0 && run <= kStepsToSafety &&
                                 std::find(flames.begin(), flames.end(), Cell{sx, sy}) == flames.end();
                    }
                }
            }
        }
        EXPECT_TRUE(escape) << "no bomb near the start can be planted and fled from";
    }
}

TEST(CampaignTest, OrdinaryLevelsHideOneExitUnderASoftBlockAndBossLevelsNone) {
    for (const Level& level : Campaign()) {
        SCOPED_TRACE(level.Name());
        const LevelLayout layout(level.map);
        const std::vector<Cell> exits = layout.Find(TileType::LevelExit);
        if (level.IsBossLevel()) {
            // The exit only waits for the monsters, so a door would let the hero skip the boss.
            EXPECT_THAT(exits, IsEmpty());
            continue;
        }
        ASSERT_EQ(exits.size(), 1u);
        EXPECT_EQ(layout.At(exits.front()), Ground::Soft);
    }
}

TEST(CampaignTest, CellsSharedWithABlockListTheBlockFirst) {
    // The game draws a block with the first tile of its pair, so a layer order that put the exit
    // or the ice tree first would show the wrong picture. True when a tile of `blocks` comes
    // before `overlay` in the cell's order.
    const auto blockFirst = [](const TileDataList& tiles, const std::vector<TileType>& blocks,
                               TileType overlay) {
        for (const TileDataPtr& tile : tiles) {
            if (tile->TileId() == ToTileId(overlay)) {
                return false;
            }
            if (std::find(blocks.begin(), blocks.end(), static_cast<TileType>(tile->TileId())) !=
                blocks.end()) {
                return true;
            }
        }
        return false;
    };
    for (const Level& level : Campaign()) {
        SCOPED_TRACE(level.Name());
        const LevelLayout layout(level.map);
        for (const Cell exit : layout.Find(TileType::LevelExit)) {
            EXPECT_TRUE(blockFirst(level.map.GetTileData(exit.x, exit.y), SingleTileHandler::SoftBlocks(),
                                   TileType::LevelExit));
        }
        for (const Cell tree : layout.Find(TileType::Ice_Tree)) {
            EXPECT_TRUE(blockFirst(level.map.GetTileData(tree.x, tree.y), SingleTileHandler::HardBlocks(),
                                   TileType::Ice_Tree));
        }
    }
}

TEST(CampaignTest, BossesStayInsideArenasClosedByBossWalls) {
    for (const Level& level : Campaign()) {
        SCOPED_TRACE(level.Name());
        const LevelLayout layout(level.map);
        const std::vector<Cell> walls = layout.Find(TileType::Boss_Wall);
        if (!level.IsBossLevel()) {
            EXPECT_THAT(walls, IsEmpty());
            continue;
        }
        // Bosses walk through every block: only a closed ring of boss walls keeps one on the map.
        for (int32_t y = 0; y < layout.Height(); ++y) {
            for (int32_t x = 0; x < layout.Width(); ++x) {
                EXPECT_EQ(layout.Has({x, y}, TileType::Boss_Wall), layout.OnBorder({x, y}))
                    << "boss wall ring broken at " << x << ", " << y;
            }
        }
        for (const Cell boss : layout.Bosses()) {
            EXPECT_EQ(layout.At(boss), Ground::Free);
        }
    }
}

TEST(CampaignTest, MonstersStartOnOpenGroundAndGrowInNumberThroughEachWorld) {
    size_t previousCount = 0;
    for (const Level& level : Campaign()) {
        SCOPED_TRACE(level.Name());
        const LevelLayout layout(level.map);
        for (const Cell monster : layout.Monsters()) {
            EXPECT_EQ(layout.At(monster), Ground::Free)
                << "monster drawn on a block at " << monster.x << ", " << monster.y;
        }
        for (const LevelConfig::Config& entry : level.config->MonsterEntries()) {
            EXPECT_GT(entry.count, 0)
                << "empty monster entry " << brenvik::EnumNameOf(entry.monster).value_or("?");
        }
        // The random monsters need free cells with x, y >= 2; leave plenty so they spread out.
        size_t freeCells = 0;
        for (int32_t y = 2; y < layout.Height(); ++y) {
            for (int32_t x = 2; x < layout.Width(); ++x) {
                freeCells += layout.At({x, y}) == Ground::Free ? 1 : 0;
            }
        }
        const size_t random = RandomMonsters(level).size();
        EXPECT_LE(random * 3, freeCells);
        EXPECT_GE(level.config->Duration(), 120.0f);
        // A boss fight is long (the boss takes a hit per bomb, up to 45), an ordinary level is not.
        EXPECT_LE(level.config->Duration(), level.IsBossLevel() ? 400.0f : 300.0f);

        const size_t count = random + layout.Monsters().size();
        EXPECT_GT(count, 0u);
        // Within a world each ordinary level holds at least as many monsters as the one before.
        const size_t place = level.index % kLevelsPerWorld;
        if (place > 0 && !level.IsBossLevel()) {
            EXPECT_GE(count, previousCount);
        }
        previousCount = count;
    }
}

TEST(CampaignTest, MapsAndTilesetOpenInTiled) {
    const fs::path maps = kAssets / "Maps";
    const engine::TiledTileset tileset = engine::TiledMapLoader::LoadTileset(maps / "tileset.tsx");
    EXPECT_EQ(tileset.Name, "tileset");
    // Ids at or beyond the tile count would belong to no tileset; every TileType must fit.
    EXPECT_GT(tileset.TileCount, ToTileId(TileType::Boss_Galaxy));

    pugi::xml_document tsx;
    ASSERT_TRUE(tsx.load_file((maps / "tileset.tsx").c_str()));
    const pugi::xml_node root = tsx.child("tileset");
    EXPECT_STREQ(root.attribute("columns").value(), "0") << "a collection of single images";
    int32_t tiles = 0;
    for (const pugi::xml_node& tile : root.children("tile")) {
        ++tiles;
        const fs::path picture = maps / tile.child("image").attribute("source").value();
        EXPECT_TRUE(fs::is_regular_file(picture))
            << "tile " << tile.attribute("id").value() << ": " << picture;
    }
    // Tiled writes the number of tiles it holds as the count, so every id needs its tile.
    EXPECT_EQ(tiles, tileset.TileCount);

    for (const Level& level : Campaign()) {
        SCOPED_TRACE(level.Name());
        pugi::xml_document tmx;
        ASSERT_TRUE(tmx.load_file(engine::Assets::Resolve(level.config->TileMapPath(), {".tmx"}).c_str()));
        const pugi::xml_node map = tmx.child("map");
        EXPECT_STREQ(map.attribute("version").value(), "1.10");
        EXPECT_STREQ(map.attribute("orientation").value(), "orthogonal");
        EXPECT_STREQ(map.attribute("infinite").value(), "0");
        EXPECT_STREQ(map.child("tileset").attribute("source").value(), "tileset.tsx");
        for (const pugi::xml_node& layer : map.children("layer")) {
            EXPECT_STREQ(layer.child("data").attribute("encoding").value(), "csv")
                << layer.attribute("name").value();
        }
    }
}

}  // namespace
}  // namespace game::contenttest
