// A small level for the tests of the level world's core: a scene with a render layer, a level
// manager with real pools, entity manager and schedule, and two entity classes of its own (a Crate
// and a HeavyCrate derived from it) whose update components record what happened to them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/level/config_manager.h"
#include "game/level/entity.h"
#include "game/level/entity_creator.h"
#include "game/level/entity_manager.h"
#include "game/level/level_manager.h"
#include "game/level/null_managers.h"
#include "game/level/parse_utils.h"
#include "game/level/pool_manager.h"
#include "game/level/schedule_manager.h"
#include "game/level/state_manager.h"
#include "game/level/update_component.h"
#include "platform/engine/assets/assets.h"
#include "platform/engine/physics/physics_layers.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/scene/scene.h"

namespace game::coretest {

/// Every begin, end and update of the crates, in order, as "<name> begin" and so on.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Crate : public EntityBase<Crate> {
  public:
    explicit Crate(engine::Node& node) : EntityBase(node) {
        GetNode()
            .AddBehaviour<UpdateComponent>()
            .OnBegin([this] { Journal().push_back(name + " begin"); })
            .OnEnd([this] {
                Journal().push_back(name + " end");
                if (onEnd) {
                    onEnd();
                }
            })
            .OnUpdate([this](float dt) {
                updates.push_back(dt);
                if (onUpdate) {
                    onUpdate(dt);
                }
            });
    }

    std::string name = "crate";
    std::vector<float> updates;
    std::function<void(float)> onUpdate;
    std::function<void()> onEnd;
};

class HeavyCrate : public EntityBase<HeavyCrate, Crate> {
  public:
    using EntityBase::EntityBase;
};

/// Config values of the tests: steps of 0.02 s, rests below 0.005 s carried over.
inline DefaultConfigManager::Data TestConfigData() {
    DefaultConfigManager::Data data;
    data.minTimeStep = 0.005f;
    data.maxTimeStep = 0.02f;
    data.baseMovementSpeed = 3.0f;
    data.bonusMovementSpeed = 0.5f;
    return data;
}

inline engine::PhysicsLayers GameLayers() {
    return engine::PhysicsLayers::LoadFile(BOOMGRID_SOURCE_DIR "/assets/Configs/physics_layers.json");
}

class CoreWorld {
  public:
    CoreWorld() : _view(_scene.CreateNode("Level")) {
        Journal().clear();
        std::vector<EntityTemplate> templates;
        for (const char* name : {"Crate", "HeavyCrate"}) {
            templates.emplace_back(name, JsonReader("test templates", nlohmann::json::object()));
        }
        creator = std::make_shared<DefaultEntityCreator>(EntityTemplates(std::move(templates)), _view);
        creator->Register<Crate>();
        creator->Register<HeavyCrate>();

        level.SetConfigManager(std::make_shared<DefaultConfigManager>(TestConfigData()));
        level.SetScheduleManager(std::make_shared<DefaultScheduleManager>());
        pools = std::make_shared<DefaultPoolManager>(creator);
        level.SetPoolManager(pools);
        entities = std::make_shared<DefaultEntityManager>(level, _view, GameLayers());
        level.SetEntityManager(entities);
        level.SetCharacterManager(hero);
        level.SetStateManager(std::make_shared<DefaultStateManager>(level));
        level.SetMonsterManager(std::make_shared<NullMonsterManager>());
    }

    /// A registered crate (or heavy crate) called `name`.
    template <class T = Crate>
    T& Make(std::string name) {
        return ParseUtils::CreateEntity<T>(level, [&name](T& crate) { crate.name = std::move(name); });
    }

    engine::Node& View() { return _view; }
    engine::Scene& Scene() { return _scene; }

    std::shared_ptr<DefaultEntityCreator> creator;
    DefaultLevelManager level;
    std::shared_ptr<DefaultPoolManager> pools;
    std::shared_ptr<DefaultEntityManager> entities;
    std::shared_ptr<NullCharacterManager> hero = std::make_shared<NullCharacterManager>();

  private:
    engine::Scene _scene{"LevelCoreTest"};
    engine::Node& _view;
};

/// A character manager with a hero of its own that the test controls: stunned or not, where it
/// stands, where it is going and how fast.
class TestHeroManager : public NullCharacterManager {
  public:
    game::Character* Character() const override { return hero; }
    bool IsStunning() const override { return stunned; }
    int32_t GetStats(CharacterStats stats) const override {
        return stats == CharacterStats::Speed ? speedLevel : NullCharacterManager::GetStats(stats);
    }

    game::Character* hero = nullptr;
    bool stunned = false;
    int32_t speedLevel = 1;
};

/// Notes each call in a shared list of steps.
class NotingController : public NullController {
  public:
    explicit NotingController(std::vector<std::string>& notes) : _notes(notes) {}
    void Process(ICharacterManager&, float) override { _notes.push_back("controller"); }

  private:
    std::vector<std::string>& _notes;
};

/// While alive, assets are read from the repository's assets folder (the authored JSON files).
class SourceAssets {
  public:
    SourceAssets() { engine::Assets::SetRoot(BOOMGRID_SOURCE_DIR "/assets"); }
    ~SourceAssets() { engine::Assets::SetRoot({}); }
    SourceAssets(const SourceAssets&) = delete;
    SourceAssets& operator=(const SourceAssets&) = delete;
};

/// An activity that runs a function.
class LambdaActivity : public IActivity {
  public:
    explicit LambdaActivity(std::function<void(float)> run) : _run(std::move(run)) {}
    void ProcessUpdate(float delta) override { _run(delta); }

  private:
    std::function<void(float)> _run;
};

}  // namespace game::coretest
