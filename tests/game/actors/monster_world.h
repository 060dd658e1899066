// A small running level for the monster, block, booster and exit tests: real pools, entity manager
// with its physics, schedule, map, state, booster, character and monster managers over a scene of
// its own, the monsters' and the hero's contact effects installed, scripted random numbers and
// simulated time (Run advances the level in frames of one fixed step; nothing sleeps).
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
#include "game/actors/hero/character.h"
#include "game/actors/hero/character_activity.h"
#include "game/actors/hero/character_die.h"
#include "game/actors/hero/character_trigger_effects.h"
#include "game/actors/hero/default_character_manager.h"
#include "game/actors/monsters/default_monster_manager.h"
#include "game/actors/monsters/monster.h"
#include "game/actors/monsters/monster_die.h"
#include "game/actors/monsters/monster_trigger_effects.h"
#include "game/level/block_handler.h"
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
#include "platform/engine/physics/physics_layers.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/tween/tween_runner.h"
#include "tests/game/actors/actor_fakes.h"

namespace game::monstertest {

// TestConfig uses the same value as maxTimeStep, so a frame of this length just reaches the step
// limit. Raising one without the other would change how a frame of Run relates to a step.
constexpr float kStep = 0.02f;
/// The game's frame: the level view hands the level 1/60 s a frame, one step shorter than kStep.
constexpr float kFrame = 1.0f / 60.0f;

/// The templates as the game authors them, trimmed to what the tests use.
inline const char* kTemplates = R"({"entities": [
  {"class": "Character", "body": {"type": "Dynamic"},
   "collider": {"shape": "BevelledBox", "size": [0.84, 0.84], "bevel": 0.2, "layer": "Normal"}},
  {"class": "CharacterDie"},
  {"class": "Bomb", "body": {"type": "Kinematic"},
   "collider": {"shape": "Box", "size": [1.0, 1.0], "layer": "New Bomb"},
   "trigger": {"shape": "Box", "size": [0.9, 0.9], "layer": "Trigger"}},
  {"class": "BombFire", "body": {"type": "Dynamic", "shared": true},
   "trigger": {"shape": "Box", "size": [0.8, 0.8], "layer": "Trigger"}},
  {"class": "Block", "body": {"type": "Static"},
   "collider": {"shape": "Box", "size": [1.0, 1.0], "layer": "Default"},
   "tileSprites": [{"tile": "Forest_SoftBlock_1", "sprite": "soft"},
                   {"tile": "Forest_HardBlock_1", "sprite": "hard"},
                   {"tile": "Forest_SoftBlock_1", "sprite": "second soft"},
                   {"tile": "Ice_Tree", "sprite": "tree"}]},
  {"class": "BoosterBlock", "body": {"type": "Static"},
   "trigger": {"shape": "Box", "size": [0.7, 0.7], "layer": "Trigger"},
   "sprites": [{"booster": "Fire", "sprite": "fire"}, {"booster": "Bomb", "sprite": "bomb"},
               {"booster": "Skate", "sprite": "skate"}, {"booster": "Heart", "sprite": "heart"},
               {"booster": "Clock", "sprite": "clock"}]},
  {"class": "LevelExit", "body": {"type": "Static"},
   "trigger": {"shape": "Box", "size": [0.5, 0.5], "layer": "Trigger"}},
  {"class": "Monster", "body": {"type": "Placed"},
   "trigger": {"shape": "Circle", "radius": 0.35, "layer": "Normal"}},
  {"class": "MonsterDie", "animation": {"duration": 0.6, "sprites": ["puff_0", "puff_1", "puff_2"]},
   "lifetime": 2.5},
  {"class": "Boss"}
]})";

/// Random numbers the test chooses: queued answers first, then the lowest value of the range.
class ScriptedRandom : public IRandomManager {
  public:
    // Records the range before looking at the queue, so intCalls also lists the requests answered
    // by default. A queued answer is returned without a range check. For the range 0 to 4, a
    // queued 2 gives 2 and an empty queue gives 0.
    int32_t RandomInt(int32_t from, int32_t to) override {
        intCalls.push_back({from, to});
        if (ints.empty()) {
            return from;
        }
        const int32_t value = ints.front();
        ints.pop_front();
        return value;
    }
    // Works as RandomInt does but with a queue and a record of its own, so integer and float draws
    // don't upset each other's order.
    float RandomFloat(float from, float to) override {
        floatCalls.push_back({from, to});
        if (floats.empty()) {
            return from;
        }
        const float value = floats.front();
        floats.pop_front();
        return value;
    }

    // Each call takes one answer from the front, so the queue must hold them in the order in which
    // the tested code draws.
    std::deque<int32_t> ints;
    std::deque<float> floats;
    // Grows with each call and is not cleared here, so a test can compare its size before and
    // after a step to see whether a choice was made.
    std::vector<std::pair<int32_t, int32_t>> intCalls;
    std::vector<std::pair<float, float>> floatCalls;
};

