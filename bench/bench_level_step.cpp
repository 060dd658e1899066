// What one simulation step of a level costs: a 31 x 13 level with 200 entities that all have update
// components and physics bodies (blocks, wandering monsters, and a flame that is killed and made
// again from its pool every step), stepped through the level manager exactly as the game steps it.
// Next to the time it reports how many heap allocations a steady-state step makes, counted by
// replacing the global operator new of this program; the target is none.
//
// The monsters scenario runs the game's own actors instead: 59 monsters of the wandering and
// chasing kinds walking a pillared arena of blocks by their strategies, with their sensor bodies,
// heart displays and headless animations, next to the exit that watches for the last of them.
//
// The hero scenario runs them all together: the real hero walking a corridor and planting bombs
// whose flames burn the monsters near it, chasers that close in on it, hit it and wander off while
// it is stunned, and wanderers that die in the flames and come back from the pools, as spawns do.
// Headless it allocates nothing once the pools have grown (now and then a list reaches a new
// high). With the heart displays' tweens it does: each pop makes its tween objects, and the tween
// runner copies its list on every advance while any tween plays.
//
// The boss scenario runs a boss level: the galaxy boss pacing its walled half of the arena,
// attacking every 5 s and summoning a robot every 10 s (the camera shaking each time), while rows
// of bombs in the other half go off in chains every 3 s, burning the robots that stray into them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/allocation_counter.h"
#include "bench/support/corridor_bomber.h"
#include "bench/support/silent_audio.h"
#include "framework/core/audio_manager.h"
#include "game/actors/blocks/block.h"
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
#include "game/actors/monsters/chase_strategy.h"
#include "game/actors/monsters/default_monster_manager.h"
#include "game/actors/monsters/monster.h"
#include "game/actors/monsters/monster_die.h"
#include "game/actors/monsters/monster_renderer.h"
#include "game/actors/monsters/monster_trigger_effects.h"
#include "game/level/camera.h"
#include "game/level/config_manager.h"
#include "game/level/controller.h"
#include "game/level/entity.h"
#include "game/level/entity_creator.h"
#include "game/level/entity_manager.h"
#include "game/level/level_manager.h"
#include "game/level/null_managers.h"
#include "game/level/parse_utils.h"
#include "game/level/pool_manager.h"
#include "game/level/random_manager.h"
#include "game/level/schedule_manager.h"
#include "game/level/state_manager.h"
#include "game/level/trigger_entity.h"
#include "game/level/update_activity.h"
#include "game/level/update_component.h"
#include "game/play/default_map_manager.h"
#include "platform/engine/animation/skeleton_data.h"
#include "platform/engine/camera/camera_controller.h"
#include "platform/engine/physics/physics_layers.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/tween/tween_runner.h"

namespace {

using namespace game;

/// Whether the entities get physics bodies; without them the step measures the entity core alone.
bool g_withBodies = true;

/// An entity with a body made on its first start in a level, enabled while it is registered.
template <class Self>
class BodyEntity : public EntityBase<Self> {
  public:
    /// `shared`: the collider goes on the world's shared body of `type`, as the game's blocks and
    /// flames put theirs, instead of on a body of its own.
    BodyEntity(engine::Node& node, engine::BodyType type, const char* layer, bool sensor, float size,
               bool shared = false)
        : EntityBase<Self>(node), _type(type), _layer(layer), _sensor(sensor), _size(size), _shared(shared) {
        _relay = &node.template AddBehaviour<TriggerEntity>();
        _relay->SetOwner(this);
        _update = &node.template AddBehaviour<UpdateComponent>();
        _update->OnBegin([this] { Begin(); }).OnEnd([this] {
            if (_collider.IsValid()) {
                _collider.Destroy();
            } else if (_body.IsValid()) {
                _body.SetEnabled(false);
            }
        });
    }

  protected:
    void Begin() {
        const engine::Vec3 at = this->GetNode().LocalPosition();
        if (!g_withBodies) {
            return;
        }
        if (_shared) {
            engine::PhysicsWorld& physics = this->LevelManager()->EntityManager().Physics();
            _collider =
                physics.SharedBody(_type).AddCollider({engine::BoxShape{{_size, _size}, {at.x, at.y}},
                                                       physics.Layers().IndexOf(_layer), _sensor, _relay});
            return;
        }
        if (!_body.IsValid()) {
            engine::PhysicsWorld& physics = this->LevelManager()->EntityManager().Physics();
            _body = physics.CreateBody({_type, {at.x, at.y}});
            _body.AddCollider(
                {engine::BoxShape{{_size, _size}}, physics.Layers().IndexOf(_layer), _sensor, _relay});
        } else {
            _body.SetPosition({at.x, at.y});
            _body.SetEnabled(true);
        }
    }

