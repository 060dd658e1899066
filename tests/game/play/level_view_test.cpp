/*
 * Plays whole levels through the level view, with a small drawn map and a mix of real managers and
 * recording fakes. Build gathers the settings, creates the view in a scene and adds an observer
 * that writes level news to `events`; BuildOne also loads the level and forgets the news of
 * loading. Play then drives the view frame by frame, which moves the clock, the schedules, the
 * controller and the end of the level. Tests reach into the running level through State() and
 * Entities(), and read the results from the view, the events and the fakes.
 */
#include "game/play/level_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/actors/blocks/block.h"
#include "game/actors/blocks/booster_block.h"
#include "game/actors/blocks/level_exit.h"
#include "game/actors/bombs/bomb.h"
#include "game/actors/bombs/bomb_fire.h"
#include "game/actors/bosses/boss.h"
#include "game/actors/hero/character.h"
#include "game/actors/monsters/monster.h"
#include "game/level/background_tilemap.h"
#include "game/level/config_manager.h"
#include "game/level/entity_creator.h"
#include "game/level/entity_manager.h"
#include "game/level/map_manager.h"
#include "game/level/null_managers.h"
#include "game/level/schedule_manager.h"
#include "game/level/state_manager.h"
#include "game/services/bomb_skin_manager.h"
#include "game/services/hero_skin_manager.h"
#include "game/services/shop_booster_manager.h"
#include "platform/engine/prefs/memory_preferences.h"
#include "platform/engine/scene/scene.h"
#include "tests/game/level/level_test_maps.h"
#include "tests/game/level/plain_monster_manager.h"
#include "tests/support/quiet_audio.h"

namespace game {
namespace {

using leveltest::kNone;
using leveltest::Rows;
using leveltest::SketchMap;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

constexpr int32_t kWall = static_cast<int32_t>(TileType::Forest_HardBlock_1);
constexpr int32_t kSoft = static_cast<int32_t>(TileType::Forest_SoftBlock_1);
constexpr int32_t kStart = static_cast<int32_t>(TileType::CharacterSpawn);
constexpr int32_t kBoss = static_cast<int32_t>(TileType::Boss_Forest);
constexpr int32_t kFloor = static_cast<int32_t>(TileType::Forest_BG_1);

// A 5×5 arena whose only free cells with x and y from 2 on are (3, 2) and (3, 3).
const Rows kArena = {
    {kWall, kWall, kWall, kWall, kWall},   //
    {kWall, kNone, kSoft, kNone, kWall},   //
    {kWall, kNone, kSoft, kNone, kWall},   //
    {kWall, kStart, kNone, kNone, kWall},  //
    {kWall, kWall, kWall, kWall, kWall},
};

// Lays a floor of the same size under the given blocks. There must be at least one row, as the
// width is read from the first, and the floor is sized before `blocks` is moved away.
TileMap ArenaMap(Rows blocks) {
    const Rows floor(blocks.size(), std::vector<int32_t>(blocks.front().size(), kFloor));
    return TileMap(SketchMap({{"Ground", "tileset", floor}, {"Blocks", "tileset", std::move(blocks)}}));
}

// A level made from fixed values. LoadTileMap returns a copy each time, so a reset of the level
// starts from the map as it was drawn, whatever the play before did to its tiles.
class FakeLevelConfig : public ILevelConfig {
  public:
    FakeLevelConfig(TileMap map, float duration, std::vector<MonsterSkin> monsters = {})
        : _map(std::move(map)), _duration(duration), _monsters(std::move(monsters)) {}

    TileMap LoadTileMap() const override { return _map; }
    Audio Bgm() const override { return Audio::Forest2; }
    float Duration() const override { return _duration; }
    std::vector<MonsterSkin> Monsters() const override { return _monsters; }
    const std::string& Bg() const override { return _bg; }

