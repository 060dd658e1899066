// The one place a playable level is put together from the level world and the actors: every entity
// class's factory (with its pictures and sounds when there is a view), the contact effects, the
// boss strategies, the hero's and the monsters' managers, all under a render layer of the scene.
// The level screen and the developer runner both build their level here, so the campaign test and
// the benchmarks play the level a player gets.
#pragma once

#include <memory>
#include <vector>

#include "game/actors/bosses/boss_renderer.h"
#include "game/level/config_manager.h"
#include "game/level/level_config.h"
#include "game/level/level_services.h"

namespace engine {
class CameraController;
class Scene;
class SkeletonData;
class TweenRunner;
class ViewContext;
}  // namespace engine

namespace game {

class LevelView;
class ViewportHandler;

class LevelBuilder {
  public:
    struct Settings {
        /// The campaign (or the one level file of a developer run).
        std::vector<std::shared_ptr<ILevelConfig>> Levels;
        std::shared_ptr<IConfigManager> Config;
        LevelServices Services;
        /// The scene's camera controller and the viewport handler it was fitted with (both owned by
        /// the caller); the viewport may be null.
        engine::CameraController* Camera = nullptr;
        const ViewportHandler* Viewport = nullptr;
        /// Null: nothing is drawn (headless runs, tests, benchmarks).
        const engine::ViewContext* View = nullptr;
        engine::TweenRunner* Tweens = nullptr;
        /// Skeletons of the hero, the bomb and the monsters; null: not played.
        std::shared_ptr<const engine::SkeletonData> HeroSkeleton;
        std::shared_ptr<const engine::SkeletonData> BombSkeleton;
        std::shared_ptr<const engine::SkeletonData> MonsterSkeleton;
        /// Always wanted, drawn or not: a boss's attack, hit and summon last as long as their
        /// animations, so without them a headless fight would not be the fight a player meets.
        BossRenderer::SkeletonLoader BossSkeletons;
    };

    /// Makes the render layer and the level view on new nodes of `scene`; no level is loaded yet.
    static LevelView& Build(engine::Scene& scene, const Settings& settings);
};

}  // namespace game