    engine::PhysicsBody _body;
    engine::PhysicsCollider _collider;
    UpdateComponent* _update;

  private:
    engine::BodyType _type;
    const char* _layer;
    bool _sensor;
    float _size;
    bool _shared;
    TriggerEntity* _relay;
};

/// On the shared static body, as the game's blocks are.
class Block : public BodyEntity<Block> {
  public:
    explicit Block(engine::Node& node)
        : BodyEntity(node, engine::BodyType::Static, "Default", false, 1.0f, true) {
        _update->OnUpdate([](float) {});
    }
};

/// Walks along its row between two columns, turning at each end, as a bouncing monster does, on a
/// placed body as the game's monsters have.
class Monster : public BodyEntity<Monster> {
  public:
    explicit Monster(engine::Node& node) : BodyEntity(node, engine::BodyType::Placed, "Normal", true, 0.7f) {
        _update->OnUpdate([this](float dt) { Walk(dt); });
    }
    float from = 1.0f;
    float to = 29.0f;

  private:
    void Walk(float dt) {
        engine::Vec3 at = GetNode().LocalPosition();
        at.x += _direction * 2.0f * dt;
        if (at.x > to || at.x < from) {
            _direction = -_direction;
        }
        GetNode().SetLocalPosition(at);
        if (_body.IsValid()) {
            _body.SetPosition({at.x, at.y});
        }
    }
    float _direction = 1.0f;
};

/// Lives for one step, like a short flame (on the shared dynamic body, as the game's flames are);
/// its replacement comes from the pool.
class Flame : public BodyEntity<Flame> {
  public:
    explicit Flame(engine::Node& node)
        : BodyEntity(node, engine::BodyType::Dynamic, "Trigger", true, 0.8f, true) {
        _update->OnUpdate([this](float) { Kill(); });
    }
};

struct BenchLevel {
    BenchLevel() : view(scene.CreateNode("Level")) {
        std::vector<EntityTemplate> templates;
        for (const char* name : {"Block", "Monster", "Flame"}) {
            templates.emplace_back(name, JsonReader("bench", nlohmann::json::object()));
        }
        auto creator = std::make_shared<DefaultEntityCreator>(EntityTemplates(std::move(templates)), view);
        creator->Register<Block>();
        creator->Register<Monster>();
        creator->Register<Flame>();

        DefaultConfigManager::Data data;
        data.maxTimeStep = 0.02f;
        data.minTimeStep = 0.005f;
        level.SetConfigManager(std::make_shared<DefaultConfigManager>(data));
        level.SetScheduleManager(std::make_shared<DefaultScheduleManager>());
        level.SetPoolManager(std::make_shared<DefaultPoolManager>(creator));
        level.SetEntityManager(std::make_shared<DefaultEntityManager>(
            level, view,
            engine::PhysicsLayers::LoadFile(BOOMGRID_SOURCE_DIR "/assets/Configs/physics_layers.json")));
        level.SetCharacterManager(std::make_shared<NullCharacterManager>());
        level.EntityManager().AddActivity(std::make_shared<UpdateActivity>(level.EntityManager()));

        // 140 blocks: the border and the pillars; 59 monsters in the corridors; 1 flame.
        int blocks = 0;
        for (int x = 0; x < 31; ++x) {
            for (int y = 0; y < 13; ++y) {
                const bool border = x == 0 || y == 0 || x == 30 || y == 12;
                const bool pillar = x % 2 == 0 && y % 2 == 0;
                if ((border || pillar) && blocks < 140) {
                    ++blocks;
                    Place<Block>(static_cast<float>(x), static_cast<float>(y));
                }
            }
        }
        for (int i = 0; i < 59; ++i) {
            Monster& monster =
                Place<Monster>(static_cast<float>(1 + (i * 7) % 29), static_cast<float>(1 + 2 * (i % 6)));
            monster.from = 1.0f;
            monster.to = 29.0f;
        }
        Place<Flame>(15.0f, 5.0f);
        level.EntityManager().AddActivity(std::make_shared<FlameRespawner>(*this));
    }

    template <class T>
    T& Place(float x, float y) {
        return ParseUtils::CreateEntity<T>(
            level, [x, y](T& entity) { entity.GetNode().SetLocalPosition(x, y, y * 0.01f); });
    }

