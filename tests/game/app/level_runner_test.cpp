#include "game/app/level_runner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "framework/core/audio_manager.h"
#include "game/actors/autoplay/autoplay_input_detector.h"
#include "game/actors/blocks/level_exit.h"
#include "game/actors/monsters/monster.h"
#include "game/app/command_line.h"
#include "game/app/level_runner_hud.h"
#include "game/level/character_manager.h"
#include "game/level/config_manager.h"
#include "game/level/entity_manager.h"
#include "game/level/level_manager.h"
#include "game/services/play_analytics.h"
#include "platform/engine/assets/assets.h"
#include "platform/engine/camera/camera_controller.h"
#include "platform/engine/input/input_state.h"
#include "platform/engine/random/random.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/sprites/sprite_library.h"
#include "platform/engine/view/view_context.h"
#include "tests/framework/analytics/recording_analytics.h"
#include "tests/support/quiet_audio.h"

namespace game {
namespace {

const std::string kFixtures = BOOMGRID_FIXTURE_DIR "/levelplay/";

/// The bot plays one fixture level headless, in frames of 1/60 s, until it ends or the time is up.
class BotRun {
  public:
    /// `keys`, when given, is where the runner reads R and Esc; `quit` is what Esc calls.
    /// `view`, when given, is what the runner draws with (and makes its head-up display for).
    /// `analytics`, when given, hears what the level screen would tell analytics.
    BotRun(const std::string& levelFile, uint32_t seed, const engine::InputState* keys = nullptr,
           std::function<void()> quit = {}, const engine::ViewContext* view = nullptr,
           std::shared_ptr<brenvik::IAnalyticsManager> analytics = nullptr) {
        engine::Assets::SetRoot(BOOMGRID_SOURCE_DIR "/assets");
        engine::SeedSharedRandom(seed);
        CommandLineOptions options;
        options.levelConfig = kFixtures + levelFile;
        LevelRunner::Settings settings;
        settings.Builder.Levels = LevelRunner::LoadLevels(options);
        settings.Seed = seed;
        settings.Builder.Config = std::make_shared<DefaultConfigManager>(DefaultConfigManager::LoadAsset());
        settings.Builder.Services.AudioManager = std::make_shared<testing_support::QuietAudio>();
        _camera.SetOrthographicHalfHeight(5.625f);
        _camera.SetAspect(16.0f / 9.0f);
        settings.Builder.Camera = &_camera;
        settings.Autoplay = true;
        settings.Keys = keys;
        settings.Quit = std::move(quit);
        settings.Builder.View = view;
        settings.Analytics = std::move(analytics);
        runner = &_scene.CreateNode("Runner").AddBehaviour<LevelRunner>(std::move(settings));
    }
    ~BotRun() { engine::Assets::SetRoot({}); }

    const RunReport& Play(double maxSeconds) {
        while (!runner->IsOver() && runner->Report().simulatedSeconds < maxSeconds) {
            runner->Update(1.0f / 60.0f);
        }
        return runner->Report();
    }

    /// One frame of the scene, its behaviours in their own order.
    void UpdateScene(float dt) { _scene.Update(dt); }
    engine::Scene& Scene() { return _scene; }
    const engine::CameraController& Camera() const { return _camera; }

    LevelRunner* runner = nullptr;

