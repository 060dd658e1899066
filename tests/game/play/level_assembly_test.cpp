/*
 * Checks that a level is put together from its inputs in working order. The assembly takes ready
 * objects, such as the config manager and entity creator, and factories that it calls for the
 * controller and the character manager. One step of the finished level is then run to see the
 * controller act before the entities. Missing pieces must be reported by name, both by the
 * assembly and by a level manager that is asked too early.
 */
#include "game/play/level_assembly.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/actors/hero/character.h"
#include "game/level/viewport_handler.h"
#include "game/play/default_map_manager.h"
#include "tests/game/level/level_core_world.h"

namespace game::coretest {
namespace {

using ::testing::ElementsAre;

TEST(LevelAssemblyTest, EveryStepMovesTheHeroBeforeAnyEntityUpdates) {
    engine::Scene scene("AssemblyTest");
    engine::Node& layer = scene.CreateNode("RenderLayer");
    engine::CameraController cameraController;
    // Declared before the level because the controller and the crate's callback both write to it
    // by reference, which makes the order of their calls visible.
    std::vector<std::string> notes;
    auto heroManager = std::make_shared<TestHeroManager>();
    heroManager->hero = &scene.CreateNode().AddBehaviour<Character>();

    std::vector<EntityTemplate> templates;
    templates.emplace_back("Crate", JsonReader("test", nlohmann::json::object()));
    auto creator = std::make_shared<DefaultEntityCreator>(EntityTemplates(std::move(templates)), layer);
    creator->Register<Crate>();

    LevelAssembly::Inputs inputs;
    inputs.ConfigManager = std::make_shared<DefaultConfigManager>(TestConfigData());
    inputs.EntityCreator = creator;
    inputs.RenderLayer = &layer;
    inputs.CameraController = &cameraController;
    const ViewportHandler viewport(cameraController, 20.0f, ViewportHandler::Constraint::Landscape);
    inputs.Viewport = &viewport;
    inputs.PhysicsLayers = GameLayers();
    inputs.Services = LevelServices{};
    inputs.MakeController = [&notes](const LevelServices&, IConfigManager&) {
        return std::make_shared<NotingController>(notes);
    };
    // The factory hands back the manager made above, whose hero is already set when the assembly
    // asks for it.
    inputs.MakeCharacterManager = [heroManager](ILevelManager&, engine::Node&, const LevelServices&) {
        return heroManager;
    };
    const LevelAssembly::Level assembled = LevelAssembly::Assemble(std::move(inputs));
    DefaultLevelManager& level = *assembled.LevelManager;
    // The same address comes back, not a copy, so the viewport has to outlive the level.
    EXPECT_EQ(assembled.Viewport, &viewport);

    ParseUtils::CreateEntity<Crate>(level).onUpdate = [&notes](float) { notes.push_back("update"); };
    level.ProcessUpdate(0.02f);
    EXPECT_THAT(notes, ElementsAre("controller", "update"));
    // The inert stand-ins and the real map manager are in place.
    EXPECT_NE(dynamic_cast<DefaultMapManager*>(&level.MapManager()), nullptr);
    EXPECT_NO_THROW(level.MonsterManager().CreateConfig(MonsterSkin::Bee));
    EXPECT_THROW(level.MonsterManager().CreateConfig(static_cast<MonsterSkin>(18)), std::out_of_range);
}

TEST(LevelAssemblyTest, NamesAMissingInput) {
    LevelAssembly::Inputs inputs;
    inputs.ConfigManager = std::make_shared<DefaultConfigManager>(TestConfigData());
    try {
        // The render layer, camera and factories are unset too, yet the error names EntityCreator
        // alone.
        LevelAssembly::Assemble(std::move(inputs));
        FAIL() << "assembled without an entity creator";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "EntityCreator");
    }
}

TEST(DefaultLevelManagerTest, NamesAManagerAskedForBeforeItIsSet) {
    DefaultLevelManager level;
    try {
        // The getter returns a reference and so has no null to give back; an unset manager has to
        // be an exception.
        level.MapManager();
        FAIL() << "handed out a map manager that was never set";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "The level has no map manager yet");
    }
}

}  // namespace
}  // namespace game::coretest