    /// Makes a new flame whenever the last one went.
    class FlameRespawner : public IActivity {
      public:
        explicit FlameRespawner(BenchLevel& owner) : _owner(owner) {}
        void ProcessUpdate(float) override {
            if (_owner.level.EntityManager().FindEntities<Flame>().empty()) {
                _owner.Place<Flame>(15.0f, 5.0f);
            }
        }

      private:
        BenchLevel& _owner;
    };

    engine::Scene scene{"BenchLevel"};
    engine::Node& view;
    DefaultLevelManager level;
};

void RunSteps(benchmark::State& state, bool withBodies) {
    g_withBodies = withBodies;
    BenchLevel bench;
    // Let every list, pool and Box2D buffer grow to its working size.
    for (int i = 0; i < 500; ++i) {
        bench.level.ProcessUpdate(0.02f);
    }
    const long before = bench::AllocationCount();
    long steps = 0;
    for (auto _ : state) {
        bench.level.ProcessUpdate(0.02f);
        ++steps;
    }
    const long allocations = bench::AllocationCount() - before;
    state.counters["entities"] = static_cast<double>(bench.level.EntityManager().Entities().size());
    state.counters["allocations_per_step"] = static_cast<double>(allocations) / static_cast<double>(steps);
}
void BM_LevelStep(benchmark::State& state) {
    RunSteps(state, true);
}
BENCHMARK(BM_LevelStep)->Unit(benchmark::kMicrosecond);

/// The same level without physics bodies: the entity manager, pools and update walk alone.
void BM_LevelStepWithoutBodies(benchmark::State& state) {
    RunSteps(state, false);
}
BENCHMARK(BM_LevelStepWithoutBodies)->Unit(benchmark::kMicrosecond);

/// The step of the scenarios of real actors, in seconds.
constexpr float kActorStep = 0.02f;

/// The game's actor templates, trimmed to what the scenarios of real actors use.
const char* kActorTemplates = R"({"entities": [
  {"class": "Character", "body": {"type": "Dynamic"},
   "collider": {"shape": "BevelledBox", "size": [0.84, 0.84], "bevel": 0.2, "layer": "Normal"}},
  {"class": "CharacterDie"},
  {"class": "Block", "body": {"type": "Static"},
   "collider": {"shape": "Box", "size": [1.0, 1.0], "layer": "Default"},
   "tileSprites": [{"tile": "Forest_HardBlock_1", "sprite": "Tiles/tile_3"}]},
  {"class": "Bomb", "body": {"type": "Kinematic"},
   "collider": {"shape": "Box", "size": [1.0, 1.0], "layer": "New Bomb"},
   "trigger": {"shape": "Box", "size": [0.9, 0.9], "layer": "Trigger"}},
  {"class": "BombFire", "body": {"type": "Dynamic", "shared": true},
   "trigger": {"shape": "Box", "size": [0.8, 0.8], "layer": "Trigger"}},
  {"class": "LevelExit", "body": {"type": "Static"},
   "trigger": {"shape": "Box", "size": [0.5, 0.5], "layer": "Trigger"}},
  {"class": "Monster", "body": {"type": "Placed"},
   "trigger": {"shape": "Circle", "radius": 0.35, "layer": "Normal"}},
  {"class": "MonsterDie"}
]})";

/// Registers the real actors, headless, with `creator`: the monsters take their looks from the
/// shipped skeleton, and their heart displays pop through `tweens` (not at all when it is null).
void RegisterActors(DefaultEntityCreator& creator, const std::shared_ptr<bench::SilentAudio>& audio,
                    engine::TweenRunner* tweens) {
    const std::vector<game::MonsterRendererSkin> looks = game::MonsterRenderer::LooksFromSkeleton(
        engine::SkeletonData::LoadFile(BOOMGRID_SOURCE_DIR "/assets/Animations/monsters.json"));
    creator.RegisterFactory(EntityClass::Of<game::Character>(), game::Character::Factory(nullptr, {}, audio));
    creator.RegisterFactory(EntityClass::Of<game::CharacterDie>(), game::CharacterDie::Factory(nullptr, {}));
    creator.RegisterFactory(EntityClass::Of<game::Block>(), game::Block::Factory(nullptr, nullptr));
    creator.RegisterFactory(EntityClass::Of<game::Bomb>(), game::Bomb::Factory(nullptr, nullptr, audio));
    creator.RegisterFactory(EntityClass::Of<game::BombFire>(), game::BombFire::Factory(nullptr));
    creator.RegisterFactory(EntityClass::Of<game::LevelExit>(), game::LevelExit::Factory(nullptr));
    creator.RegisterFactory(EntityClass::Of<game::Monster>(), game::Monster::Factory(nullptr, looks, tweens));
    creator.RegisterFactory(EntityClass::Of<game::MonsterDie>(), game::MonsterDie::Factory(nullptr, looks));
}

