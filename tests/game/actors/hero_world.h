// A small running level for the hero, bomb and flame tests: real pools, entity manager with its
// physics, schedule, map, state and character managers over a scene of its own, the hero's
// contact effects installed, a scripted controller and simulated time (Run advances the level in
// frames of one fixed step; nothing sleeps).
#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/actors/blocks/block.h"
#include "game/actors/blocks/booster_block.h"
#include "game/actors/blocks/level_exit.h"
#include "game/actors/bombs/bomb.h"
#include "game/actors/bombs/bomb_fire.h"
#include "game/actors/bombs/bomb_touch_component.h"
#include "game/actors/hero/character.h"
#include "game/actors/hero/character_activity.h"
#include "game/actors/hero/character_die.h"
#include "game/actors/hero/character_trigger_effects.h"
#include "game/actors/hero/default_character_manager.h"
#include "game/actors/monsters/monster.h"
#include "game/level/block_handler.h"
#include "game/level/camera.h"
#include "game/level/config_manager.h"
#include "game/level/controller.h"
#include "game/level/entity_creator.h"
#include "game/level/entity_manager.h"
#include "game/level/level_manager.h"
#include "game/level/null_managers.h"
#include "game/level/pool_manager.h"
#include "game/level/schedule_manager.h"
#include "game/level/state_manager.h"
#include "game/level/trigger_entity.h"
#include "game/level/update_activity.h"
#include "game/play/default_map_manager.h"
#include "platform/engine/physics/physics_layers.h"
#include "platform/engine/scene/scene.h"
#include "tests/game/actors/actor_fakes.h"

namespace game::herotest {

// Also used as the config's maxTimeStep, so a frame sent by Run is no longer than the largest step
// allowed.
constexpr float kStep = 0.02f;
// Given to the config as the bomb timeout; at kStep it is 100 frames of Run.
constexpr float kFuse = 2.0f;

/// The actors' templates as the game authors them, trimmed to what the tests use.
inline const char* kTemplates = R"({"entities": [
  {"class": "Character", "body": {"type": "Dynamic"},
   "collider": {"shape": "BevelledBox", "size": [0.84, 0.84], "bevel": 0.2, "layer": "Normal"},
   "trigger": {"shape": "Box", "size": [0.6, 0.6], "layer": "Trigger"},
   "shield": {"frames": ["Effects/shield_0"], "duration": 0.3}},
  {"class": "CharacterDie"},
  {"class": "Bomb", "body": {"type": "Kinematic"},
   "collider": {"shape": "Box", "size": [1.0, 1.0], "layer": "New Bomb"},
   "trigger": {"shape": "Box", "size": [0.9, 0.9], "layer": "Trigger"}},
  {"class": "BombFire", "body": {"type": "Dynamic", "shared": true},
   "trigger": {"shape": "Box", "size": [0.8, 0.8], "layer": "Trigger"},
   "skins": [{"skin": "Default", "duration": 0.5, "sprites": ["fire_0", "fire_1"]},
             {"skin": "Blue", "duration": 0.4, "sprites": ["ice_0", "ice_1"]}]},
  {"class": "Block"}, {"class": "BoosterBlock"}, {"class": "LevelExit"}
]})";

/// Does what the test tells the hero to do on the next steps.
class ScriptedController : public IController {
  public:
    // Reports enabled whatever SetIsEnabled was told, so the level cannot silence the script
    // halfway through a test.
    bool IsEnabled() const override { return true; }
    void SetIsEnabled(bool) override {}
    void Process(ICharacterManager& manager, float) override {
        // The direction is sent again on each step and stays in force until the test changes it,
        // whereas a plant request is used up.
        manager.SetDirection(direction);
        if (plant) {
            // Cleared before the call, so one request gives one Plant attempt even when the
            // manager refuses it.
            plant = false;
            planted = manager.Plant();
        }
    }

    engine::Vec2 direction;
    bool plant = false;
    // Holds the result of the latest attempt and is not reset in between; it means nothing until a
    // requested plant has been processed.
    bool planted = false;
};

// CharacterActivity takes a camera; this one does nothing, so no test depends on the view
// following the hero.
class StillCamera : public ICamera {
  public:
    void Process(Entity&, float) override {}
};

