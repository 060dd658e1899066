// What a level step costs while the hero is bombing: the real hero, bombs and flames (their
// bodies, fuses, explosions, the walk-off rule and the hero's contacts) in a walled 31 x 13 level.
// The hero walks its corridor back and forth and plants a bomb every half second (or only every ten
// seconds); with a fuse of 2 s and fire length 2 a bomb's flames often reach the one planted before
// it, which goes off with it, so about two bombs tick and eight flames burn at a time. Next to the
// time it reports the heap allocations per step, counted by replacing the global operator new: once
// the pools and buffers have grown a step allocates nothing, planting included, and
// allocations_per_step reads 0 for both plant rates.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/allocation_counter.h"
#include "bench/support/corridor_bomber.h"
#include "bench/support/silent_audio.h"
#include "framework/core/audio_manager.h"
#include "game/actors/bombs/bomb.h"
#include "game/actors/bombs/bomb_fire.h"
#include "game/actors/hero/character.h"
#include "game/actors/hero/character_activity.h"
#include "game/actors/hero/character_die.h"
#include "game/actors/hero/character_trigger_effects.h"
#include "game/actors/hero/default_character_manager.h"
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
#include "game/level/update_activity.h"
#include "game/play/default_map_manager.h"
#include "platform/engine/physics/physics_layers.h"
#include "platform/engine/scene/scene.h"

namespace {

using namespace game;

constexpr float kStep = 0.02f;

const char* kTemplates = R"({"entities": [
  {"class": "Character", "body": {"type": "Dynamic"},
   "collider": {"shape": "BevelledBox", "size": [0.84, 0.84], "bevel": 0.2, "layer": "Normal"}},
  {"class": "CharacterDie"},
  {"class": "Bomb", "body": {"type": "Kinematic"},
   "collider": {"shape": "Box", "size": [1.0, 1.0], "layer": "New Bomb"},
   "trigger": {"shape": "Box", "size": [0.9, 0.9], "layer": "Trigger"}},
  {"class": "BombFire", "body": {"type": "Dynamic", "shared": true},
   "trigger": {"shape": "Box", "size": [0.8, 0.8], "layer": "Trigger"},
   "animation": {"duration": 0.5, "sprites": ["Items/Flames/Default/0", "Items/Flames/Default/1"]}}
]})";

struct BombLevel {
    BombLevel() : view(scene.CreateNode("Level")) {
        auto audio = std::make_shared<bench::SilentAudio>();
        auto creator =
            std::make_shared<DefaultEntityCreator>(EntityTemplates::Parse(kTemplates, "bench"), view);
        creator->RegisterFactory(EntityClass::Of<Character>(), Character::Factory(nullptr, {}, audio));
        creator->RegisterFactory(EntityClass::Of<CharacterDie>(), CharacterDie::Factory(nullptr, {}));
        creator->RegisterFactory(EntityClass::Of<Bomb>(), Bomb::Factory(nullptr, nullptr, audio));
        creator->RegisterFactory(EntityClass::Of<BombFire>(), BombFire::Factory(nullptr));

        DefaultConfigManager::Data data;
        data.maxTimeStep = kStep;
        data.minTimeStep = 0.005f;
        data.baseMovementSpeed = 4.0f;
        data.bonusMovementSpeed = 0.5f;
        data.bombExplosionTimeOut = 2.0f;
        level.SetConfigManager(std::make_shared<DefaultConfigManager>(data));
        level.SetScheduleManager(std::make_shared<DefaultScheduleManager>());
        level.SetPoolManager(std::make_shared<DefaultPoolManager>(creator));
        level.SetEntityManager(std::make_shared<DefaultEntityManager>(
            level, view,
            engine::PhysicsLayers::LoadFile(BOOMGRID_SOURCE_DIR "/assets/Configs/physics_layers.json")));
        level.EntityManager().AddActivity(
            std::make_shared<CharacterActivity>(level, controller, std::make_shared<bench::StillCamera>()));
        level.EntityManager().AddActivity(std::make_shared<UpdateActivity>(level.EntityManager()));
        auto boosters = std::make_shared<NullBoosterManager>();
        boosters->SetStackableBooster(BoosterType::Fire, 2);
        boosters->SetStackableBooster(BoosterType::Bomb, 5);
        boosters->SetStackableBooster(BoosterType::Skate, 1);
        boosters->SetStackableBooster(BoosterType::Heart, 3);
        manager = std::make_shared<DefaultCharacterManager>(level, view, boosters, audio);
        level.SetCharacterManager(manager);
        // Sized as the level view sizes it before a map is read, so the bombs land in the map's
        // grid as they do in play.
        auto map = std::make_shared<DefaultMapManager>(level);
        map->SetWidth(31);
        map->SetHeight(13);
        level.SetMapManager(map);
        level.SetStateManager(std::make_shared<DefaultStateManager>(level));
        level.SetMonsterManager(std::make_shared<NullMonsterManager>());
        level.SetTriggerEffects(std::make_shared<CharacterTriggerEffects>());

        // The walls of a 31 x 13 level with pillars on the even cells, as bodies only: flames are
        // not stopped by them, which makes every explosion as big as it can be.
        engine::PhysicsWorld& physics = level.EntityManager().Physics();
        for (int x = 0; x < 31; ++x) {
            for (int y = 0; y < 13; ++y) {
                if (x == 0 || y == 0 || x == 30 || y == 12 || (x % 2 == 0 && y % 2 == 0)) {
                    physics.CreateBody({.position = {static_cast<float>(x), static_cast<float>(y)}})
                        .AddCollider({.layer = physics.Layers().IndexOf("Default")});
                }
            }
        }
        manager->SetPosition({1.0f, 1.0f});
        manager->Push();
        // Its own flames would stun it every few steps; the bench is about bombs, not about hits.
        manager->EnableInvincible(1e9f);
    }

    engine::Scene scene{"BenchBombs"};
    engine::Node& view;
    std::shared_ptr<bench::CorridorBomber> controller = std::make_shared<bench::CorridorBomber>();
    DefaultLevelManager level;
    std::shared_ptr<DefaultCharacterManager> manager;
};

void BM_LevelStepWithBombs(benchmark::State& state) {
    BombLevel bench;
    bench.controller->plantEvery = state.range(0);
    // Let every list, pool and Box2D buffer grow to its working size.
    for (int i = 0; i < 2000; ++i) {
        bench.level.ProcessUpdate(kStep);
    }
    const long before = bench::AllocationCount();
    long steps = 0;
    long bombs = 0;
    long flames = 0;
    for (auto _ : state) {
        bench.level.ProcessUpdate(kStep);
        ++steps;
        bombs += static_cast<long>(bench.level.EntityManager().FindEntities<Bomb>().size());
        flames += static_cast<long>(bench.level.EntityManager().FindEntities<BombFire>().size());
    }
    const long allocations = bench::AllocationCount() - before;
    const auto perStep = [steps](long count) {
        return static_cast<double>(count) / static_cast<double>(steps);
    };
    state.counters["bombs"] = perStep(bombs);
    state.counters["flames"] = perStep(flames);
    state.counters["allocations_per_step"] = perStep(allocations);
}
// A plant every 25 steps (half a second), and one only every 500 steps (between which bombs
// and flames come and go without new plants).
BENCHMARK(BM_LevelStepWithBombs)->Arg(25)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