  private:
    // The level's follow camera lets go of the camera when the scene goes, so the camera is older.
    engine::CameraController _camera;
    engine::Scene _scene{"LevelRunnerTest"};
};

TEST(LevelRunnerTest, TheBotClearsASmallLevelAndTheReportSaysHow) {
    BotRun run("arena.json", 7);
    const RunReport& report = run.Play(120.0);
    EXPECT_EQ(report.result, "completed");
    EXPECT_EQ(report.reason, std::optional<std::string>("EnterDoor"));
    EXPECT_EQ(report.monstersKilled, 1);
    EXPECT_GE(report.bombsPlanted, 1);
    EXPECT_GE(report.blocksDestroyed, 1);
    EXPECT_EQ(report.hitsTaken, 0);
    EXPECT_GT(report.steps, 0u);
    EXPECT_EQ(report.ToJson()["level"], 0);
    EXPECT_EQ(report.ToJson()["seed"], 7);

    // The report is what happened: no monster is left, the door is open and the hero is in it.
    ILevelManager& level = run.runner->View().LevelManager();
    EXPECT_TRUE(level.EntityManager().FindEntities<Monster>().empty());
    const EntityList<LevelExit> exits = level.EntityManager().FindEntities<LevelExit>();
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_TRUE(exits[0]->IsTriggered());
    const engine::Vec3 door = exits[0]->GetNode().WorldPosition();
    const engine::Vec2 hero = level.CharacterManager().Position();
    EXPECT_LT(std::abs(hero.x - door.x) + std::abs(hero.y - door.y), 1.0f) << hero.x << ", " << hero.y;
}

TEST(LevelRunnerTest, ALevelTheBotCannotFinishInTimeIsReportedAsFailed) {
    BotRun run("arena_short.json", 7);
    const RunReport& report = run.Play(60.0);
    EXPECT_EQ(report.result, "failed");
    EXPECT_EQ(report.reason, std::optional<std::string>("TimeOut"));
    // Really out of time, and not a death reported as a time-out.
    EXPECT_LE(run.runner->View().RemainingTime(), 0.0f);
    EXPECT_EQ(report.hitsTaken, 0);

    // Stopped before anything ended, the run is unfinished and names no reason.
    BotRun cut("arena.json", 7);
    const RunReport& early = cut.Play(1.0);
    EXPECT_EQ(early.result, "unfinished");
    EXPECT_EQ(early.ToJson()["reason"], nullptr);
}

TEST(LevelRunnerTest, RPlaysTheEndedLevelAgainFromTheStartAndEscQuits) {
    engine::InputState keys;
    int quits = 0;
    BotRun run("arena_short.json", 7, &keys, [&quits] { ++quits; });
    ASSERT_EQ(run.Play(60.0).result, "failed");

    keys.InjectKeyDown(SDL_SCANCODE_R);
    keys.BeginFrame();
    run.runner->Update(1.0f / 60.0f);
    EXPECT_EQ(run.runner->Report().result, "unfinished");
    EXPECT_EQ(run.runner->Report().frames, 1u);
    EXPECT_FALSE(run.runner->IsOver());
    EXPECT_GT(run.runner->View().RemainingTime(), 3.9f) << "the clock starts over";

    keys.InjectKeyUp(SDL_SCANCODE_R);
    keys.InjectKeyDown(SDL_SCANCODE_ESCAPE);
    keys.BeginFrame();
    run.runner->Update(1.0f / 60.0f);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(run.runner->Report().frames, 1u) << "a quitting frame plays nothing";
}

TEST(LevelRunnerTest, AnalyticsHearTheScreenThePlaysStartAndItsWinOrLoss) {
    using ::testing::ElementsAre;
    auto analytics = std::make_shared<brenvik::testing::RecordingAnalytics>();
    {
        BotRun run("arena.json", 7, nullptr, {}, nullptr, analytics);
        const RunReport& report = run.Play(120.0);
        ASSERT_EQ(report.result, "completed");
        // Every frame since the start counts, the level's closing cooldown too.
        double played = 0.0;
        for (uint64_t frame = 0; frame < report.frames; ++frame) {
            played += 1.0f / 60.0f;
        }
        EXPECT_GT(played, report.simulatedSeconds - 1e-6);
        const std::string duration = std::to_string(PlayAnalytics::DurationMilliseconds(played));
        EXPECT_THAT(analytics->lines,
                    ElementsAre("current_screen = level_scene", "[track_play] [level=0] [result=start]",
                                "[conversion_play_start_0]",
                                "[track_play] [result=complete] [level=0] [duration=" + duration + "]",
                                "[conversion_play_complete_0]"));
        analytics->lines.clear();
    }
    EXPECT_THAT(analytics->lines, ElementsAre("current_screen = null")) << "the screen went with its scene";

    analytics->lines.clear();
    engine::InputState keys;
    BotRun lost("arena_short.json", 7, &keys, {}, nullptr, analytics);
    ASSERT_EQ(lost.Play(60.0).result, "failed");
    // A loss is only its named event; playing again is a new start.
    keys.InjectKeyDown(SDL_SCANCODE_R);
    keys.BeginFrame();
    lost.runner->Update(1.0f / 60.0f);
    EXPECT_THAT(analytics->lines,
                ElementsAre("current_screen = level_scene", "[track_play] [level=0] [result=start]",
                            "[conversion_play_start_0]", "[conversion_play_fail_0]",
                            "[track_play] [level=0] [result=start]", "[conversion_play_start_0]"));
}

TEST(LevelRunnerTest, TheFirstFrameShowsItsOwnClockWithTheCameraOnTheHero) {
    engine::SpriteLibrary sprites;
    const engine::WorldCamera screen;
    const engine::ViewContext view(sprites, screen);
    BotRun run("arena.json", 7, nullptr, {}, &view);
    const float duration = run.runner->View().RemainingTime();
    run.UpdateScene(1.0f / 60.0f);

    // The head-up display is made inside the runner, so the scene updates it first; it must still
    // show the time left after this frame, not the full time of the frame before.
    const LevelRunnerHud* hud = run.Scene().FindFirst<LevelRunnerHud>();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->Clock(), LevelRunnerHud::ClockText(run.runner->View().RemainingTime()));
    EXPECT_NE(hud->Clock(), LevelRunnerHud::ClockText(duration));