/// Walks the hero the way the test says.
class WalkingController : public IController {
  public:
    bool IsEnabled() const override { return true; }
    // The request is dropped, so code that switches the controller off still sees it enabled.
    void SetIsEnabled(bool) override {}
    // Passes on the stored direction at each call, so a test sets it once and the same direction
    // is handed over until the test changes it.
    void Process(ICharacterManager& manager, float) override { manager.SetDirection(direction); }

    engine::Vec2 direction;
};

// Gives CharacterActivity the camera it has to be built with, while moving no view.
class StillCamera : public ICamera {
  public:
    void Process(Entity&, float) override {}
};

/// The tunings of the tests: monsters of skin speed 1 walk one tile per second.
inline DefaultConfigManager::Data TestConfig() {
    DefaultConfigManager::Data config;
    config.maxTimeStep = kStep;
    config.minTimeStep = 0.005f;
    config.baseMovementSpeed = 4.0f;
    config.bonusMovementSpeed = 0.5f;
    config.monsterMovementSpeed = 1.0f;
    config.bombExplosionTimeOut = 2.0f;
    config.boosterDropRate = 50.0f;
    config.fireDropRate = 30.0f;
    config.bombDropRate = 30.0f;
    config.fireLimit = 5;
    config.bombLimit = 5;
    config.skateLimit = 5;
    config.shieldDuration = 5;
    return config;
}

// Owns a complete level that is ready once the constructor returns. A test places actors with the
// helpers, moves time with Run or PlayFrames and then looks at the actors or managers. The
// managers are public so that a test can drive them directly or set another one on the level.
class MonsterWorld {
  public:
    // Assembles the level in dependency order: the creator and its factories, the plain services,
    // the managers built over the level, then the contact effects. A test with other tunings can
    // take TestConfig, change a few fields and pass the result.
    explicit MonsterWorld(DefaultConfigManager::Data config = TestConfig())
        : _view(_scene.CreateNode("Level")) {
        creator = std::make_shared<DefaultEntityCreator>(
            EntityTemplates::Parse(kTemplates, "monster templates"), _view);
        creator->RegisterFactory(EntityClass::Of<Character>(), Character::Factory(nullptr, {}, audio));
        creator->RegisterFactory(EntityClass::Of<CharacterDie>(), CharacterDie::Factory(nullptr, {}));
        creator->RegisterFactory(EntityClass::Of<Bomb>(), Bomb::Factory(nullptr, nullptr, audio));
        creator->RegisterFactory(EntityClass::Of<BombFire>(), BombFire::Factory(nullptr));
        // Blocks and monsters get the runner that Run and PlayFrames advance, so their tweens keep
        // pace with the level's frames.
        creator->RegisterFactory(EntityClass::Of<Block>(), Block::Factory(nullptr, &tweens));
        creator->RegisterFactory(EntityClass::Of<BoosterBlock>(), BoosterBlock::Factory(nullptr, audio));
        creator->RegisterFactory(EntityClass::Of<LevelExit>(), LevelExit::Factory(nullptr));
        creator->RegisterFactory(EntityClass::Of<Monster>(), Monster::Factory(nullptr, {}, &tweens));
        creator->RegisterFactory(EntityClass::Of<MonsterDie>(), MonsterDie::Factory(nullptr, {}));
        // Unlike the classes above, Boss is registered without a factory, and its template holds
        // nothing but the class name.
        creator->Register<Boss>();

        level.SetConfigManager(std::make_shared<DefaultConfigManager>(config));
        level.SetRandomManager(random);
        level.SetScheduleManager(schedule);
        level.SetPoolManager(std::make_shared<DefaultPoolManager>(creator));
        // The collision layers come from the game's own configuration in the source tree, so a
        // change to that file also changes which contacts happen in these tests. The build has to
        // define BOOMGRID_SOURCE_DIR.
        level.SetEntityManager(std::make_shared<DefaultEntityManager>(
            level, _view,
            engine::PhysicsLayers::LoadFile(BOOMGRID_SOURCE_DIR "/assets/Configs/physics_layers.json")));
        // EntityManager() is used from here on, so the entity manager must already be set on the
        // level.
        level.EntityManager().AddActivity(
            std::make_shared<CharacterActivity>(level, controller, std::make_shared<StillCamera>()));
        level.EntityManager().AddActivity(std::make_shared<UpdateActivity>(level.EntityManager()));
        // Made before the hero's manager, which takes the boosters in its constructor.
        boosters = std::make_shared<DefaultBoosterManager>(level);
        hero = std::make_shared<DefaultCharacterManager>(level, _view, boosters, audio);
        level.SetCharacterManager(hero);
        map = std::make_shared<DefaultMapManager>(level);
        level.SetMapManager(map);
        level.SetStateManager(std::make_shared<DefaultStateManager>(level));
        monsters = std::make_shared<DefaultMonsterManager>(level);
        level.SetMonsterManager(monsters);
        // The level takes one effects object, so the monsters' effects are nested inside the
        // hero's to have both installed.
        level.SetTriggerEffects(
            std::make_shared<CharacterTriggerEffects>(std::make_shared<MonsterTriggerEffects>(audio)));
        // Set directly rather than through ApplyBooster, so each world begins with the same 3
        // hearts, 3 bombs and 1 fire.
        boosters->SetStackableBooster(BoosterType::Heart, 3);
        boosters->SetStackableBooster(BoosterType::Bomb, 3);
        boosters->SetStackableBooster(BoosterType::Fire, 1);
    }
    // The factories were given the address of tweens, and the managers were built with this
    // world's level. A copy would share those managers through its shared pointers and so still
    // work on the first world.
    MonsterWorld(const MonsterWorld&) = delete;
    MonsterWorld& operator=(const MonsterWorld&) = delete;