/// A monster as far as bombs care: a sensor body on the actors' layer with a bomb-touch set.
class TestMonster {
  public:
    // The three behaviours sit on one node and are created in the order the members are declared,
    // because the references are bound in that order.
    TestMonster(engine::Node& node, engine::PhysicsWorld& world, engine::Vec2 at)
        : entity(node.AddBehaviour<Monster>()),
          relay(node.AddBehaviour<TriggerEntity>()),
          touch(node.AddBehaviour<BombTouchComponent>()) {
        // Ties the relay to the monster: the collider names the relay as its owner, and the relay
        // names the monster, so a contact can be traced back to the entity.
        relay.SetOwner(&entity);
        body = world.CreateBody({.type = engine::BodyType::Dynamic, .position = {at.x, at.y}});
        // As a sensor the collider reports overlaps without pushing, so a monster never blocks the
        // hero or a bomb. Its owner is the address of the behaviour on the node, not of this
        // object's member.
        body.AddCollider({.shape = engine::CircleShape{.radius = 0.35f},
                          .layer = world.Layers().IndexOf("Normal"),
                          .sensor = true,
                          .owner = &relay});
    }

    // References to behaviours that belong to the node, so they are valid only as long as the
    // scene keeps that node.
    Monster& entity;
    TriggerEntity& relay;
    BombTouchComponent& touch;
    engine::PhysicsBody body;
};

// Builds a complete level in its constructor and then lets a test drive it: set up tiles with
// Wall, MapBlock or BombAt, add actors with PushHero or Monster, script the controller, and call
// Run. Nothing advances between calls to Run, so a test can inspect the state at an exact frame
// through Live, FlameCells, Hearts and the two result lists.
class HeroWorld {
  public:
    /// The hero and its death picture wear `looks` (none: nothing is played).
    explicit HeroWorld(std::vector<CharacterLook> looks = {}) : _view(_scene.CreateNode("Level")) {
        // The creator comes first, since the pool manager is built on it. Each class the templates
        // list gets a factory or a plain registration here, so a new template entry needs a
        // matching line below.
        creator = std::make_shared<DefaultEntityCreator>(EntityTemplates::Parse(kTemplates, "hero templates"),
                                                         _view);
        creator->RegisterFactory(EntityClass::Of<Character>(), Character::Factory(nullptr, looks, audio));
        creator->RegisterFactory(EntityClass::Of<CharacterDie>(), CharacterDie::Factory(nullptr, looks));
        creator->RegisterFactory(EntityClass::Of<Bomb>(), Bomb::Factory(nullptr, nullptr, audio));
        creator->RegisterFactory(EntityClass::Of<BombFire>(), BombFire::Factory(nullptr));
        creator->Register<Block>();
        creator->Register<BoosterBlock>();
        creator->Register<LevelExit>();

        DefaultConfigManager::Data config;
        // These speeds give a hero at speed level 1 a stride of 4 × 0.02 = 0.08 units a frame.
        config.maxTimeStep = kStep;
        config.minTimeStep = 0.005f;
        config.baseMovementSpeed = 4.0f;
        config.bonusMovementSpeed = 0.5f;
        config.bombExplosionTimeOut = kFuse;
        level.SetConfigManager(std::make_shared<DefaultConfigManager>(config));
        level.SetScheduleManager(schedule);
        level.SetPoolManager(std::make_shared<DefaultPoolManager>(creator));
        // Brings the physics world with it, loaded from the game's own layer file, so the tests
        // collide by the same layer rules as the game. It has to be set before the activities
        // below, which are added through level.EntityManager().
        level.SetEntityManager(std::make_shared<DefaultEntityManager>(
            level, _view,
            engine::PhysicsLayers::LoadFile(BOOMGRID_SOURCE_DIR "/assets/Configs/physics_layers.json")));
        level.EntityManager().AddActivity(
            std::make_shared<CharacterActivity>(level, controller, std::make_shared<StillCamera>()));
        level.EntityManager().AddActivity(std::make_shared<UpdateActivity>(level.EntityManager()));
        // Kept as a member as well as given to the level, because the helpers below call the
        // concrete manager directly.
        manager = std::make_shared<DefaultCharacterManager>(level, _view, boosters, audio);
        level.SetCharacterManager(manager);
        map = std::make_shared<DefaultMapManager>(level);
        level.SetMapManager(map);
        state = std::make_shared<DefaultStateManager>(level);
        level.SetStateManager(state);
        // The level's monster manager is a null one, so a TestMonster is an actor in the physics
        // world that no manager has been told about.
        level.SetMonsterManager(std::make_shared<NullMonsterManager>());
        // The observers capture this, so a HeroWorld has to stay at the address where it was
        // built. Each outcome is appended, which lets a test see a repeated report as well as a
        // missing one.
        state->AddObserver({.Completed = [this](CompleteReason reason) { completed.push_back(reason); },
                            .Failed = [this](FailureReason reason) { failed.push_back(reason); }});

        level.SetTriggerEffects(std::make_shared<CharacterTriggerEffects>());
        // Starting stock: one each of fire, bomb and skate, and three hearts, so Hearts() reads 3
        // before anything is lost.
        boosters->stacks = {
            {BoosterType::Fire, 1}, {BoosterType::Bomb, 1}, {BoosterType::Skate, 1}, {BoosterType::Heart, 3}};
    }