/// Gives `level` what the scenarios of real actors run on: steps of kActorStep, monsters of skin
/// speed 1 walking a tile a second and whatever `tune` changes, random numbers, a schedule, pools
/// over `creator` and an entity manager with the game's physics layers.
void SetUpLevel(DefaultLevelManager& level, engine::Node& view, std::shared_ptr<DefaultEntityCreator> creator,
                const std::function<void(DefaultConfigManager::Data&)>& tune) {
    DefaultConfigManager::Data data;
    data.maxTimeStep = kActorStep;
    data.minTimeStep = 0.005f;
    data.monsterMovementSpeed = 1.0f;
    tune(data);
    level.SetConfigManager(std::make_shared<DefaultConfigManager>(data));
    level.SetRandomManager(std::make_shared<DefaultRandomManager>());
    level.SetScheduleManager(std::make_shared<DefaultScheduleManager>());
    level.SetPoolManager(std::make_shared<DefaultPoolManager>(std::move(creator)));
    level.SetEntityManager(std::make_shared<DefaultEntityManager>(
        level, view,
        engine::PhysicsLayers::LoadFile(BOOMGRID_SOURCE_DIR "/assets/Configs/physics_layers.json")));
}

/// Hard blocks round a 31 x 13 arena and on its even cells, put on the map as a level's tiles are.
void AddPillaredArena(DefaultMapManager& map) {
    auto hard = std::make_shared<DefaultBlockConfig>();
    hard->SetWidth(1);
    hard->SetHeight(1);
    for (int x = 0; x < 31; ++x) {
        for (int y = 0; y < 13; ++y) {
            const bool border = x == 0 || y == 0 || x == 30 || y == 12;
            const bool pillar = x % 2 == 0 && y % 2 == 0;
            if (border || pillar) {
                map.AddBlock(x, y, 0, TileType::Forest_HardBlock_1, TileType::Blank, hard);
            }
        }
    }
}

/// A level of the game's real monsters, blocks and exit.
struct MonsterLevel {
    MonsterLevel() : view(scene.CreateNode("Level")) {
        auto creator =
            std::make_shared<DefaultEntityCreator>(EntityTemplates::Parse(kActorTemplates, "bench"), view);
        RegisterActors(*creator, audio, nullptr);
        SetUpLevel(level, view, creator, [](DefaultConfigManager::Data&) {});
        level.SetCharacterManager(std::make_shared<NullCharacterManager>());
        auto map = std::make_shared<DefaultMapManager>(level);
        level.SetMapManager(map);
        auto monsters = std::make_shared<game::DefaultMonsterManager>(level);
        level.SetMonsterManager(monsters);
        level.EntityManager().AddActivity(std::make_shared<UpdateActivity>(level.EntityManager()));

        AddPillaredArena(*map);
        map->AddExit(29, 11);
        const game::MonsterSkin kinds[] = {game::MonsterSkin::MushRoom, game::MonsterSkin::Bee,
                                           game::MonsterSkin::Coin,     game::MonsterSkin::Bat,
                                           game::MonsterSkin::BlueFire, game::MonsterSkin::Squid};
        for (int i = 0; i < 59; ++i) {
            const engine::Vec2 at{static_cast<float>(1 + (i * 7) % 29), static_cast<float>(1 + 2 * (i % 6))};
            const game::MonsterSkin skin = kinds[i % 6];
            ParseUtils::CreateEntity<game::Monster>(level, [&](game::Monster& monster) {
                monster.SetConfig(monsters->CreateConfig(skin));
                monster.SetPosition(at);
            });
        }
    }

    std::shared_ptr<bench::SilentAudio> audio = std::make_shared<bench::SilentAudio>();
    engine::Scene scene{"BenchMonsters"};
    engine::Node& view;
    DefaultLevelManager level;
};

void BM_LevelStepWithMonsters(benchmark::State& state) {
    MonsterLevel bench;
    // Long enough for every monster to have reached tile centres, turned and met the others.
    for (int i = 0; i < 2000; ++i) {
        bench.level.ProcessUpdate(0.02f);
    }
    const long before = bench::AllocationCount();
    long steps = 0;
    for (auto _ : state) {
        bench.level.ProcessUpdate(0.02f);
        ++steps;
    }
    const long allocations = bench::AllocationCount() - before;
    state.counters["entities"] = static_cast<double>(bench.level.EntityManager().Entities().size());
    state.counters["allocations_per_step"] = static_cast<double>(allocations) / static_cast<double>(steps);
}
BENCHMARK(BM_LevelStepWithMonsters)->Unit(benchmark::kMicrosecond);