    /// A monster of `skin` made through the pools, as the tile handlers make them.
    Monster& AddMonster(MonsterSkin skin, engine::Vec2 at) {
        // Asks for a configuration on each call, because a configuration carries the strategy and
        // with it the target of one monster. Two monsters of the same skin must not steer by the
        // same one.
        return ParseUtils::CreateEntity<Monster>(level, [&](Monster& monster) {
            monster.SetConfig(monsters->CreateConfig(skin));
            monster.SetPosition(at);
        });
    }
    /// The hero, standing at (x, y).
    Character& PushHero(float x, float y) {
        // The place is set before Push, so the manager knows it when the character appears. The
        // last line dereferences Character(), which relies on Push having made one.
        hero->SetPosition({x, y});
        hero->Push();
        return *hero->Character();
    }
    // The tile type and the configuration follow from the same flag, so they can't disagree. Pass
    // false for the walls of a test, which gives a hard block.
    Block& MapBlock(int x, int y, bool destroyable) {
        return map->AddBlock(x, y, 0,
                             destroyable ? TileType::Forest_SoftBlock_1 : TileType::Forest_HardBlock_1,
                             TileType::Blank, BlockHandler::MakeConfig({.destroyable = destroyable}));
    }
    /// Runs `seconds` of level time in frames of one step; tweens advance with the frames.
    void Run(float seconds) {
        // Rounds because a quotient of floats can fall just below a whole number, and truncating
        // would then lose a frame. For example 0.1 s gives 5 frames, while less than half a step
        // gives none.
        const int frames = static_cast<int>(std::lround(seconds / kStep));
        for (int i = 0; i < frames; ++i) {
            // The level goes first, so a tween started during this frame is already in the runner
            // when it advances.
            level.ProcessUpdate(kStep);
            tweens.Advance(kStep);
        }
    }
    /// Plays `frames` frames of the game's real length, each stepped as the level view steps it.
    void PlayFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            // With the default tunings 1/60 s, about 0.0167, lies between minTimeStep 0.005 and
            // maxTimeStep 0.02.
            level.ProcessUpdate(kFrame);
            tweens.Advance(kFrame);
        }
    }
    // Takes a snapshot of the entities of type T found at this moment. The pointers are not owned,
    // and whatever spawns in later frames is missing from the result, so call it again after
    // running the level.
    template <class T>
    std::vector<T*> Live() {
        std::vector<T*> live;
        for (T* entity : level.EntityManager().FindEntities<T>()) {
            live.push_back(entity);
        }
        return live;
    }

    // A NiceMock, so sounds a test sets no expectation for pass without warnings.
    std::shared_ptr<::testing::NiceMock<MockAudioManager>> audio =
        std::make_shared<::testing::NiceMock<MockAudioManager>>();
    // Queue answers here before running frames. Once a test sets another random manager on the
    // level, code that asks the level no longer draws from this one.
    std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
    std::shared_ptr<DefaultScheduleManager> schedule = std::make_shared<DefaultScheduleManager>();
    std::shared_ptr<WalkingController> controller = std::make_shared<WalkingController>();
    engine::TweenRunner tweens;
    std::shared_ptr<DefaultEntityCreator> creator;
    DefaultLevelManager level;
    std::shared_ptr<DefaultBoosterManager> boosters;
    // The manager, not the character itself, which PushHero returns.
    std::shared_ptr<DefaultCharacterManager> hero;
    std::shared_ptr<DefaultMapManager> map;
    std::shared_ptr<DefaultMonsterManager> monsters;

  private:
    // Must stay declared before _view: members are initialised in the order of declaration, and
    // _view refers to a node created in this scene.
    engine::Scene _scene{"MonsterTest"};
    engine::Node& _view;
};

}  // namespace game::monstertest