  private:
    TileMap _map;
    float _duration;
    std::vector<MonsterSkin> _monsters;
    std::string _bg = "Backgrounds/forest";
};

/// Remembers the hero's comings and goings; the hero is a plain entity outside the level's lists.
class HeroManager : public NullCharacterManager {
  public:
    // The return type needs its namespace because this method hides the class of the same name.
    // Off the map the answer is null, though `hero` itself is kept for the next Push.
    game::Character* Character() const override { return onMap ? hero : nullptr; }
    void Push() override {
        ++pushes;
        onMap = true;
    }
    void Pop() override { onMap = false; }
    // The duration is noted even when the hero is off the map; the return value tells the two
    // situations apart.
    bool EnableInvincible(float duration) override {
        invincibleFor = duration;
        return onMap;
    }

    game::Character* hero = nullptr;
    bool onMap = false;
    int pushes = 0;
    float invincibleFor = 0.0f;
};

class CountingController : public NullController {
  public:
    void Process(ICharacterManager&, float) override { ++steps; }
    int steps = 0;
};

class MusicRecorder : public testing_support::QuietAudio {
  public:
    void PlayMusic(brenvik::AudioId id) override { music.push_back(id); }
    std::vector<brenvik::AudioId> music;
};

class ShopStock : public IShopBoosterStock {
  public:
    // A booster that was never stocked counts as 0. The lookup uses find because operator[] would
    // insert an entry and can't be called in a const method.
    int32_t CountBooster(BoosterType type) const override {
        auto found = counts.find(type);
        return found == counts.end() ? 0 : found->second;
    }
    void UseBooster(BoosterType type, int32_t amount) override { counts[type] -= amount; }
    std::map<BoosterType, int32_t> counts;
};

/// A level view over a scene of its own, with the given levels.
class LevelViewTest : public ::testing::Test {
  protected:
    // May be called again within a test: every call makes a new layer, hero and view in the same
    // scene, and `view` then points to the newest, which is the one Play drives. The fakes are
    // shared between those views.
    void Build(std::vector<std::shared_ptr<ILevelConfig>> levels) {
        engine::Node& layer = _scene.CreateNode("RenderLayer");
        std::vector<EntityTemplate> templates;
        for (const char* name : {"BackgroundTilemap", "Block", "Bomb", "BombFire", "BoosterBlock",
                                 "LevelExit", "Monster", "Boss"}) {
            templates.emplace_back(name, JsonReader("test templates", nlohmann::json::object()));
        }
        auto creator = std::make_shared<DefaultEntityCreator>(EntityTemplates(std::move(templates)), layer);
        creator->Register<BackgroundTilemap>();
        creator->Register<Block>();
        creator->Register<Bomb>();
        creator->Register<BombFire>();
        creator->Register<BoosterBlock>();
        creator->Register<LevelExit>();
        creator->Register<Monster>();
        creator->Register<Boss>();
        // The hero has to be in place before a level is loaded, since the fake manager only hands
        // out what is set here.
        hero->hero = &_scene.CreateNode("Hero").AddBehaviour<Character>();

        DefaultConfigManager::Data config;
        // The longest time step is above the 1/60 s frames that Play uses. The two heart counts
        // differ so that a test can tell a boss level from a plain one by the hero's hearts.
        config.maxTimeStep = 0.02f;
        config.initialHeart = 1;
        config.initialBossHeart = 3;

        LevelView::Settings settings;
        settings.LevelConfigs = std::move(levels);
        settings.ConfigManager = std::make_shared<DefaultConfigManager>(config);
        settings.EntityCreator = creator;
        settings.RenderLayer = &layer;
        settings.CameraController = &_camera;
        settings.PhysicsLayers =
            engine::PhysicsLayers::LoadFile(BOOMGRID_SOURCE_DIR "/assets/Configs/physics_layers.json");
        LevelServices services;
        services.AudioManager = audio;
        // The shop stock reaches the view by one of two routes: as a service along with the skins,
        // or as the bare fake in the settings.
        if (playerServices) {
            services.ShopBoosterManager = shopService;
            services.HeroSkinManager = heroSkins;
            services.BombSkinManager = bombSkins;
        } else {
            settings.ShopBoosters = shop;
        }
        settings.Services = services;
        // The factories return the fixture's own objects, so a test can read from `controller` and
        // `hero` what the level did with them.
        settings.MakeController = [this](const LevelServices&, IConfigManager&,
                                         std::shared_ptr<IInputDetector>) { return controller; };
        settings.MakeCharacterManager = [this](ILevelManager&, engine::Node&, const LevelServices&) {
            return hero;
        };
        settings.MakeMonsterManager = [](ILevelManager& level) {
            return std::make_shared<leveltest::PlainMonsterManager>(level);
        };
        view = &_scene.CreateNode("LevelView").AddBehaviour<LevelView>(std::move(settings));
        // Callbacks not named here stay unset, so boss news isn't written to `events`; the test
        // that needs it adds an observer of its own.
        view->ObserverManager().AddObserver(LevelObserver{
            .StatsChanged = [this] { events.push_back("StatsChanged"); },
            .LevelCompleting = [this] { events.push_back("LevelCompleting"); },
            .LevelCompleted = [this] { events.push_back("LevelCompleted"); },
            .LevelFailing = [this] { events.push_back("LevelFailing"); },
            .LevelFailed = [this] { events.push_back("LevelFailed"); },
            .TimeRemaining1Min = [this] { events.push_back("TimeRemaining1Min"); },
        });
    }

