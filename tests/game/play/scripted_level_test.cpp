// A whole small level played from its start to its door by a scripted player: the game's real level
// view, map reader, actors, contact effects, game tuning and DefaultController, fed by an input
// detector that replays a timeline of moves and bomb presses. Time is simulated in fixed steps.
//
// The map (tests/fixtures/scripted/corridor.tmx, y grows upwards):
//
//   y=4  H H H H H H H H H H
//   y=3  H . H s H H H H H H      s: soft blocks, each drops a Fire booster in this test's tuning
//   y=2  H P . . . . E M M H      P: start, E: soft block hiding the exit, M: mushrooms (bounce)
//   y=1  H H H s H H H H H H
//   y=0  H H H H H H H H H H
//
// The script is safe by construction rather than by luck: the mushrooms are shut in their lane,
// first by the soft block and then by the exit tile, which monsters never enter; every bomb is
// left for a cell off its flames' lines, and the script waits well past each fuse and flame.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/observer_handle.h"
#include "game/actors/blocks/block.h"
#include "game/actors/blocks/booster_block.h"
#include "game/actors/blocks/default_booster_manager.h"
#include "game/actors/blocks/level_exit.h"
#include "game/actors/bombs/bomb.h"
#include "game/actors/bombs/bomb_fire.h"
#include "game/actors/hero/character.h"
#include "game/actors/hero/character_die.h"
#include "game/actors/hero/character_trigger_effects.h"
#include "game/actors/hero/default_character_manager.h"
#include "game/actors/input/input_detector.h"
#include "game/actors/monsters/default_monster_manager.h"
#include "game/actors/monsters/monster.h"
#include "game/actors/monsters/monster_die.h"
#include "game/actors/monsters/monster_trigger_effects.h"
#include "game/level/background_tilemap.h"
#include "game/level/config_manager.h"
#include "game/level/entity_creator.h"
#include "game/level/entity_manager.h"
#include "game/level/entity_template.h"
#include "game/level/level_config.h"
#include "game/level/level_manager.h"
#include "game/level/state_manager.h"
#include "game/level/trigger_entity.h"
#include "game/play/level_view.h"
#include "platform/engine/assets/assets.h"
#include "platform/engine/camera/camera_controller.h"
#include "platform/engine/physics/physics_layers.h"
#include "platform/engine/random/random.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/scene/scene.h"
#include "tests/game/actors/actor_fakes.h"

namespace game {
namespace {

constexpr uint32_t kSeed = 20261223;
// One frame is one full simulation step of the game tuning.
constexpr float kStep = 0.02f;
// Far more than the script needs (about 20 s); a run that gets here has gone wrong.
constexpr float kGiveUpSeconds = 90.0f;

/// The fixture map with a plain level around it: no random monsters, time to spare.
class CorridorLevel : public ILevelConfig {
  public:
    TileMap LoadTileMap() const override {
        return TileMap::Load(BOOMGRID_FIXTURE_DIR "/scripted/corridor.tmx");
    }
    Audio Bgm() const override { return Audio::Forest1; }
    float Duration() const override { return 120.0f; }
    std::vector<MonsterSkin> Monsters() const override { return {}; }
    const std::string& Bg() const override { return _bg; }

  private:
    std::string _bg = "Backgrounds/forest";
};

/// One line of the player's script: walk (or stand) for a time, walk until the hero is somewhere,
/// or press the bomb button once.
struct ScriptStep {
    std::string name;
    engine::Vec2 direction;
    /// A timed step lasts this long; a step with `until` may take at most this long.
    float seconds = 0.0f;
    std::function<bool(engine::Vec2 hero)> until;
    bool plant = false;
};

ScriptStep Walk(std::string name, engine::Vec2 direction, float seconds) {
    return {.name = std::move(name), .direction = direction, .seconds = seconds};
}
ScriptStep WalkUntil(std::string name, engine::Vec2 direction, std::function<bool(engine::Vec2)> until) {
    return {.name = std::move(name), .direction = direction, .seconds = 3.0f, .until = std::move(until)};
}
ScriptStep Wait(std::string name, float seconds) {
    return {.name = std::move(name), .seconds = seconds};
}
ScriptStep Plant(std::string name) {
    return {.name = std::move(name), .plant = true};
}

/// Replays the script, one simulation step per GetDirection (the controller asks once a step).
/// A conditional step that runs out of time is noted and skipped, so a broken script fails with
/// the step's name instead of wandering.
class ScriptedInputDetector : public IInputDetector {
  public:
    ScriptedInputDetector(std::vector<ScriptStep> steps, std::function<engine::Vec2()> hero)
        : _steps(std::move(steps)), _hero(std::move(hero)) {}

