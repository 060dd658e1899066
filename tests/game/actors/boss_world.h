// A small running boss arena for the boss tests: real pools, entity manager with its physics,
// schedule, map, state, booster, character and monster managers (the bosses' strategies plugged
// in) over a scene of its own, every actor's contact effects installed, a camera controller to
// shake, scripted random numbers, and boss animations of known lengths. Time is simulated: Run
// advances the level in frames of one fixed step; nothing sleeps.
#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "game/actors/blocks/block.h"
#include "game/actors/blocks/booster_block.h"
#include "game/actors/blocks/default_booster_manager.h"
#include "game/actors/blocks/level_exit.h"
#include "game/actors/bombs/bomb.h"
#include "game/actors/bombs/bomb_fire.h"
#include "game/actors/bosses/boss.h"
#include "game/actors/bosses/boss_die.h"
#include "game/actors/bosses/boss_strategies.h"
#include "game/actors/bosses/boss_trigger_effects.h"
#include "game/actors/hero/character.h"
#include "game/actors/hero/character_activity.h"
#include "game/actors/hero/character_die.h"
#include "game/actors/hero/character_trigger_effects.h"
#include "game/actors/hero/default_character_manager.h"
#include "game/actors/monsters/default_monster_manager.h"
#include "game/actors/monsters/monster.h"
#include "game/actors/monsters/monster_die.h"
#include "game/actors/monsters/monster_trigger_effects.h"
#include "game/level/background_tilemap.h"
#include "game/level/camera.h"
#include "game/level/config_manager.h"
#include "game/level/controller.h"
#include "game/level/entity_creator.h"
#include "game/level/entity_manager.h"
#include "game/level/level_manager.h"
#include "game/level/parse_utils.h"
#include "game/level/pool_manager.h"
#include "game/level/random_manager.h"
#include "game/level/schedule_manager.h"
#include "game/level/state_manager.h"
#include "game/level/trigger_entity.h"
#include "game/level/update_activity.h"
#include "game/play/default_map_manager.h"
#include "platform/engine/animation/skeleton_data.h"
#include "platform/engine/camera/camera_controller.h"
#include "platform/engine/physics/physics_layers.h"
#include "platform/engine/scene/scene.h"
#include "tests/game/actors/actor_fakes.h"

namespace game::bosstest {

// Fifty of these make a second. It is also the longest time step in the config below, so the two
// should change together.
constexpr float kStep = 0.02f;
/// The game's frame: the level view hands the level 1/60 s a frame, one step shorter than kStep.
constexpr float kFrame = 1.0f / 60.0f;

/// Lengths of the test animations, in seconds.
constexpr float kHitSeconds = 0.5f;
// With the hit length above, these take 25, 40, 75 and 50 frames of kStep. They are whole frame
// counts and all different, so a test can tell from the time which animation has ended.
constexpr float kAttackSeconds = 0.8f;
constexpr float kSpawnSeconds = 1.5f;
constexpr float kDieSeconds = 1.0f;

/// One skeleton per boss kind, with the animations the renderer is told about. BossFire's set has
/// no skeleton at all, to show a kind drawn without art.
inline std::string SkeletonText(const std::string& boss) {
    // The duration is written out as plain decimals, 0.5 becoming 0.500000, which JSON accepts.
    // The single key at time 0 moves nothing; only the length matters.
    auto animation = [](float seconds) {
        return R"({"duration": )" + std::to_string(seconds) +
               R"(, "bones": {"root": {"rotate": [{"time": 0, "angle": 0}]}}})";
    };
    // Each animation is named after its boss, as in "BossIce attack 2". RendererEntry spells the
    // same names, so a change here must be made there too.
    return R"({"bones": [{"name": "root"}], "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
              "skins": {")" +
           boss + R"(": {"body": "body"}}, "animations": {")" + boss + R"( move": )" + animation(1.0f) +
           R"(, ")" + boss + R"( hit": )" + animation(kHitSeconds) + R"(, ")" + boss + R"( attack": )" +
           animation(kAttackSeconds) + R"(, ")" + boss + R"( attack 2": )" + animation(kAttackSeconds) +
           R"(, ")" + boss + R"( spawn": )" + animation(kSpawnSeconds) + R"(, ")" + boss + R"( die": )" +
           animation(kDieSeconds) + "}}";
}

// One entry of the "renderers" lists. The boss name serves as skin, skeleton and skeleton skin
// alike, and the "skeleton" value is the key under which BossWorld's loader finds the parsed
// skeleton.
inline std::string RendererEntry(const std::string& boss) {
    return R"({"skin": ")" + boss + R"(", "skeleton": ")" + boss + R"(", "skeletonSkin": ")" + boss +
           R"(", "move": ")" + boss + R"( move", "hit": ")" + boss + R"( hit", "attacks": [")" + boss +
           R"( attack", ")" + boss + R"( attack 2"], "spawn": ")" + boss + R"( spawn", "die": ")" + boss +
           R"( die"})";
}

