/*
 * Turns a skin into a filled-in configuration and puts the matching actor on the level.
 * CreateConfig looks up the skin's row, takes a configuration, copies the numbers in and attaches
 * the strategy that the row's kind asks for. Wandering skins go through a list of kept
 * configurations, and the shared pointer counts decide which of those are free. Strategies that
 * spawn call back into CreateConfig for each new monster, so the manager has to outlive them.
 */
#include "game/actors/monsters/default_monster_manager.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "game/actors/bosses/boss.h"
#include "game/actors/bosses/boss_bounce_strategy.h"
#include "game/actors/monsters/composite_strategy.h"
#include "game/actors/monsters/monster.h"
#include "game/level/level_manager.h"
#include "game/level/monster_config.h"
#include "game/level/parse_utils.h"

namespace game {

namespace {

// Chooses the strategy in CreateConfig. Bounce is the one kind whose configurations are reused;
// the others get a new configuration on each call.
enum class Kind { Bounce, Chase, ChaseSpawnSnow, ChaseSpawnMushRoom, Boss };

struct SkinRow {
    int32_t Health;
    float Speed;
    bool ThroughSoftBlock;
    bool ThroughBomb;
    bool EatsBombs;
    Kind Behaviour;
};

/// Indexed by skin value.
constexpr std::array<SkinRow, DefaultMonsterManager::kSkinCount> kSkinTable = {{
    {1, 1.0f, false, false, false, Kind::Bounce},             // MushRoom
    {2, 2.0f, false, false, false, Kind::Chase},              // Bee
    {2, 2.0f, false, true, false, Kind::Chase},               // GreenJelly
    {1, 1.5f, true, false, false, Kind::Bounce},              // Coin
    {1, 2.0f, false, false, true, Kind::Chase},               // Pacman
    {1, 2.0f, false, false, false, Kind::Bounce},             // Bat
    {2, 2.0f, false, true, false, Kind::Chase},               // YellowFire
    {3, 2.0f, false, false, false, Kind::Chase},              // Bomb
    {1, 2.0f, true, false, false, Kind::Bounce},              // Snow
    {1, 3.0f, false, false, false, Kind::Bounce},             // BlueFire
    {2, 3.0f, true, false, false, Kind::ChaseSpawnSnow},      // Penguin
    {2, 3.0f, false, false, false, Kind::Bounce},             // Robot
    {1, 3.0f, true, false, false, Kind::ChaseSpawnMushRoom},  // OrangeJelly
    {1, 3.0f, true, true, false, Kind::Chase},                // Squid
    {15, 1.0f, true, true, false, Kind::Boss},                // BossForest
    {45, 4.0f, true, true, false, Kind::Boss},                // BossGalaxy
    {25, 3.0f, true, true, false, Kind::Boss},                // BossFire
    {35, 3.0f, true, true, false, Kind::Boss},                // BossIce
}};

// Seconds between two spawns, passed on as the interval of the spawn strategy.
constexpr float kPenguinSpawnSeconds = 20.0f;
constexpr float kOrangeJellySpawnSeconds = 8.0f;

}  // namespace

DefaultMonsterManager::DefaultMonsterManager(ILevelManager& levelManager) : _levelManager(levelManager) {}

std::shared_ptr<IMonsterConfig> DefaultMonsterManager::CreateConfig(MonsterSkin skin) {
    const auto index = static_cast<int32_t>(skin);
    // An enum can hold a value outside its named ones, so the range is checked before the value
    // indexes the table here and the kept lists in WanderingConfigFor.
    if (index < 0 || index >= static_cast<int32_t>(kSkinTable.size())) {
        throw std::out_of_range("skin");
    }
    const SkinRow& row = kSkinTable[static_cast<std::size_t>(index)];
    // A reused configuration is filled in completely below, as a new one is.
    std::shared_ptr<DefaultMonsterConfig> config =
        row.Behaviour == Kind::Bounce ? WanderingConfigFor(skin) : std::make_shared<DefaultMonsterConfig>();
    // Each of these setters has to run for a reused object too, because its last user may have
    // changed a value.
    config->SetSkin(skin);
    config->SetHealth(row.Health);
    config->SetSpeed(row.Speed);
    config->SetCanMoveThroughSoftBlock(row.ThroughSoftBlock);
    config->SetCanMoveThroughBomb(row.ThroughBomb);
    config->SetCanConsumeBomb(row.EatsBombs);
    // Read by nothing, but it is what the bomb monster is.
    config->SetCanExplode(skin == MonsterSkin::Bomb);
    switch (row.Behaviour) {
        case Kind::Bounce:
            break;  // WanderingConfigFor gave it its strategy

        case Kind::Chase:
            config->SetBehaviorStrategy(CreateChaseStrategy());
            break;
        case Kind::ChaseSpawnSnow:
            config->SetBehaviorStrategy(CreateChaseAndSpawn(MonsterSkin::Snow, kPenguinSpawnSeconds));
            break;
        case Kind::ChaseSpawnMushRoom:
            config->SetBehaviorStrategy(CreateChaseAndSpawn(MonsterSkin::MushRoom, kOrangeJellySpawnSeconds));
            break;
        case Kind::Boss:
            // Until a factory is installed, a boss configuration is returned with its numbers but
            // without a strategy.
            if (_bossStrategyFactory) {
                config->SetBehaviorStrategy(_bossStrategyFactory(*this, skin));
            }
            break;
    }
    return config;
}

Entity* DefaultMonsterManager::CreateMonster(MonsterSkin skin, engine::Vec2 cell) {
    return &PlaceMonster(_levelManager, CreateConfig(skin), cell);
}

Entity& DefaultMonsterManager::PlaceMonster(ILevelManager& levelManager,
                                            std::shared_ptr<IMonsterConfig> config, engine::Vec2 cell) {
    // The skin is read before a callback moves `config` away. `config` must not be null, as it is
    // dereferenced here. Both callbacks set the configuration first and the position second.
    if (MonsterSkinExtensions::IsBoss(config->Skin())) {
        return ParseUtils::CreateEntity<Boss>(levelManager, [&](Boss& boss) {
            boss.SetConfig(std::move(config));
            boss.Model().SetPosition(cell);
        });
    }
    return ParseUtils::CreateEntity<Monster>(levelManager, [&](Monster& monster) {
        monster.SetConfig(std::move(config));
        monster.SetPosition(cell);
    });
}

// Takes the first free entry and adds one only when none is free, so a skin's list grows to the
// largest number of its configurations held at once. With three Bats held there are three entries;
// when one is let go, the next Bat gets that entry. The skin must already be range-checked, since
// it indexes the array directly.
std::shared_ptr<DefaultMonsterConfig> DefaultMonsterManager::WanderingConfigFor(MonsterSkin skin) {
    std::vector<WanderingConfig>& kept = _wanderingConfigs[static_cast<std::size_t>(skin)];
    for (WanderingConfig& entry : kept) {
        // Game logic runs on one thread, so the counts are exact: 1 means only this list holds the
        // configuration, 2 that only it and this list hold the strategy. A strategy someone still
        // holds on its own, or one replaced in the configuration, keeps the entry out of use.
        if (entry.Config.use_count() == 1 && entry.Strategy.use_count() == 2) {
            // The managers are looked up again, so a reused strategy serves the ones the level has
            // now and not those from when it was made.
            entry.Strategy->Restart(_levelManager.MapManager(), _levelManager.RandomManager());
            return entry.Config;
        }
    }
    auto config = std::make_shared<DefaultMonsterConfig>();
    std::shared_ptr<BounceStrategy> strategy = CreateBounceStrategy();
    config->SetBehaviorStrategy(strategy);
    // The strategy pointer is moved, not copied, which leaves exactly two holders: the
    // configuration and this list. A further copy kept here would raise the count to 3 and the
    // entry would never be found free.
    kept.push_back({config, std::move(strategy)});
    return config;
}

std::shared_ptr<BounceStrategy> DefaultMonsterManager::CreateBounceStrategy() {
    return std::make_shared<BounceStrategy>(_levelManager.MapManager(), _levelManager.RandomManager());
}

std::shared_ptr<BossBounceStrategy> DefaultMonsterManager::CreateBossBounceStrategy() {
    return std::make_shared<BossBounceStrategy>(_levelManager.MapManager(), _levelManager.RandomManager());
}

// The chase strategy keeps references to these three managers and also passes two of them to its
// own wandering strategy, so they must exist by now and stay alive as long as it does.
std::shared_ptr<ChaseStrategy> DefaultMonsterManager::CreateChaseStrategy() {
    return std::make_shared<ChaseStrategy>(_levelManager.CharacterManager(), _levelManager.MapManager(),
                                           _levelManager.RandomManager());
}

std::shared_ptr<SpawnStrategy> DefaultMonsterManager::CreateSpawnStrategy(
    float interval, SpawnStrategy::ConfigBuilder configBuilder) {
    return std::make_shared<SpawnStrategy>(_levelManager, interval, std::move(configBuilder));
}

std::shared_ptr<IBehaviorStrategy> DefaultMonsterManager::CreateChaseAndSpawn(MonsterSkin spawned,
                                                                              float interval) {
    std::vector<std::shared_ptr<IBehaviorStrategy>> items;
    // The chase goes first, so the monster has already moved for the step when the spawn strategy
    // runs.
    items.push_back(CreateChaseStrategy());
    // The builder makes a separate configuration at each call. Both skins passed in, Snow and
    // MushRoom, are wandering kinds, so spawned monsters do not spawn others and their
    // configurations come from the kept lists.
    items.push_back(CreateSpawnStrategy(interval, [this, spawned] { return CreateConfig(spawned); }));
    return std::make_shared<CompositeStrategy>(std::move(items));
}

}  // namespace game