    engine::Vec2 GetDirection() override {
        while (_current < _steps.size()) {
            const ScriptStep& step = _steps[_current];
            if (step.plant) {
                _press = true;
                Next();
                return {};
            }
            if (step.until && step.until(_hero())) {
                Next();
                continue;
            }
            if (_elapsed >= step.seconds - kStep * 0.5f) {
                if (step.until) {
                    overrun.push_back(step.name);
                }
                Next();
                continue;
            }
            _elapsed += kStep;
            return step.direction;
        }
        return {};
    }
    bool IsPressed(ButtonControllerType type) override {
        if (type != ButtonControllerType::Bomb || !_press) {
            return false;
        }
        _press = false;
        return true;
    }

    bool Finished() const { return _current >= _steps.size(); }

    /// Steps whose place was not reached in time.
    std::vector<std::string> overrun;

  private:
    void Next() {
        ++_current;
        _elapsed = 0.0f;
    }

    std::vector<ScriptStep> _steps;
    std::function<engine::Vec2()> _hero;
    size_t _current = 0;
    float _elapsed = 0.0f;
    bool _press = false;
};

const engine::Vec2 kLeft{-1.0f, 0.0f};
const engine::Vec2 kRight{1.0f, 0.0f};
const engine::Vec2 kUp{0.0f, 1.0f};
const engine::Vec2 kDown{0.0f, -1.0f};

/// The play-through. Positions are tile centres; "up for 0.6 s" walks into the wall at the end of
/// a nook, which also lines the hero up.
std::vector<ScriptStep> PlayThrough() {
    const auto xAtLeast = [](float x) { return [x](engine::Vec2 p) { return p.x >= x - 0.03f; }; };
    const auto xAtMost = [](float x) { return [x](engine::Vec2 p) { return p.x <= x + 0.03f; }; };
    const auto yAtMost = [](float y) { return [y](engine::Vec2 p) { return p.y <= y + 0.03f; }; };
    const auto yAtLeast = [](float y) { return [y](engine::Vec2 p) { return p.y >= y - 0.03f; }; };
    return {
        // Bomb 1 (reach 1) between the two booster blocks; hide in the nook above the start.
        WalkUntil("to the booster blocks", kRight, xAtLeast(3.0f)),
        Plant("bomb the booster blocks"),
        WalkUntil("back to the start", kLeft, xAtMost(1.0f)),
        Walk("into the start nook", kUp, 0.6f),
        Wait("out the first bomb", 3.0f),
        // Pick up both boosters: reach 3.
        WalkUntil("out of the start nook", kDown, yAtMost(2.0f)),
        WalkUntil("under the upper booster", kRight, xAtLeast(3.0f)),
        Walk("onto the upper booster", kUp, 0.6f),
        Walk("onto the lower booster", kDown, 1.2f),
        WalkUntil("back to the corridor", kUp, yAtLeast(2.0f)),
        // Bomb 2 next to the exit block; hide where the upper booster was.
        WalkUntil("next to the exit block", kRight, xAtLeast(5.0f)),
        Plant("bomb the exit block"),
        WalkUntil("away from the second bomb", kLeft, xAtMost(3.0f)),
        Walk("into the upper nook", kUp, 0.6f),
        Wait("out the second bomb", 3.0f),
        // Bomb 3 on the same cell: its flames pass the exit tile and fill the mushrooms' lane.
        WalkUntil("out of the upper nook", kDown, yAtMost(2.0f)),
        WalkUntil("back next to the exit", kRight, xAtLeast(5.0f)),
        Plant("bomb the mushrooms"),
        WalkUntil("away from the third bomb", kLeft, xAtMost(3.0f)),
        Walk("into the upper nook again", kUp, 0.6f),
        Wait("out the third bomb", 3.0f),
        // The lane is empty, so the door is open: walk in and stand on it.
        WalkUntil("out of the nook for the last time", kDown, yAtMost(2.0f)),
        WalkUntil("into the door", kRight, xAtLeast(6.0f)),
    };
}

/// The level view with the game's actors as the level runner wires them, minus the pictures.
class ScriptedLevel {
  public:
    ScriptedLevel() {
        engine::Assets::SetRoot(BOOMGRID_SOURCE_DIR "/assets");
        engine::SeedSharedRandom(kSeed);
        // The game's tuning, except that every destroyed block drops a booster, always a Fire.
        DefaultConfigManager::Data tuning = DefaultConfigManager::LoadAsset().Fields();
        tuning.boosterDropRate = 100.0f;
        tuning.fireDropRate = 100.0f;
        tuning.bombDropRate = tuning.skateDropRate = tuning.shieldDropRate = 0.0f;
        tuning.heartDropRate = tuning.clockDropRate = tuning.skullDropRate = 0.0f;
        EXPECT_FLOAT_EQ(tuning.maxTimeStep, kStep);

        engine::Node& renderLayer = _scene.CreateNode("RenderLayer");
        auto creator = std::make_shared<DefaultEntityCreator>(EntityTemplates::LoadAsset("Prefabs/entities"),
                                                              renderLayer);
        creator->Register<BackgroundTilemap>();
        creator->RegisterFactory(EntityClass::Of<Character>(), Character::Factory(nullptr, {}, audio));
        creator->RegisterFactory(EntityClass::Of<CharacterDie>(), CharacterDie::Factory(nullptr, {}));
        creator->RegisterFactory(EntityClass::Of<Bomb>(), Bomb::Factory(nullptr, nullptr, audio));
        creator->RegisterFactory(EntityClass::Of<BombFire>(), BombFire::Factory(nullptr));
        creator->RegisterFactory(EntityClass::Of<Block>(), Block::Factory(nullptr, nullptr));
        creator->RegisterFactory(EntityClass::Of<BoosterBlock>(), BoosterBlock::Factory(nullptr, audio));
        creator->RegisterFactory(EntityClass::Of<LevelExit>(), LevelExit::Factory(nullptr));
        creator->RegisterFactory(EntityClass::Of<Monster>(), Monster::Factory(nullptr, {}, nullptr));
        creator->RegisterFactory(EntityClass::Of<MonsterDie>(), MonsterDie::Factory(nullptr, {}));

        LevelView::Settings settings;
        settings.LevelConfigs = {std::make_shared<CorridorLevel>()};
        settings.ConfigManager = std::make_shared<DefaultConfigManager>(tuning);
        settings.EntityCreator = creator;
        settings.RenderLayer = &renderLayer;
        settings.CameraController = &_camera;
        settings.PhysicsLayers =
            engine::PhysicsLayers::LoadFile(engine::Assets::Resolve("Configs/physics_layers", {".json"}));
        settings.Services = LevelServices{.AudioManager = audio};
        settings.TriggerEffects =
            std::make_shared<CharacterTriggerEffects>(std::make_shared<MonsterTriggerEffects>(audio));
        settings.MakeCharacterManager = [this](ILevelManager& level, engine::Node& layer,
                                               const LevelServices&) {
            return std::make_shared<DefaultCharacterManager>(
                level, layer, std::make_shared<DefaultBoosterManager>(level), audio);
        };
        settings.MakeMonsterManager = [](ILevelManager& level) {
            return std::make_shared<DefaultMonsterManager>(level);
        };
        view = &_scene.CreateNode("LevelView").AddBehaviour<LevelView>(std::move(settings));
        view->SetReceivesUpdates(false);
        view->LoadLevel(0);

        ILevelManager& level = view->LevelManager();
        input = std::make_shared<ScriptedInputDetector>(
            PlayThrough(), [&level] { return level.CharacterManager().Position(); });
        view->SetInputDetector(input);
        heartsAtStart = hearts = Boosters().GetStackableBooster(BoosterType::Heart);
        _observers.Bind<StateObserver>(level.StateManager())
            .AddObserver({.Completed = [this](CompleteReason reason) { completed.push_back(reason); },
                          .Failed = [this](FailureReason reason) { failed.push_back(reason); }});
        _observers.Bind<BoosterObserver>(Boosters())
            .AddObserver({
                .OnStackedBoosterChanged =
                    [this](BoosterType type, int32_t value) {
                        if (type == BoosterType::Heart && value < hearts) {
                            ++hits;
                        }
                        if (type == BoosterType::Heart) {
                            hearts = value;
                        }
                    },
            });
    }
    ~ScriptedLevel() {
        _observers.Clear();
        engine::Assets::SetRoot({});
    }
    ScriptedLevel(const ScriptedLevel&) = delete;
    ScriptedLevel& operator=(const ScriptedLevel&) = delete;