// The entity templates of the arena as one JSON text. The renderer list is built once and put into
// both Boss and BossDie, so a living boss and its death are drawn from the same entries.
inline std::string Templates() {
    // BossFire gets only a skin, and it has no entry under "triggers" either.
    const std::string renderers = "[" + RendererEntry("BossForest") + ", " + RendererEntry("BossGalaxy") +
                                  ", " + RendererEntry("BossIce") + ", {\"skin\": \"BossFire\"}]";
    // Forest and Galaxy carry a weapon box centred 2 to the side and 1 wide, so it spans 1.5 to
    // 2.5 and stays clear of the body circle of radius 0.8. Ice has a body but no weapon.
    return R"({"entities": [
  {"class": "Character", "body": {"type": "Dynamic"},
   "collider": {"shape": "BevelledBox", "size": [0.84, 0.84], "bevel": 0.2, "layer": "Normal"}},
  {"class": "CharacterDie"},
  {"class": "Bomb", "body": {"type": "Kinematic"},
   "collider": {"shape": "Box", "size": [1.0, 1.0], "layer": "New Bomb"},
   "trigger": {"shape": "Box", "size": [0.9, 0.9], "layer": "Trigger"}},
  {"class": "BombFire", "body": {"type": "Dynamic", "shared": true},
   "trigger": {"shape": "Box", "size": [0.8, 0.8], "layer": "Trigger"}},
  {"class": "BackgroundTilemap"},
  {"class": "Block", "body": {"type": "Static"},
   "collider": {"shape": "Box", "size": [1.0, 1.0], "layer": "Default"}},
  {"class": "BoosterBlock"},
  {"class": "LevelExit"},
  {"class": "Monster", "body": {"type": "Placed"},
   "trigger": {"shape": "Circle", "radius": 0.35, "layer": "Normal"}},
  {"class": "MonsterDie", "lifetime": 2.5},
  {"class": "Boss", "renderers": )" +
           renderers + R"(,
   "triggers": [
     {"skin": "BossForest", "bodies": [{"shape": "Circle", "radius": 0.8}],
      "weapons": [{"shape": "Box", "size": [1.0, 1.0], "offset": [2.0, 0.0]}]},
     {"skin": "BossGalaxy", "bodies": [{"shape": "Circle", "radius": 0.8}],
      "weapons": [{"shape": "Box", "size": [1.0, 1.0], "offset": [2.0, 0.0]}]},
     {"skin": "BossIce", "bodies": [{"shape": "Circle", "radius": 0.8}]}],
   "healthBar": {"width": 2.0}},
  {"class": "BossDie", "renderers": )" +
           renderers + R"(}
]})";
}

/// Random numbers the test chooses: queued answers first, then the lowest value of the range.
class ScriptedRandom : public IRandomManager {
  public:
    int32_t RandomInt(int32_t from, int32_t to) override {
        // Every request is recorded, scripted or not, so a test can check which ranges were asked
        // for.
        intCalls.push_back({from, to});
        if (ints.empty()) {
            return from;
        }
        // A queued answer is returned as it is, without a check against the range. The test has to
        // queue values that fit the request.
        const int32_t value = ints.front();
        ints.pop_front();
        return value;
    }
    // Floats take nothing from the queue and leave no record; the answer is the lower bound.
    float RandomFloat(float from, float) override { return from; }