    void BuildOne(float duration, std::vector<MonsterSkin> monsters = {}, Rows blocks = kArena) {
        Build(
            {std::make_shared<FakeLevelConfig>(ArenaMap(std::move(blocks)), duration, std::move(monsters))});
        view->LoadLevel(0);
        // Loading may already send news, such as a change of stats. Clearing it leaves a test with
        // only what happens from the first frame on.
        events.clear();
    }

    /// Runs `seconds` of frames of 1/60 s.
    void Play(float seconds) {
        // The small margin keeps rounding in the running sum from adding a frame: Play(1/60) runs
        // one frame, since after it 1/60 + 0.0001 is no longer below the target. A time that isn't
        // a whole number of frames is rounded up.
        for (float done = 0.0f; done + 1e-4f < seconds; done += 1.0f / 60.0f) {
            view->Update(1.0f / 60.0f);
        }
    }

    /// Gets the player's services below ready and has Build hand them to the view.
    void UsePlayerServices() {
        // Build reads this flag while it fills the settings, so this method has to be called
        // before it.
        playerServices = true;
        ASSERT_TRUE(shopService->Initialize().Result());
        ASSERT_TRUE(heroSkins->Initialize().Result());
        ASSERT_TRUE(bombSkins->Initialize().Result());
    }

    int Count(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }

    // Looked up through `view` on every call, so after another Build it gives the manager of the
    // new level.
    IStateManager& State() { return view->LevelManager().StateManager(); }
    IEntityManager& Entities() { return view->LevelManager().EntityManager(); }

    std::shared_ptr<HeroManager> hero = std::make_shared<HeroManager>();
    std::shared_ptr<CountingController> controller = std::make_shared<CountingController>();
    std::shared_ptr<MusicRecorder> audio = std::make_shared<MusicRecorder>();
    std::shared_ptr<ShopStock> shop = std::make_shared<ShopStock>();
    /// With this set, Build gives the view the player's real shop stock and skin services below
    /// instead of `shop`.
    bool playerServices = false;
    // Must stay above the three services: members are initialized in the order they are declared,
    // and each service is given this pointer.
    std::shared_ptr<brenvik::DefaultDataManager> data =
        std::make_shared<brenvik::DefaultDataManager>(std::make_shared<engine::MemoryPreferences>());
    std::shared_ptr<DefaultShopBoosterManager> shopService =
        std::make_shared<DefaultShopBoosterManager>(data);
    std::shared_ptr<DefaultHeroSkinManager> heroSkins = std::make_shared<DefaultHeroSkinManager>(data);
    std::shared_ptr<DefaultBombSkinManager> bombSkins = std::make_shared<DefaultBombSkinManager>(data);
    std::vector<std::string> events;
    LevelView* view = nullptr;