    /// Pushes the hero at (x, y).
    Character& PushHero(float x, float y) {
        // The position is set before the push, so that the hero enters the level at this place.
        manager->SetPosition({x, y});
        manager->Push();
        return *manager->Character();
    }
    /// Runs `seconds` of level time in frames of one step.
    void Run(float seconds) {
        // Rounds instead of truncating, because a float quotient can fall just below a whole
        // number and would then lose a frame. Run(2.0f) is 100 frames; a time under half a step
        // runs none.
        const int frames = static_cast<int>(std::lround(seconds / kStep));
        for (int i = 0; i < frames; ++i) {
            level.ProcessUpdate(kStep);
        }
    }
    /// A hard wall body (a "Default" block) at the cell; the map is not told.
    void Wall(int x, int y) {
        auto& physics = level.EntityManager().Physics();
        // The layer is looked up by name, so the helper does not depend on the order of layers in
        // the file.
        physics.CreateBody({.position = {static_cast<float>(x), static_cast<float>(y)}})
            .AddCollider({.layer = physics.Layers().IndexOf("Default")});
    }
    // Goes through the map, so unlike Wall it also fills the tile. The tile type and the block's
    // config both follow from the one flag and cannot disagree.
    Block& MapBlock(int x, int y, bool destroyable) {
        return map->AddBlock(x, y, 0,
                             destroyable ? TileType::Forest_SoftBlock_1 : TileType::Forest_HardBlock_1,
                             TileType::Blank, BlockHandler::MakeConfig({.destroyable = destroyable}));
    }
    // The cell must be able to take a bomb, because the cast treats whatever entity the tile holds
    // as the bomb just added. The character manager is passed along as the bomb's manager, as for
    // a bomb of the hero's.
    Bomb& BombAt(int x, int y, int length) {
        EXPECT_TRUE(map->AddBomb(x, y, length, *manager));
        return static_cast<Bomb&>(*map->GetTile(x, y)->Entity);
    }
    template <class T>
    std::vector<T*> Live() {
        // Copies the matches into a vector of its own, so a test can count and index them; call it
        // again after Run to see later changes.
        std::vector<T*> live;
        for (T* entity : level.EntityManager().FindEntities<T>()) {
            live.push_back(entity);
        }
        return live;
    }
    /// The cells holding a flame, as "x,y" in the order the flames were made.
    std::vector<std::string> FlameCells() {
        std::vector<std::string> cells;
        for (BombFire* fire : Live<BombFire>()) {
            const engine::Vec3 at = fire->GetNode().LocalPosition();
            // The cast cuts off fractions, which suits flames standing on whole cells: (3.0, 1.0)
            // becomes "3,1".
            cells.push_back(std::to_string(static_cast<int>(at.x)) + "," +
                            std::to_string(static_cast<int>(at.y)));
        }
        return cells;
    }
    TestMonster& Monster(engine::Vec2 at) {
        // Held by unique_ptr so that a returned reference stays valid when the vector grows with a
        // later monster.
        _monsters.push_back(
            std::make_unique<TestMonster>(_scene.CreateNode("Monster"), level.EntityManager().Physics(), at));
        return *_monsters.back();
    }
    int32_t Hearts() const { return boosters->GetStackableBooster(BoosterType::Heart); }

    // NiceMock lets sounds that a test does not care about pass without a warning, while
    // expectations can still be set on it. This and the next members are initialised before the
    // constructor body, which hands them out.
    std::shared_ptr<::testing::NiceMock<MockAudioManager>> audio =
        std::make_shared<::testing::NiceMock<MockAudioManager>>();
    std::shared_ptr<FakeBoosterManager> boosters = std::make_shared<FakeBoosterManager>();
    std::shared_ptr<ScriptedController> controller = std::make_shared<ScriptedController>();
    std::shared_ptr<DefaultScheduleManager> schedule = std::make_shared<DefaultScheduleManager>();
    std::shared_ptr<DefaultEntityCreator> creator;
    // Declared before the manager, map and state that are built from it, so those members are
    // released first when the world is torn down.
    DefaultLevelManager level;
    std::shared_ptr<DefaultCharacterManager> manager;
    std::shared_ptr<DefaultMapManager> map;
    std::shared_ptr<DefaultStateManager> state;
    // Outcomes in the order they were reported; both lists stay empty while the level is
    // undecided.
    std::vector<CompleteReason> completed;
    std::vector<FailureReason> failed;

  private:
    // Must stay above _view: members are initialised in declaration order, and _view is a node
    // made by this scene.
    engine::Scene _scene{"HeroTest"};
    engine::Node& _view;
    std::vector<std::unique_ptr<TestMonster>> _monsters;
};

}  // namespace game::herotest