/// The hero among monsters in a pillared 31 x 13 arena. The hero bombs its way along row 1 with
/// hearts to spare, so it is hit and stunned again and again but never dies. Six chasers (Bee,
/// Squid, Pacman) have hearts to spare too, so they stay in play for the whole run, chasing the
/// hero when it is near and vulnerable and wandering otherwise; six wanderers of each of three
/// kinds (MushRoom, Coin, Bat) have their usual hearts and die in the flames, and each one that
/// dies is made again, of the same kind, from the pools at one of the spawn tiles, as a spawner
/// makes them. With tweens the heart displays pop as in the drawn game, the runner advanced once a
/// step as a frame would advance it.
struct HeroLevel {
    static constexpr float kStep = kActorStep;
    static constexpr int kChasers = 6;
    /// The wandering kinds, and how many of each are kept in play.
    static constexpr game::MonsterSkin kWanderers[] = {game::MonsterSkin::MushRoom, game::MonsterSkin::Coin,
                                                       game::MonsterSkin::Bat};
    static constexpr int kWanderersOfEachKind = 6;

    explicit HeroLevel(bool withTweens) : view(scene.CreateNode("Level")) {
        tweenRunner = withTweens ? &tweens : nullptr;
        auto creator =
            std::make_shared<DefaultEntityCreator>(EntityTemplates::Parse(kActorTemplates, "bench"), view);
        RegisterActors(*creator, audio, tweenRunner);
        SetUpLevel(level, view, creator, [](DefaultConfigManager::Data& data) {
            data.baseMovementSpeed = 4.0f;
            data.bonusMovementSpeed = 0.5f;
            data.bombExplosionTimeOut = 2.0f;
        });
        level.EntityManager().AddActivity(
            std::make_shared<CharacterActivity>(level, controller, std::make_shared<bench::StillCamera>()));
        level.EntityManager().AddActivity(std::make_shared<UpdateActivity>(level.EntityManager()));
        level.EntityManager().AddActivity(std::make_shared<Respawner>(*this));
        auto boosters = std::make_shared<NullBoosterManager>();
        boosters->SetStackableBooster(BoosterType::Fire, 2);
        boosters->SetStackableBooster(BoosterType::Bomb, 5);
        boosters->SetStackableBooster(BoosterType::Skate, 1);
        boosters->SetStackableBooster(BoosterType::Heart, 1'000'000'000);
        hero = std::make_shared<DefaultCharacterManager>(level, view, boosters, audio);
        level.SetCharacterManager(hero);
        map = std::make_shared<DefaultMapManager>(level);
        level.SetMapManager(map);
        map->SetWidth(31);
        map->SetHeight(13);
        level.SetStateManager(std::make_shared<DefaultStateManager>(level));
        monsters = std::make_shared<game::DefaultMonsterManager>(level);
        level.SetMonsterManager(monsters);
        level.SetTriggerEffects(std::make_shared<game::CharacterTriggerEffects>(
            std::make_shared<game::MonsterTriggerEffects>(audio)));

        AddPillaredArena(*map);
        hero->SetPosition({1.0f, 1.0f});
        hero->Push();

        const game::MonsterSkin hunters[] = {game::MonsterSkin::Bee, game::MonsterSkin::Squid,
                                             game::MonsterSkin::Pacman};
        for (int i = 0; i < kChasers; ++i) {
            SpawnChaser(hunters[i % 3], {static_cast<float>(5 + 4 * i), 3.0f});
        }
        FillUpWanderers();
    }
    HeroLevel(const HeroLevel&) = delete;

    /// Meets the busiest moments of deaths once: every wanderer burnt at the same time, leaving as
    /// many death puffs, six times with the kinds taking turns to go first, so that every puff
    /// object has worn every kind (the pool hands its puffs out in the reverse order they came
    /// back, so three rounds are not enough). Play reaches such moments only now and then; each one
    /// grows the pool of puffs or gives a puff a kind's picture, a new object made once, not a cost
    /// of a step.
    void MeetTheBusiestMoments() {
        for (std::size_t round = 0; round < 2 * std::size(kWanderers); ++round) {
            std::vector<game::Monster*> doomed;
            for (std::size_t turn = 0; turn < std::size(kWanderers); ++turn) {
                const game::MonsterSkin skin = kWanderers[(round + turn) % std::size(kWanderers)];
                for (game::Monster* monster : level.EntityManager().FindEntities<game::Monster>()) {
                    if (monster->Config()->Skin() == skin) {
                        doomed.push_back(monster);
                    }
                }
            }
            for (game::Monster* monster : doomed) {
                monster->Kill();
            }
            // Until the puffs have gone back to their pool.
            for (int i = 0; i < 150; ++i) {
                Step();
            }
        }
    }
    HeroLevel& operator=(const HeroLevel&) = delete;

    void Step() {
        level.ProcessUpdate(kStep);
        if (tweenRunner != nullptr) {
            tweenRunner->Advance(kStep);
        }
    }

    /// A chaser of `skin` at `at`, from the pools, with hearts to spare.
    void SpawnChaser(game::MonsterSkin skin, engine::Vec2 at) {
        std::shared_ptr<IMonsterConfig> config = monsters->CreateConfig(skin);
        static_cast<DefaultMonsterConfig&>(*config).SetHealth(1'000'000);
        ParseUtils::CreateEntity<game::Monster>(level, [&](game::Monster& monster) {
            monster.SetConfig(std::move(config));
            monster.SetPosition(at);
        });
    }

    /// Where `skin` is in kWanderers, or the size of it for a skin that is not a wanderer's.
    static std::size_t KindOf(game::MonsterSkin skin) {
        return static_cast<std::size_t>(std::find(std::begin(kWanderers), std::end(kWanderers), skin) -
                                        std::begin(kWanderers));
    }

    /// Brings the wanderers back up to six of each kind at the spawn tiles (open crossings of rows
    /// 3 to 9), as spawners would. A pooled object comes back as the kind it was when that kind is
    /// short, so the steps measured show the steady state, not an object wearing a kind for the
    /// first time (which makes that kind's picture nodes once).
    void FillUpWanderers() {
        std::array<int, std::size(kWanderers) + 1> alive{};  // the last counts the chasers
        for (const game::Monster* monster : level.EntityManager().FindEntities<game::Monster>()) {
            alive[KindOf(monster->Config()->Skin())] += monster->IsAlive() ? 1 : 0;
        }
        const auto shortOf = [&alive](std::size_t kind) {
            return kind < std::size(kWanderers) && alive[kind] < kWanderersOfEachKind;
        };
        for (std::size_t first = 0; first < std::size(kWanderers); ++first) {
            while (shortOf(first)) {
                const int at = _spawns++;
                ParseUtils::CreateEntity<game::Monster>(level, [&](game::Monster& monster) {
                    const std::size_t was = KindOf(monster.Renderer()->Skin());
                    const std::size_t kind = shortOf(was) ? was : first;
                    ++alive[kind];
                    monster.SetConfig(monsters->CreateConfig(kWanderers[kind]));
                    monster.SetPosition(
                        {static_cast<float>(1 + 2 * (at * 5 % 15)), static_cast<float>(3 + 2 * (at % 4))});
                });
            }
        }
    }

    /// Fills up the wanderers after each step, counting the ones it makes again.
    class Respawner : public IActivity {
      public:
        explicit Respawner(HeroLevel& owner) : _owner(owner) {}
        void ProcessUpdate(float) override {
            const int before = _owner._spawns;
            _owner.FillUpWanderers();
            _owner.deaths += _owner._spawns - before;
        }

      private:
        HeroLevel& _owner;
    };

    /// How many chasers are chasing (rather than wandering) now.
    int Chasing() {
        int chasing = 0;
        for (const game::Monster* monster : level.EntityManager().FindEntities<game::Monster>()) {
            const auto* chase =
                dynamic_cast<const ChaseStrategy*>(monster->Config()->BehaviorStrategy().get());
            if (chase != nullptr && chase->FallbackStrategy() == nullptr) {
                ++chasing;
            }
        }
        return chasing;
    }

    std::shared_ptr<bench::SilentAudio> audio = std::make_shared<bench::SilentAudio>();
    std::shared_ptr<bench::CorridorBomber> controller = std::make_shared<bench::CorridorBomber>();
    engine::TweenRunner tweens;
    engine::TweenRunner* tweenRunner = nullptr;
    engine::Scene scene{"BenchHero"};
    engine::Node& view;
    DefaultLevelManager level;
    std::shared_ptr<DefaultCharacterManager> hero;
    std::shared_ptr<DefaultMapManager> map;
    std::shared_ptr<game::DefaultMonsterManager> monsters;
    long deaths = 0;

  private:
    int _spawns = 0;
};

/// Arg 0: headless, as the autoplay and tests run; arg 1: with the heart displays' tweens.
void BM_LevelStepWithHeroMonstersAndBombs(benchmark::State& state) {
    HeroLevel bench(state.range(0) != 0);
    bench.MeetTheBusiestMoments();
    // Three minutes of play, longer than most levels: many deaths, respawns, hits and chases, and
    // every pool and list grown to its working size.
    for (int i = 0; i < 9000; ++i) {
        bench.Step();
    }
    const IBoosterManager& boosters = bench.hero->BoosterManager();
    const int32_t heartsBefore = boosters.GetStackableBooster(BoosterType::Heart);
    const long deathsBefore = bench.deaths;
    const long before = bench::AllocationCount();
    long steps = 0;
    long switches = 0;
    long bombs = 0;
    long flames = 0;
    int chasing = bench.Chasing();
    for (auto _ : state) {
        bench.Step();
        ++steps;
        const int now = bench.Chasing();
        switches += std::abs(now - chasing);
        chasing = now;
        bombs += static_cast<long>(bench.level.EntityManager().FindEntities<game::Bomb>().size());
        flames += static_cast<long>(bench.level.EntityManager().FindEntities<game::BombFire>().size());
    }
    const long allocations = bench::AllocationCount() - before;
    const auto perStep = [steps](double count) { return count / static_cast<double>(steps); };
    state.counters["bombs"] = perStep(static_cast<double>(bombs));
    state.counters["flames"] = perStep(static_cast<double>(flames));
    state.counters["chase_switches_per_step"] = perStep(static_cast<double>(switches));
    state.counters["deaths_per_step"] = perStep(static_cast<double>(bench.deaths - deathsBefore));
    state.counters["hero_hits_per_step"] =
        perStep(static_cast<double>(heartsBefore - boosters.GetStackableBooster(BoosterType::Heart)));
    state.counters["allocations_per_step"] = perStep(static_cast<double>(allocations));
}
BENCHMARK(BM_LevelStepWithHeroMonstersAndBombs)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

/// A boss level: boss walls keep the galaxy boss in the upper half of a 31 x 13 arena; the lower
/// half holds a row of bombs that is planted again every 3 s and goes off as one chain.
struct BossLevel {
    static constexpr float kStep = kActorStep;
    /// At most this many summoned robots are kept; older ones are taken away, as flames would.
    static constexpr size_t kMaxRobots = 6;

