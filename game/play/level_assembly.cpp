/*
 * Builds one level's object graph from the given inputs and returns it with its services, camera
 * and controller. Required inputs are checked first, then the level manager is filled step by
 * step, since later managers and factories receive it and may look up what was set before them.
 * Optional factories replace the defaults, which for the controller, the hero and the monsters are
 * null objects.
 */
#include "game/play/level_assembly.h"

#include <stdexcept>

#include "framework/core/service_locator.h"
#include "game/actors/hero/character_activity.h"
#include "game/level/config_manager.h"
#include "game/level/entity_creator.h"
#include "game/level/entity_manager.h"
#include "game/level/null_managers.h"
#include "game/level/pool_manager.h"
#include "game/level/random_manager.h"
#include "game/level/schedule_manager.h"
#include "game/level/state_manager.h"
#include "game/level/update_activity.h"
#include "game/play/default_map_manager.h"
#include "game/services/bomb_skin_manager.h"
#include "game/services/hero_skin_manager.h"
#include "game/services/level_service.h"
#include "game/services/shop_booster_manager.h"

namespace game {

LevelAssembly::Level LevelAssembly::Assemble(Inputs inputs) {
    // All required inputs are tested before anything is built, so a missing one throws with its
    // name and leaves no half-made level. The code below dereferences them without further tests.
    if (!inputs.ConfigManager) {
        throw std::invalid_argument("ConfigManager");
    }
    if (!inputs.EntityCreator) {
        throw std::invalid_argument("EntityCreator");
    }
    if (inputs.RenderLayer == nullptr) {
        throw std::invalid_argument("RenderLayer");
    }
    if (inputs.CameraController == nullptr) {
        throw std::invalid_argument("CameraController");
    }
    if (!inputs.PhysicsLayers) {
        throw std::invalid_argument("PhysicsLayers");
    }

    // 1. Services, camera and controller.
    Level level;
    // Services given by the caller win; the locator is asked only when there are none.
    level.Services = inputs.Services ? *inputs.Services : LevelServices::Resolve();
    level.Viewport = inputs.Viewport;
    level.Camera = std::make_shared<FollowCamera>(*inputs.CameraController);
    level.Controller = inputs.MakeController ? inputs.MakeController(level.Services, *inputs.ConfigManager)
                                             : std::make_shared<NullController>();

    // 2. The level manager and the managers everything else builds on.
    auto levelManager = std::make_shared<DefaultLevelManager>();
    level.LevelManager = levelManager;
    levelManager->SetConfigManager(inputs.ConfigManager);
    levelManager->SetRandomManager(std::make_shared<DefaultRandomManager>());
    levelManager->SetScheduleManager(std::make_shared<DefaultScheduleManager>());
    levelManager->SetPoolManager(std::make_shared<DefaultPoolManager>(inputs.EntityCreator));
    // The layers are moved out of the inputs, so they must not be read again after this call.
    levelManager->SetEntityManager(std::make_shared<DefaultEntityManager>(*levelManager, *inputs.RenderLayer,
                                                                          std::move(*inputs.PhysicsLayers)));

    // 3. Every step moves the hero before any entity's update callbacks run.
    IEntityManager& entityManager = levelManager->EntityManager();
    // The order of these two calls matters: the activity added first is the one meant to run first
    // in a step. It shares the controller and camera with the returned level, so both must exist
    // by now.
    entityManager.AddActivity(
        std::make_shared<CharacterActivity>(*levelManager, level.Controller, level.Camera));
    entityManager.AddActivity(std::make_shared<UpdateActivity>(entityManager));

    // 4. The managers of the hero, the map, the end state and the monsters.
    levelManager->SetCharacterManager(
        inputs.MakeCharacterManager
            ? inputs.MakeCharacterManager(*levelManager, *inputs.RenderLayer, level.Services)
            : std::make_shared<NullCharacterManager>());
    // The hero's factory has already run, so a map factory can find the character manager on the
    // level manager, but the hero's factory ran before this map manager was set.
    levelManager->SetMapManager(inputs.MakeMapManager ? inputs.MakeMapManager(*levelManager)
                                                      : std::make_shared<DefaultMapManager>(*levelManager));
    levelManager->SetStateManager(std::make_shared<DefaultStateManager>(*levelManager));
    // Comes after the map and state managers, so a monster factory can reach both through the
    // level manager.
    levelManager->SetMonsterManager(inputs.MakeMonsterManager ? inputs.MakeMonsterManager(*levelManager)
                                                              : std::make_shared<NullMonsterManager>());
    levelManager->SetTriggerEffects(std::move(inputs.TriggerEffects));
    return level;
}

}  // namespace game
