// Builds the managers of one level in their fixed order, so that every manager made later may use
// the earlier ones from its constructor:
//   1. the services the level uses (audio, level, shop boosters, hero and bomb skins) from the
//      service registry; the viewport handler the main camera was fitted with; the follow camera on
//      the scene's camera controller; the hero's controller;
//   2. the level manager with, in this order, the configuration, a random manager, a schedule
//      manager, a pool manager over the entity creator and an entity manager over the render layer;
//   3. the stages of every simulation step: the hero's CharacterActivity, then the UpdateActivity;
//   4. the character manager, the map manager, the state manager and the monster manager.
// The actors plug their own controller, character manager and monster manager in through the
// factories; left empty, inert stand-ins take their place.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "framework/core/audio_manager.h"
#include "game/level/follow_camera.h"
#include "game/level/level_manager.h"
#include "game/level/level_services.h"
#include "platform/engine/camera/camera_controller.h"
#include "platform/engine/physics/physics_layers.h"
#include "platform/engine/scene/node.h"

namespace game {

class IBombSkinManager;
class ICharacterManager;
class IConfigManager;
class IController;
class IEntityCreator;
class IHeroSkinManager;
class ILevelService;
class IMapManager;
class IMonsterManager;
class IShopBoosterManager;
class ITriggerEffects;
class ViewportHandler;

class LevelAssembly {
  public:
    /// Makes the hero's controller from the services and the configuration.
    using ControllerFactory =
        std::function<std::shared_ptr<IController>(const LevelServices& services, IConfigManager& config)>;
    /// Makes the character manager over the level and its render layer (the level view dresses
    /// the hero in the chosen skins each time it builds a level).
    using CharacterManagerFactory = game::CharacterManagerFactory;
    using MapManagerFactory = std::function<std::shared_ptr<IMapManager>(ILevelManager& levelManager)>;
    using MonsterManagerFactory =
        std::function<std::shared_ptr<IMonsterManager>(ILevelManager& levelManager)>;

    struct Inputs {
        /// The authored game configuration.
        std::shared_ptr<IConfigManager> ConfigManager;
        /// The authored entity templates with the actors' factories registered.
        std::shared_ptr<IEntityCreator> EntityCreator;
        /// The node every entity of the level is placed under.
        engine::Node* RenderLayer = nullptr;
        /// The scene's camera controller.
        engine::CameraController* CameraController = nullptr;
        /// The viewport handler of the main camera: it has set the controller's half-height, which
        /// the follow camera's boundary is worked out from. Null: the controller keeps the
        /// half-height it was given.
        const ViewportHandler* Viewport = nullptr;
        /// The collision layers of the level's physics world.
        std::optional<engine::PhysicsLayers> PhysicsLayers;
        /// The services; when left unset they are resolved from the registry.
        std::optional<LevelServices> Services;
        /// Empty: inert stand-ins (the map manager: DefaultMapManager).
        ControllerFactory MakeController;
        CharacterManagerFactory MakeCharacterManager;
        MapManagerFactory MakeMapManager;
        MonsterManagerFactory MakeMonsterManager;
        /// What contacts between the actors do; null: nothing.
        std::shared_ptr<ITriggerEffects> TriggerEffects;
    };

    struct Level {
        LevelServices Services;
        /// The one of the inputs (owned by the caller), or null.
        const ViewportHandler* Viewport = nullptr;
        std::shared_ptr<FollowCamera> Camera;
        std::shared_ptr<IController> Controller;
        std::shared_ptr<DefaultLevelManager> LevelManager;
    };

    /// Builds a level from `inputs`. std::invalid_argument naming the missing input
    /// ("ConfigManager", "EntityCreator", "RenderLayer", "CameraController", "PhysicsLayers").
    static Level Assemble(Inputs inputs);
};

}  // namespace game