    // The camera is on the hero already, not still on its way there.
    engine::CameraController fitted = run.Camera();
    fitted.CenterOnTargets();
    EXPECT_EQ(fitted.TargetCount(), 1u);
    EXPECT_EQ(run.Camera().Position().x, fitted.Position().x);
    EXPECT_EQ(run.Camera().Position().y, fitted.Position().y);
}

TEST(LevelRunnerTest, TheSameSeedPlaysTheSameGame) {
    const auto play = [](uint32_t seed) {
        BotRun run("arena.json", seed);
        return run.Play(120.0).ToJson().dump();
    };
    EXPECT_EQ(play(3), play(3));
}

/// Passes the bot's answers on and keeps each move with where the hero stood.
class SteeringRecorder : public IInputDetector {
  public:
    SteeringRecorder(std::shared_ptr<IInputDetector> bot, ICharacterManager& hero)
        : _bot(std::move(bot)), _hero(hero) {}
    engine::Vec2 GetDirection() override {
        const engine::Vec2 direction = _bot->GetDirection();
        moves.push_back({direction, _hero.Position()});
        return direction;
    }
    bool IsPressed(ButtonControllerType type) override { return _bot->IsPressed(type); }

    struct Move {
        engine::Vec2 direction;
        engine::Vec2 at;
    };
    std::vector<Move> moves;

  private:
    std::shared_ptr<IInputDetector> _bot;
    ICharacterManager& _hero;
};

TEST(LevelRunnerTest, TheBotSteersAlongOneAxisAndLinesUpBeforeItTurns) {
    BotRun run("arena.json", 5);
    ILevelManager& level = run.runner->View().LevelManager();
    auto recorder =
        std::make_shared<SteeringRecorder>(run.runner->View().InputDetector(), level.CharacterManager());
    run.runner->View().SetInputDetector(recorder);
    run.Play(40.0);
    ASSERT_GT(recorder->moves.size(), 100u);
    // A step of the hero at its fastest is well under this.
    const float slack = AutoplayInputDetector::kAlignDistance + 0.1f;
    for (const SteeringRecorder::Move& move : recorder->moves) {
        const engine::Vec2 d = move.direction;
        const bool still = d.x == 0.0f && d.y == 0.0f;
        const bool horizontal = (d.x == 1.0f || d.x == -1.0f) && d.y == 0.0f;
        const bool vertical = (d.y == 1.0f || d.y == -1.0f) && d.x == 0.0f;
        ASSERT_TRUE(still || horizontal || vertical) << d.x << ", " << d.y;
        // Walking along a row means standing on it, give or take the last lining-up step.
        if (horizontal) {
            EXPECT_LE(std::abs(move.at.y - std::round(move.at.y)), slack) << move.at.x << ", " << move.at.y;
        }
        if (vertical) {
            EXPECT_LE(std::abs(move.at.x - std::round(move.at.x)), slack) << move.at.x << ", " << move.at.y;
        }
    }
}

TEST(LevelRunnerTest, TheClockShowsMinutesAndTwoDigitSeconds) {
    EXPECT_EQ(LevelRunnerHud::ClockText(150.0f), "2:30");
    EXPECT_EQ(LevelRunnerHud::ClockText(69.9f), "1:09");
    EXPECT_EQ(LevelRunnerHud::ClockText(5.0f), "0:05");
    EXPECT_EQ(LevelRunnerHud::ClockText(0.0f), "0:00");
}

TEST(LevelRunnerTest, ABadLevelFileIsReportedByName) {
    engine::Assets::SetRoot(BOOMGRID_SOURCE_DIR "/assets");
    for (const std::string file : {"broken.json", "missing.json"}) {
        CommandLineOptions options;
        options.levelConfig = kFixtures + file;
        try {
            LevelRunner::LoadLevels(options);
            ADD_FAILURE() << file << " loaded";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(file), std::string::npos) << error.what();
        }
    }
    engine::Assets::SetRoot({});
}

}  // namespace
}  // namespace game