    BossLevel() : view(scene.CreateNode("Level")) {
        // The shipped boss templates, so the boss carries its real contact shapes and animations.
        std::ifstream file(BOOMGRID_SOURCE_DIR "/assets/Prefabs/entities.json");
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const EntityTemplates shipped = EntityTemplates::Parse(text, "Prefabs/entities");
        std::vector<EntityTemplate> all = EntityTemplates::Parse(kActorTemplates, "bench").All();
        for (const char* name : {"Boss", "BossDie"}) {
            all.push_back(*shipped.Find(name));
        }
        auto creator = std::make_shared<DefaultEntityCreator>(EntityTemplates(std::move(all), "bench"), view);
        const game::BossRenderer::SkeletonLoader bosses = [](const std::string& path) {
            return engine::SkeletonData::LoadFile(BOOMGRID_SOURCE_DIR "/assets/" + path + ".json");
        };
        RegisterActors(*creator, audio, nullptr);
        creator->RegisterFactory(EntityClass::Of<game::Boss>(),
                                 game::Boss::Factory(nullptr, bosses, &camera));
        creator->RegisterFactory(EntityClass::Of<game::BossDie>(), game::BossDie::Factory(nullptr, bosses));
        SetUpLevel(level, view, creator,
                   [](DefaultConfigManager::Data& data) { data.bombExplosionTimeOut = 2.0f; });
        level.SetCharacterManager(hero);
        map = std::make_shared<DefaultMapManager>(level);
        level.SetMapManager(map);
        map->SetWidth(31);
        map->SetHeight(13);
        monsters = std::make_shared<game::DefaultMonsterManager>(level);
        monsters->SetBossStrategyFactory(game::BossStrategies::Factory(level));
        level.SetMonsterManager(monsters);
        level.EntityManager().AddActivity(std::make_shared<UpdateActivity>(level.EntityManager()));
        level.EntityManager().AddActivity(std::make_shared<Director>(*this));
        level.SetTriggerEffects(
            std::make_shared<game::BossTriggerEffects>(std::make_shared<game::MonsterTriggerEffects>(audio)));

        auto hard = std::make_shared<DefaultBlockConfig>();
        hard->SetWidth(1);
        hard->SetHeight(1);
        for (int x = 0; x < 31; ++x) {
            for (int y = 0; y < 13; ++y) {
                if (x == 0 || y == 0 || x == 30 || y == 12) {
                    map->AddBlock(x, y, 0, TileType::Forest_HardBlock_1, TileType::Blank, hard);
                    map->SetBossWall(x, y);
                } else if (y == 5) {
                    map->SetBossWall(x, y);
                }
            }
        }
        ParseUtils::CreateEntity<game::Boss>(level, [this](game::Boss& boss) {
            boss.SetConfig(monsters->CreateConfig(game::MonsterSkin::BossGalaxy));
            boss.Model().SetPosition({15.0f, 8.0f});
        });
    }