    /// Frames of one step until the view reports the level completed or failed, or time runs out.
    void Play() {
        for (float t = 0.0f; t < kGiveUpSeconds && !IsOver(); t += kStep) {
            view->Update(kStep);
            CountBombs();
        }
    }
    bool IsOver() const {
        return view->GetState() == LevelView::State::Completed ||
               view->GetState() == LevelView::State::Failed;
    }
    IEntityManager& Entities() { return view->LevelManager().EntityManager(); }
    IBoosterManager& Boosters() { return view->LevelManager().CharacterManager().BoosterManager(); }
    int SoftBlocks() {
        int count = 0;
        for (Block* block : Entities().FindEntities<Block>()) {
            count += block->IsDestroyable() ? 1 : 0;
        }
        return count;
    }

    std::shared_ptr<::testing::NiceMock<MockAudioManager>> audio =
        std::make_shared<::testing::NiceMock<MockAudioManager>>();
    LevelView* view = nullptr;
    std::shared_ptr<ScriptedInputDetector> input;
    std::vector<CompleteReason> completed;
    std::vector<FailureReason> failed;
    std::vector<engine::Vec2> bombCells;
    int32_t heartsAtStart = 0;
    /// The hero's hearts as last announced, and how many times they went down.
    int32_t hearts = 0;
    int hits = 0;