  private:
    // The level's follow camera lets go of the camera when the scene goes, so the camera is older.
    engine::CameraController _camera;
    engine::Scene _scene{"LevelViewTest"};
};

TEST_F(LevelViewTest, LoadingStartsMusicHeroMonstersAndBoostersOnAFreshLevel) {
    // Three kinds with different fates: Fire and Heart are moved to the hero, while Shield has to
    // stay where it is.
    shop->counts = {{BoosterType::Fire, 2}, {BoosterType::Heart, 1}, {BoosterType::Shield, 4}};
    // The boss skin stands between plain ones, so the placing has to skip it and go on to
    // GreenJelly instead of stopping there.
    BuildOne(120.0f, {MonsterSkin::Bee, MonsterSkin::BossIce, MonsterSkin::GreenJelly, MonsterSkin::Bat});

    EXPECT_THAT(audio->music, ElementsAre(brenvik::AudioId(Audio::Forest2)));
    EXPECT_EQ(hero->pushes, 1);
    // Rows are drawn from the top while y grows upwards: the start tile is in row 3 of 5, so y = 4
    // - 3 = 1, and its column gives x = 1.
    EXPECT_EQ(hero->Position(), (engine::Vec2{1.0f, 1.0f}));
    // Three plain monsters but two free cells: the first two skins take them; the boss skin is not
    // placed (but makes this a boss level).
    std::vector<engine::Vec2> cells;
    std::vector<MonsterSkin> skins;
    for (Monster* monster : Entities().FindEntities<Monster>()) {
        cells.push_back(monster->Position());
        skins.push_back(monster->Config()->Skin());
    }
    EXPECT_THAT(cells, UnorderedElementsAre(engine::Vec2{3.0f, 2.0f}, engine::Vec2{3.0f, 3.0f}));
    EXPECT_THAT(skins, UnorderedElementsAre(MonsterSkin::Bee, MonsterSkin::GreenJelly));
    EXPECT_TRUE(view->HasBosses());
    EXPECT_EQ(view->BossSkin(), MonsterSkin::BossIce);

    // Boss-level starting boosters, then the shop's Fire and Heart; the shield stays in the shop.
    IBoosterManager& boosters = hero->BoosterManager();
    // Three hearts come from the boss level's starting count and one from the shop.
    EXPECT_EQ(boosters.GetStackableBooster(BoosterType::Heart), 3 + 1);
    EXPECT_EQ(boosters.GetStackableBooster(BoosterType::Fire), 2);
    EXPECT_EQ(boosters.GetStackableBooster(BoosterType::Shield), 0);
    // What the hero receives is taken out of the stock, so loading again can't hand it out twice.
    EXPECT_EQ(shop->counts[BoosterType::Fire], 0);
    EXPECT_EQ(shop->counts[BoosterType::Shield], 4);
    EXPECT_EQ(view->GetState(), LevelView::State::Playing);

    // There is one level, so index 1 is already past the end.
    EXPECT_THROW(view->LoadLevel(1), std::out_of_range);
}

TEST_F(LevelViewTest, ABossDrawnOnTheMapMakesABossLevelWonWhenNothingIsLeft) {
    Rows blocks = kArena;
    // Row 1 from the top and column 3 is the free cell (3, 3).
    blocks[1][3] = kBoss;
    // A boss tile on the map but no boss skin in the configuration.
    Build({std::make_shared<FakeLevelConfig>(ArenaMap(blocks), 120.0f)});
    view->LoadLevel(0);
    events.clear();

    EXPECT_TRUE(view->HasBosses());
    EXPECT_EQ(view->BossSkin(), MonsterSkin::BossForest);
    // The boss tile alone is enough for the boss level's hearts; the shop is empty, so nothing is
    // added to the 3.
    EXPECT_EQ(hero->BoosterManager().GetStackableBooster(BoosterType::Heart), 3);

    Play(0.5f);
    EXPECT_TRUE(events.empty());
    Entities().FindEntities<Boss>()[0]->Kill();
    // The win is noticed by the next frame, not by the kill itself.
    Play(1.0f / 60.0f);
    EXPECT_THAT(events, ElementsAre("LevelCompleting"));
    Play(2.9f);
    EXPECT_EQ(Count("LevelCompleted"), 0);  // a boss level waits 3 s
    Play(0.2f);
    EXPECT_THAT(events, ElementsAre("LevelCompleting", "LevelCompleted"));
    EXPECT_EQ(view->GetState(), LevelView::State::Completed);
}

TEST_F(LevelViewTest, TheBossesHealthAndSkinNewsReachTheViewsObservers) {
    BuildOne(120.0f);
    std::vector<int32_t> healths;
    std::vector<MonsterSkin> skins;
    // Added beside the observer from Build; both hear the view's news.
    view->ObserverManager().AddObserver(LevelObserver{
        .HealthBossChanged = [&healths](int32_t health) { healths.push_back(health); },
        .SkinBossChanged = [&skins](MonsterSkin skin) { skins.push_back(skin); },
    });
    IMonsterManager& monsters = view->LevelManager().MonsterManager();
    monsters.DispatchEvent([](const MonsterObserver& observer) {
        // Every monster observer gets this call, and one that doesn't care about the news may have
        // left its callback unset.
        if (observer.OnBossHealthChanged) {
            observer.OnBossHealthChanged(7);
        }
    });
    monsters.DispatchEvent([](const MonsterObserver& observer) {
        if (observer.OnBossSkinChanged) {
            observer.OnBossSkinChanged(MonsterSkin::BossIce);
        }
    });
    EXPECT_THAT(healths, ElementsAre(7));
    EXPECT_THAT(skins, ElementsAre(MonsterSkin::BossIce));
}

TEST_F(LevelViewTest, ClockCountsClockBoostersWarnsOnceAndRunsOutIntoAFailure) {
    BuildOne(90.0f);
    hero->BoosterManager().SetStackableBooster(BoosterType::Clock, 2);
    // Each clock booster is worth 10 s: 90 + 2 * 10 = 110. The boosters count at once, without
    // loading the level again.
    EXPECT_FLOAT_EQ(view->RemainingTime(), 110.0f);
    events.clear();

    // The warning is due with 60 s left, which is after 110 - 60 = 50 s. The two calls stop at
    // 49.9 s and 50.1 s, on either side of it.
    Play(49.9f);
    EXPECT_EQ(Count("TimeRemaining1Min"), 0);
    Play(0.2f);
    EXPECT_EQ(Count("TimeRemaining1Min"), 1);
    Play(60.0f);
    // About 110.1 s have been played by now, and the remaining time stops at exactly 0 instead of
    // going below it.
    EXPECT_EQ(view->RemainingTime(), 0.0f);
    EXPECT_THAT(events, ElementsAre("TimeRemaining1Min", "LevelFailing"));
    const float stopped = view->Elapsed();
    Play(3.0f);  // the clock stands still while failing; the failure is told once
    EXPECT_EQ(view->Elapsed(), stopped);
    EXPECT_THAT(events, ElementsAre("TimeRemaining1Min", "LevelFailing", "LevelFailed"));
}

TEST_F(LevelViewTest, AShortLevelWarnsInItsFirstFrame) {
    // A level of exactly 60 s has its warning due at the start, and one of 30 s begins beyond that
    // point. Both must still warn, and only once.
    for (const float duration : {60.0f, 30.0f}) {
        events.clear();
        BuildOne(duration);
        view->Update(1.0f / 60.0f);
        EXPECT_THAT(events, ElementsAre("TimeRemaining1Min")) << duration;
    }
}

TEST_F(LevelViewTest, TheFirstEndOfAFrameWinsAndSetsItsCooldown) {
    struct Case {
        bool completeFirst;
        const char* ending;
        const char* ended;
        float cooldown;
    };
    // Completing a level without a boss waits 1 s, failing waits 2.5 s. Each case asks for both
    // ends, in opposite order, so neither kind can win by its nature.
    for (const Case& c : {Case{true, "LevelCompleting", "LevelCompleted", 1.0f},
                          Case{false, "LevelFailing", "LevelFailed", 2.5f}}) {
        BuildOne(120.0f);
        // Both ends reach the state manager within one frame, from inside the simulation.
        view->LevelManager().ScheduleManager().ScheduleOnce(0.0f, [this, c](int32_t) {
            // This runs during the next Update rather than at once, so the second request arrives
            // before the frame is over and has to be ignored.
            if (c.completeFirst) {
                State().Complete(CompleteReason::EnterDoor);
                State().Fail(FailureReason::Killed);
            } else {
                State().Fail(FailureReason::Killed);
                State().Complete(CompleteReason::EnterDoor);
            }
        });
        view->Update(1.0f / 60.0f);
        EXPECT_THAT(events, ElementsAre(c.ending)) << c.ending;
        // Stops 0.1 s short of the cooldown, and the next call goes 0.05 s past it: for a
        // completed level, 0.9 s and then 1.05 s.
        Play(c.cooldown - 0.1f);
        EXPECT_THAT(events, ElementsAre(c.ending)) << c.ending;
        Play(0.15f);
        EXPECT_THAT(events, ElementsAre(c.ending, c.ended));
    }
}

TEST_F(LevelViewTest, APausedLevelStandsStill) {
    BuildOne(120.0f);
    int fired = 0;
    view->LevelManager().ScheduleManager().ScheduleOnce(0.1f, [&fired](int32_t) { ++fired; });
    view->SetIsPaused(true);
    // Far longer than the 0.1 s of the scheduled call, so a schedule that kept running would show.
    Play(5.0f);
    EXPECT_EQ(controller->steps, 0);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(view->Elapsed(), 0.0f);
    EXPECT_FLOAT_EQ(view->RemainingTime(), 120.0f);

    view->SetIsPaused(false);
    Play(0.2f);
    EXPECT_GT(controller->steps, 0);
    // The 5 s of the pause aren't made up for: the call fires once, from the 0.2 s played after
    // it.
    EXPECT_EQ(fired, 1);
}

TEST_F(LevelViewTest, ReviveBringsTheHeroBackWithTwoHeartsAndThreeSecondsOfInvincibility) {
    BuildOne(120.0f);
    State().Fail(FailureReason::Killed);
    EXPECT_FALSE(hero->onMap);  // the state manager took the hero off
    // Longer than the 2.5 s a failure waits, so the level has gone from failing to failed, the
    // state from which the hero is revived here.
    Play(3.0f);
    ASSERT_EQ(view->GetState(), LevelView::State::Failed);

    view->Revive();
    EXPECT_EQ(view->GetState(), LevelView::State::Playing);
    EXPECT_TRUE(hero->onMap);
    EXPECT_EQ(hero->invincibleFor, DefaultStateManager::kReviveInvincibleSeconds);
    // The failure took no hearts away: the one the level started with is still there, and reviving
    // adds two.
    EXPECT_EQ(hero->BoosterManager().GetStackableBooster(BoosterType::Heart), 1 + 2);
    // The level can end again.
    events.clear();
    State().Fail(FailureReason::Killed);
    // A level ignores further ends once it is ending, so hearing this one shows that reviving
    // cleared the earlier failure.
    EXPECT_THAT(events, ElementsAre("LevelFailing"));
}

TEST_F(LevelViewTest, ResettingTearsTheLastPlayDownWithoutSettingAnythingOff) {
    BuildOne(120.0f, {MonsterSkin::Bee});
    IMapManager& map = view->LevelManager().MapManager();
    ASSERT_TRUE(map.AddBomb(1, 2, 2, *hero));
    // Kept to look at the same bomb after the reset, so this relies on a killed entity's object
    // not being freed.
    Bomb* bomb = Entities().FindEntities<Bomb>()[0];
    int fired = 0;
    // A repeating call, which would go on firing in the new play if the reset left the schedules
    // alone.
    view->LevelManager().ScheduleManager().Schedule(0.1f, [&fired](int32_t) { ++fired; });
    Play(10.0f);
    // The reset is asked for while the level is already completing, so it has to clear a pending
    // end as well as the entities.
    State().Complete(CompleteReason::EnterDoor);
    // Counted with the bomb still on the map, which is why the freshly built level must have
    // exactly one entity fewer.
    const size_t entitiesAtStart = Entities().Entities().size();
    fired = 0;

    view->ResetLevel();
    // The bomb has to be barred from making fire before it is removed, or tearing the level down
    // would leave flames in the next play.
    EXPECT_FALSE(bomb->CanSpawnFire());
    EXPECT_FALSE(bomb->IsAlive());
    EXPECT_FALSE(map.GetTile(1, 2).has_value());
    EXPECT_EQ(Entities().FindEntities<Bomb>().size(), 0u);
    EXPECT_EQ(Entities().FindEntities<BombFire>().size(), 0u);
    // The same level again, from a fresh clock and end state.
    EXPECT_EQ(Entities().Entities().size(), entitiesAtStart - 1);
    EXPECT_EQ(view->GetState(), LevelView::State::Playing);
    EXPECT_EQ(view->Elapsed(), 0.0f);
    Play(1.0f);
    EXPECT_EQ(fired, 0);
    State().Complete(CompleteReason::EnterDoor);
    // One from before the reset and one from after it; a leftover end state would have swallowed
    // the second.
    EXPECT_EQ(Count("LevelCompleting"), 2);
}

TEST_F(LevelViewTest, BoosterNewsBecomeStatsAndSkullCursesTurnGhostingOnAndOff) {
    BuildOne(120.0f);
    IBoosterManager& boosters = hero->BoosterManager();
    boosters.SetStackableBooster(BoosterType::Bomb, 2);
    boosters.DispatchEvent([](const BoosterObserver& o) { o.OnSkullBoosterBegan(BoosterType::Slow); });
    EXPECT_TRUE(hero->IsGhosting());
    boosters.DispatchEvent([](const BoosterObserver& o) { o.OnSkullBoosterEnded(BoosterType::Slow); });
    EXPECT_FALSE(hero->IsGhosting());
    // One for the bomb boosters, one for the curse beginning and one for it ending.
    EXPECT_EQ(Count("StatsChanged"), 3);
}

TEST_F(LevelViewTest, ThePlayersStockIsPouredAndItsChangesBecomeStats) {
    UsePlayerServices();
    // Bought before the level is loaded, because loading is when the stock is moved to the hero.
    shopService->BuyBooster(BoosterType::Heart, 4);
    shopService->BuyBooster(BoosterType::Fire, 1);
    shopService->BuyBooster(BoosterType::Shield, 2);
    BuildOne(120.0f);

    IBoosterManager& boosters = hero->BoosterManager();
    // One heart is the plain level's starting count and four come from the shop, whose stock of
    // hearts drops to 0.
    EXPECT_EQ(boosters.GetStackableBooster(BoosterType::Heart), 1 + 4);
    EXPECT_EQ(boosters.GetStackableBooster(BoosterType::Fire), 1);
    EXPECT_EQ(boosters.GetStackableBooster(BoosterType::Shield), 0);
    EXPECT_EQ(shopService->CountBooster(BoosterType::Heart), 0);
    EXPECT_EQ(shopService->CountBooster(BoosterType::Fire), 0);
    EXPECT_EQ(shopService->CountBooster(BoosterType::Shield), 2);

    // A shield drawn by the controller, or a booster bought in the shop mid-level, shows at once.
    shopService->UseBooster(BoosterType::Shield, 1);
    shopService->BuyBooster(BoosterType::Bomb, 1);
    // One for the shield used and one for the bomb bought. The changes made by the pouring itself
    // aren't counted, as BuildOne cleared them.
    EXPECT_EQ(Count("StatsChanged"), 2);
}

TEST_F(LevelViewTest, EveryBuildDressesTheHeroAndItsBombsInTheChosenSkins) {
    UsePlayerServices();
    heroSkins->SetCurrentSkin(CharacterSkin::Artemis);
    BuildOne(120.0f);
    EXPECT_EQ(hero->Skin(), CharacterSkin::Artemis);
    // No bomb skin has been chosen yet, so the default is expected.
    EXPECT_EQ(hero->BombSkin(), BombSkin::Default);

    // Chosen on the skin screen between two plays.
    heroSkins->SetCurrentSkin(CharacterSkin::Barnaby);
    bombSkins->SetCurrentSkin(BombSkin::Rainbow);
    // The skins are read from the services again on a reset, so a choice made in between needs no
    // new view.
    view->ResetLevel();
    EXPECT_EQ(hero->Skin(), CharacterSkin::Barnaby);
    EXPECT_EQ(hero->BombSkin(), BombSkin::Rainbow);
}

}  // namespace
}  // namespace game