    /// Meets once the busiest moment the director allows: kMaxRobots + 1 robots on the field at the
    /// same time, then all of them burnt at once, leaving as many death puffs. Summons that die
    /// young can keep a fight below that for many minutes; when it finally comes, the pools of
    /// robots, puffs and robot configurations grow to it, and that growth is a new object made
    /// once, not a cost of a step.
    void MeetTheBusiestMoment() {
        for (size_t i = 0; i <= kMaxRobots; ++i) {
            ParseUtils::CreateEntity<game::Monster>(level, [&](game::Monster& robot) {
                robot.SetConfig(monsters->CreateConfig(game::MonsterSkin::Robot));
                robot.SetPosition({static_cast<float>(3 + 2 * i), 3.0f});
            });
        }
        // A copy: each kill takes the robot off the manager's list.
        std::vector<game::Monster*> robots;
        for (game::Monster* robot : level.EntityManager().FindEntities<game::Monster>()) {
            robots.push_back(robot);
        }
        for (game::Monster* robot : robots) {
            robot->Kill();
        }
        level.ProcessUpdate(kStep);
    }

    /// Plants the chain every 3 s: one bomb first, the rest of the row half a second later, so the
    /// first sets the others off before their own fuses end. Keeps the summoned robots few.
    class Director : public IActivity {
      public:
        explicit Director(BossLevel& owner) : _owner(owner) {}
        void ProcessUpdate(float delta) override {
            _time += delta;
            if (_time >= 3.0f) {
                _time -= 3.0f;
                _owner.map->AddBomb(3, 2, 2, *_owner.hero);
                _rowDue = true;
            }
            if (_rowDue && _time >= 0.5f) {
                _rowDue = false;
                for (int x = 5; x <= 27; x += 2) {
                    _owner.map->AddBomb(x, 2, 2, *_owner.hero);
                }
            }
            const auto robots = _owner.level.EntityManager().FindEntities<game::Monster>();
            if (robots.size() > kMaxRobots) {
                robots[0]->Kill();
            }
        }