    std::deque<int32_t> ints;
    std::vector<std::pair<int32_t, int32_t>> intCalls;
};

// Keeps the hero where a test put it, by setting a zero direction each time it is asked.
class StandingController : public IController {
  public:
    bool IsEnabled() const override { return true; }
    void SetIsEnabled(bool) override {}
    void Process(ICharacterManager& manager, float) override { manager.SetDirection({0.0f, 0.0f}); }
};

// Leaves the view alone, so nothing follows the hero.
class StillCamera : public ICamera {
  public:
    void Process(Entity&, float) override {}
};

/// A 12 × 10 map (cells 0..11 × 0..9) whose arena is boss walls round x 2..9, y 2..7.
class BossWorld {
  public:
    // Used for the map size only; the wall coordinates in the constructor are written out and must
    // be adapted by hand if this changes.
    static constexpr int32_t kWidth = 12;
    static constexpr int32_t kHeight = 10;

    /// Without `walledArena` the map has no size and no boss walls yet.
    explicit BossWorld(bool walledArena = true) : _view(_scene.CreateNode("Level")) {
        // BossFire is left out on purpose. The loader below looks names up with `at`, so asking
        // for a skeleton that is not here throws instead of passing silently.
        for (const char* boss : {"BossForest", "BossGalaxy", "BossIce"}) {
            _skeletons[boss] = engine::SkeletonData::Parse(SkeletonText(boss), boss);
        }
        creator = std::make_shared<DefaultEntityCreator>(
            EntityTemplates::Parse(Templates(), "boss templates"), _view);
        const BossRenderer::SkeletonLoader loader = [this](const std::string& path) {
            return _skeletons.at(path);
        };
        creator->RegisterFactory(EntityClass::Of<Character>(), Character::Factory(nullptr, {}, audio));
        creator->RegisterFactory(EntityClass::Of<CharacterDie>(), CharacterDie::Factory(nullptr, {}));
        creator->RegisterFactory(EntityClass::Of<Bomb>(), Bomb::Factory(nullptr, nullptr, audio));
        creator->RegisterFactory(EntityClass::Of<BombFire>(), BombFire::Factory(nullptr));
        creator->Register<BackgroundTilemap>();
        creator->RegisterFactory(EntityClass::Of<Block>(), Block::Factory(nullptr, nullptr));
        creator->RegisterFactory(EntityClass::Of<BoosterBlock>(), BoosterBlock::Factory(nullptr, audio));
        creator->RegisterFactory(EntityClass::Of<LevelExit>(), LevelExit::Factory(nullptr));
        creator->RegisterFactory(EntityClass::Of<Monster>(), Monster::Factory(nullptr, {}, nullptr));
        creator->RegisterFactory(EntityClass::Of<MonsterDie>(), MonsterDie::Factory(nullptr, {}));
        // The boss gets the camera that Run and PlayFrames advance, so a test can watch it shake.
        creator->RegisterFactory(EntityClass::Of<Boss>(), Boss::Factory(nullptr, loader, &camera));
        creator->RegisterFactory(EntityClass::Of<BossDie>(), BossDie::Factory(nullptr, loader));

        DefaultConfigManager::Data config;
        // Run's frames have exactly the longest step allowed. The game's frame of about 0.0167 s
        // lies between the two limits.
        config.maxTimeStep = kStep;
        config.minTimeStep = 0.005f;
        config.baseMovementSpeed = 4.0f;
        config.bonusMovementSpeed = 0.5f;
        config.monsterMovementSpeed = 1.0f;
        config.bombExplosionTimeOut = 2.0f;
        level.SetConfigManager(std::make_shared<DefaultConfigManager>(config));
        level.SetRandomManager(random);
        level.SetScheduleManager(schedule);
        level.SetPoolManager(std::make_shared<DefaultPoolManager>(creator));
        // Has to be set before the activities below are added, because they reach the entity
        // manager through the level.
        level.SetEntityManager(std::make_shared<DefaultEntityManager>(
            level, _view,
            engine::PhysicsLayers::LoadFile(BOOMGRID_SOURCE_DIR "/assets/Configs/physics_layers.json")));
        level.EntityManager().AddActivity(std::make_shared<CharacterActivity>(
            level, std::make_shared<StandingController>(), std::make_shared<StillCamera>()));
        level.EntityManager().AddActivity(std::make_shared<UpdateActivity>(level.EntityManager()));
        // Made before the character manager, which is handed these same boosters.
        boosters = std::make_shared<DefaultBoosterManager>(level);
        hero = std::make_shared<DefaultCharacterManager>(level, _view, boosters, audio);
        level.SetCharacterManager(hero);
        map = std::make_shared<DefaultMapManager>(level);
        level.SetMapManager(map);
        if (walledArena) {
            map->SetWidth(kWidth);
            map->SetHeight(kHeight);
            // The top and bottom rows include the corners, and the side columns run only from 2 to
            // 7, so no wall cell is set twice. That makes 20 + 12 = 32 walls around 8 × 6 free
            // cells, with the map's outermost ring left open.
            for (int32_t x = 1; x <= 10; ++x) {
                map->SetBossWall(x, 1);
                map->SetBossWall(x, 8);
            }
            for (int32_t y = 2; y <= 7; ++y) {
                map->SetBossWall(1, y);
                map->SetBossWall(10, y);
            }
        }
        level.SetStateManager(std::make_shared<DefaultStateManager>(level));
        monsters = std::make_shared<DefaultMonsterManager>(level);
        // Plugged in here so that it is in place before AddBoss or AddBossWith asks for a config.
        monsters->SetBossStrategyFactory(BossStrategies::Factory(level));
        level.SetMonsterManager(monsters);
        // Health and skin changes go into one list, so a test can check their order relative to
        // each other. A skin is noted by its number.
        monsters->AddObserver(
            {.OnBossHealthChanged =
                 [this](int32_t health) { announced.push_back("health " + std::to_string(health)); },
             .OnBossSkinChanged =
                 [this](MonsterSkin skin) {
                     announced.push_back("skin " + std::to_string(static_cast<int32_t>(skin)));
                 }});
        // The effects are nested: the character's wrap the boss's, which wrap the monster's.
        level.SetTriggerEffects(std::make_shared<CharacterTriggerEffects>(
            std::make_shared<BossTriggerEffects>(std::make_shared<MonsterTriggerEffects>(audio))));
        // Hearts() therefore starts at 3.
        boosters->SetStackableBooster(BoosterType::Heart, 3);
        boosters->SetStackableBooster(BoosterType::Fire, 1);
        boosters->SetStackableBooster(BoosterType::Bomb, 3);
    }
    // The loader and the observer capture `this`, and a copy would leave them pointing at the
    // first world.
    BossWorld(const BossWorld&) = delete;
    BossWorld& operator=(const BossWorld&) = delete;