  private:
    /// A pooled bomb object comes back for later bombs: each new generation is a new bomb.
    void CountBombs() {
        for (Bomb* bomb : Entities().FindEntities<Bomb>()) {
            if (_bombsSeen.insert({bomb, bomb->Generation()}).second) {
                const engine::Vec3 at = bomb->GetNode().LocalPosition();
                bombCells.push_back({at.x, at.y});
            }
        }
    }

    std::set<std::pair<const Bomb*, uint32_t>> _bombsSeen;
    brenvik::ObserverHandle _observers;
    // The level's follow camera lets go of the camera when the scene goes, so the camera is older.
    engine::CameraController _camera;
    engine::Scene _scene{"ScriptedLevelTest"};
};

TEST(ScriptedLevelTest, TheHeroBombsItsWayThroughACorridorAndLeavesByTheOpenedDoor) {
    ScriptedLevel run;
    ASSERT_EQ(run.SoftBlocks(), 3);
    ASSERT_EQ(run.Entities().FindEntities<Monster>().size(), 2u);
    ASSERT_TRUE(run.Entities().FindEntities<LevelExit>().empty()) << "the exit starts hidden";
    const int32_t fireAtStart = run.Boosters().GetStackableBooster(BoosterType::Fire);

    run.Play();

    EXPECT_TRUE(run.input->Finished());
    EXPECT_THAT(run.input->overrun, ::testing::IsEmpty());
    // Three bombs, planted where the script stood.
    ASSERT_EQ(run.bombCells.size(), 3u);
    const std::vector<std::pair<float, float>> expectedCells = {{3.0f, 2.0f}, {5.0f, 2.0f}, {5.0f, 2.0f}};
    for (size_t i = 0; i < expectedCells.size(); ++i) {
        EXPECT_FLOAT_EQ(run.bombCells[i].x, expectedCells[i].first) << "bomb " << i;
        EXPECT_FLOAT_EQ(run.bombCells[i].y, expectedCells[i].second) << "bomb " << i;
    }
    // Every soft block is gone and both dropped boosters were picked up: two more flame lengths.
    EXPECT_EQ(run.SoftBlocks(), 0);
    EXPECT_TRUE(run.Entities().FindEntities<BoosterBlock>().empty());
    EXPECT_EQ(run.Boosters().GetStackableBooster(BoosterType::Fire), fireAtStart + 2);
    // Both mushrooms died in the third bomb's flames, so the door opened.
    EXPECT_TRUE(run.Entities().FindEntities<Monster>().empty());
    const EntityList<LevelExit> exits = run.Entities().FindEntities<LevelExit>();
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_TRUE(exits[0]->IsTriggered());
    // The level was won once, through the door, and the hero is standing in it.
    EXPECT_EQ(run.view->GetState(), LevelView::State::Completed);
    EXPECT_THAT(run.completed, ::testing::ElementsAre(CompleteReason::EnterDoor));
    EXPECT_THAT(run.failed, ::testing::IsEmpty());
    const engine::Vec3 door = exits[0]->GetNode().WorldPosition();
    const engine::Vec2 hero = run.view->LevelManager().CharacterManager().Position();
    EXPECT_NEAR(door.x, 6.0f, 1e-4f);
    EXPECT_NEAR(door.y, 2.0f, 1e-4f);
    EXPECT_LT(std::abs(hero.x - door.x) + std::abs(hero.y - door.y), 0.5f) << hero.x << ", " << hero.y;
    // Never touched by a flame or a monster: the script is right, not lucky.
    EXPECT_EQ(run.hits, 0);
    EXPECT_GT(run.heartsAtStart, 0);
    EXPECT_EQ(run.Boosters().GetStackableBooster(BoosterType::Heart), run.heartsAtStart);
}

}  // namespace
}  // namespace game