      private:
        BossLevel& _owner;
        float _time = 2.9f;
        bool _rowDue = false;
    };

    std::shared_ptr<bench::SilentAudio> audio = std::make_shared<bench::SilentAudio>();
    std::shared_ptr<NullCharacterManager> hero = std::make_shared<NullCharacterManager>();
    engine::CameraController camera;
    engine::Scene scene{"BenchBoss"};
    engine::Node& view;
    DefaultLevelManager level;
    std::shared_ptr<DefaultMapManager> map;
    std::shared_ptr<game::DefaultMonsterManager> monsters;
};

void BM_LevelStepWithBoss(benchmark::State& state) {
    BossLevel bench;
    bench.MeetTheBusiestMoment();
    // A minute of play: several summons, attacks and chains, every pool at its working size.
    for (int i = 0; i < 3000; ++i) {
        bench.level.ProcessUpdate(BossLevel::kStep);
        bench.camera.Update(BossLevel::kStep);
    }
    const long before = bench::AllocationCount();
    long steps = 0;
    for (auto _ : state) {
        bench.level.ProcessUpdate(BossLevel::kStep);
        bench.camera.Update(BossLevel::kStep);
        ++steps;
    }
    const long allocations = bench::AllocationCount() - before;
    auto& entities = bench.level.EntityManager();
    state.counters["entities"] = static_cast<double>(entities.Entities().size());
    state.counters["bosses"] = static_cast<double>(entities.FindEntities<game::Boss>().size());
    state.counters["allocations_per_step"] = static_cast<double>(allocations) / static_cast<double>(steps);
}
BENCHMARK(BM_LevelStepWithBoss)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