    /// A boss made the way the monster tile handler makes one.
    Boss& AddBoss(MonsterSkin skin, engine::Vec2 at) {
        // Config and position are set inside the callback, so the boss already has both when
        // CreateEntity returns.
        return ParseUtils::CreateEntity<Boss>(level, [&](Boss& boss) {
            boss.SetConfig(monsters->CreateConfig(skin));
            boss.Model().SetPosition(at);
        });
    }
    /// A boss whose only behaviour is `strategy` (null: none), standing still.
    Boss& AddBossWith(MonsterSkin skin, engine::Vec2 at, std::shared_ptr<IBehaviorStrategy> strategy) {
        return ParseUtils::CreateEntity<Boss>(level, [&](Boss& boss) {
            // The static cast makes no check. It relies on the manager's configs being
            // DefaultMonsterConfig objects.
            auto config = std::static_pointer_cast<DefaultMonsterConfig>(monsters->CreateConfig(skin));
            // The strategy is moved out of the parameter, so the callback must run only once per
            // call.
            config->SetBehaviorStrategy(std::move(strategy));
            boss.SetConfig(config);
            boss.Model().SetPosition(at);
        });
    }
    Character& PushHero(float x, float y) {
        // The position is set before Push, so the hero enters the level at the requested place.
        // Character() is dereferenced right after and must not be null by then.
        hero->SetPosition({x, y});
        hero->Push();
        return *hero->Character();
    }
    /// A flame of `bomb`'s explosion at the cell (the bomb itself is never lit).
    BombFire& Flame(Bomb& bomb, int32_t x, int32_t y) {
        return ParseUtils::CreateEntity<BombFire>(level, [&](BombFire& fire) {
            // Cell numbers are used directly as coordinates: cell (3, 4) lies at 3.0, 4.0.
            fire.GetNode().SetLocalPosition(static_cast<float>(x), static_cast<float>(y), 0.0f);
            fire.SetOwner(&bomb);
        });
    }
    /// A bomb planted by the hero's manager at the cell (its fuse is long enough for any test).
    Bomb& PlantBomb(int32_t x, int32_t y) {
        // A plain expectation, because GoogleTest's ASSERT macros need a function returning void.
        // If planting fails, the next line still runs, so the cell must be free.
        EXPECT_TRUE(map->AddBomb(x, y, 1, *hero));
        return static_cast<Bomb&>(*map->GetTile(x, y)->Entity);
    }
    void Run(float seconds) {
        // Rounded, because a float quotient can land just under a whole number and truncation
        // would lose a frame. Run(0.5) plays 25 frames; anything under half a step plays none.
        const int frames = static_cast<int>(std::lround(seconds / kStep));
        for (int i = 0; i < frames; ++i) {
            // The level goes first, so a shake started in this frame is advanced in the same
            // frame.
            level.ProcessUpdate(kStep);
            camera.Update(kStep);
        }
    }
    /// Plays `frames` frames of the game's real length, each stepped as the level view steps it.
    void PlayFrames(int frames) {
        // Sixty frames make one second.
        for (int i = 0; i < frames; ++i) {
            level.ProcessUpdate(kFrame);
            camera.Update(kFrame);
        }
    }
    // Returns a snapshot in the entity manager's order. Entities killed or created later do not
    // change it, so call again after each Run.
    template <class T>
    std::vector<T*> Live() {
        std::vector<T*> live;
        for (T* entity : level.EntityManager().FindEntities<T>()) {
            live.push_back(entity);
        }
        return live;
    }
    int32_t Hearts() const { return boosters->GetStackableBooster(BoosterType::Heart); }

    // Calls that no test expects are ignored quietly, while explicit expectations are still
    // enforced.
    std::shared_ptr<::testing::NiceMock<MockAudioManager>> audio =
        std::make_shared<::testing::NiceMock<MockAudioManager>>();
    // Created with the members, so it already exists when the constructor body hands it to the
    // level.
    std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
    std::shared_ptr<DefaultScheduleManager> schedule = std::make_shared<DefaultScheduleManager>();
    engine::CameraController camera;
    std::shared_ptr<DefaultEntityCreator> creator;
    DefaultLevelManager level;
    std::shared_ptr<DefaultBoosterManager> boosters;
    std::shared_ptr<DefaultCharacterManager> hero;
    std::shared_ptr<DefaultMapManager> map;
    std::shared_ptr<DefaultMonsterManager> monsters;
    std::vector<std::string> announced;

  private:
    // Must stay declared before `_view`, which is initialised from a node of this scene.
    engine::Scene _scene{"BossTest"};
    engine::Node& _view;
    // Parsed once for each world and shared by every boss and boss death that asks for the same
    // name.
    std::map<std::string, std::shared_ptr<const engine::SkeletonData>> _skeletons;
};

}  // namespace game::bosstest
