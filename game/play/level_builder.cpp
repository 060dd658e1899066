/*
 * Wires a playable level together inside a scene without loading one. Build registers the
 * factories of the entity classes with one entity creator, then hands that creator, the caller's
 * services and the contact effects to a LevelView through its settings. The character and monster
 * managers are passed as factories, because they need a level manager that does not exist yet. The
 * lambdas outlive Build, so they capture copies of pointers and nothing of the settings object
 * itself.
 */
#include "game/play/level_builder.h"

#include "game/actors/blocks/block.h"
#include "game/actors/blocks/booster_block.h"
#include "game/actors/blocks/default_booster_manager.h"
#include "game/actors/blocks/level_exit.h"
#include "game/actors/bombs/bomb.h"
#include "game/actors/bombs/bomb_fire.h"
#include "game/actors/bosses/boss.h"
#include "game/actors/bosses/boss_die.h"
#include "game/actors/bosses/boss_strategies.h"
#include "game/actors/bosses/boss_trigger_effects.h"
#include "game/actors/hero/character.h"
#include "game/actors/hero/character_die.h"
#include "game/actors/hero/character_renderer.h"
#include "game/actors/hero/character_trigger_effects.h"
#include "game/actors/hero/default_character_manager.h"
#include "game/actors/monsters/default_monster_manager.h"
#include "game/actors/monsters/monster.h"
#include "game/actors/monsters/monster_die.h"
#include "game/actors/monsters/monster_renderer.h"
#include "game/actors/monsters/monster_trigger_effects.h"
#include "game/level/background_tilemap.h"
#include "game/level/entity_creator.h"
#include "game/level/entity_template.h"
#include "game/level/trigger_entity.h"
#include "game/play/level_view.h"
#include "platform/engine/assets/assets.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/view/tile_layer_renderer.h"

namespace game {

LevelView& LevelBuilder::Build(engine::Scene& scene, const Settings& settings) {
    // The same node goes to the entity creator here and to the level settings further down, so
    // created entities and the level work on one layer.
    engine::Node& renderLayer = scene.CreateNode("RenderLayer");
    // The entity factories keep this raw pointer, so the view context must outlive the level. Null
    // is passed on to them as the sign that there is nothing to draw.
    const engine::ViewContext* view = settings.View;
    std::shared_ptr<brenvik::IAudioManager> audio = settings.Services.AudioManager;

    // Every entity class of a level, with its pictures when there is a view.
    auto creator =
        std::make_shared<DefaultEntityCreator>(EntityTemplates::LoadAsset("Prefabs/entities"), renderLayer);
    // Without a skeleton the list is empty, but the factories are registered all the same, so a
    // headless level knows the same entity classes. The list is built once and serves both the
    // living and the dying hero.
    std::vector<CharacterLook> heroLooks = settings.HeroSkeleton
                                               ? CharacterRenderer::LooksFromSkeleton(settings.HeroSkeleton)
                                               : std::vector<CharacterLook>{};
    std::vector<MonsterRendererSkin> monsterLooks =
        settings.MonsterSkeleton ? MonsterRenderer::LooksFromSkeleton(settings.MonsterSkeleton)
                                 : std::vector<MonsterRendererSkin>{};
    creator->RegisterFactory(
        EntityClass::Of<BackgroundTilemap>(),
        [view](engine::Node& made, const EntityTemplate& entityTemplate) -> Entity& {
            // The behaviour is added before the renderer, because the renderer is given the tile
            // map that this behaviour holds.
            auto& background = made.AddBehaviour<BackgroundTilemap>();
            // Behind everything that stands on the floor (larger z is drawn first).
            const JsonReader& data = entityTemplate.Data();
            // A template without a depth entry lands at z 10; one with depth 4 lands at z 4 and is
            // drawn after it.
            made.SetLocalPosition(0.0f, 0.0f, data.Has("depth") ? data.Float("depth") : 10.0f);
            if (view != nullptr) {
                made.AddBehaviour<engine::TileLayerRenderer>(*view, background.TileMap(), "Tiles/{id}");
            }
            return background;
        });
    creator->RegisterFactory(EntityClass::Of<Character>(), Character::Factory(view, heroLooks, audio));
    creator->RegisterFactory(EntityClass::Of<CharacterDie>(), CharacterDie::Factory(view, heroLooks));
    creator->RegisterFactory(EntityClass::Of<Bomb>(), Bomb::Factory(view, settings.BombSkeleton, audio));
    creator->RegisterFactory(EntityClass::Of<BombFire>(), BombFire::Factory(view));
    creator->RegisterFactory(EntityClass::Of<Block>(), Block::Factory(view, settings.Tweens));
    creator->RegisterFactory(EntityClass::Of<BoosterBlock>(), BoosterBlock::Factory(view, audio));
    creator->RegisterFactory(EntityClass::Of<LevelExit>(), LevelExit::Factory(view));
    creator->RegisterFactory(EntityClass::Of<Monster>(),
                             Monster::Factory(view, monsterLooks, settings.Tweens));
    creator->RegisterFactory(EntityClass::Of<MonsterDie>(), MonsterDie::Factory(view, monsterLooks));
    creator->RegisterFactory(EntityClass::Of<Boss>(),
                             Boss::Factory(view, settings.BossSkeletons, settings.Camera));
    creator->RegisterFactory(EntityClass::Of<BossDie>(), BossDie::Factory(view, settings.BossSkeletons));

    LevelView::Settings levelSettings;
    levelSettings.LevelConfigs = settings.Levels;
    levelSettings.ConfigManager = settings.Config;
    levelSettings.EntityCreator = creator;
    levelSettings.RenderLayer = &renderLayer;
    levelSettings.CameraController = settings.Camera;
    levelSettings.Viewport = settings.Viewport;
    // LevelAssembly rejects a level without physics layers, so they are read from the
    // configuration before the view is made.
    levelSettings.PhysicsLayers =
        engine::PhysicsLayers::LoadFile(engine::Assets::Resolve("Configs/physics_layers", {".json"}));
    levelSettings.Services = settings.Services;
    // The effects are nested: the boss effects wrap the hero's, and those wrap the monsters', so
    // the innermost has to be made first.
    levelSettings.TriggerEffects = std::make_shared<BossTriggerEffects>(
        std::make_shared<CharacterTriggerEffects>(std::make_shared<MonsterTriggerEffects>(audio)));
    // Called with a finished level manager and its layer. Each call makes a new booster manager
    // along with the character manager, so no booster state is carried over from one made earlier.
    levelSettings.MakeCharacterManager = [audio](ILevelManager& level, engine::Node& layer,
                                                 const LevelServices&) {
        return std::make_shared<DefaultCharacterManager>(
            level, layer, std::make_shared<DefaultBoosterManager>(level), audio);
    };
    // The boss strategies are set before the manager is handed back, so its receiver gets one that
    // already has them.
    levelSettings.MakeMonsterManager = [](ILevelManager& level) {
        auto monsters = std::make_shared<DefaultMonsterManager>(level);
        monsters->SetBossStrategyFactory(BossStrategies::Factory(level));
        return monsters;
    };
    return scene.CreateNode("LevelView").AddBehaviour<LevelView>(std::move(levelSettings));
}

}  // namespace game
