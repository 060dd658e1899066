/*
 * Builds a boss's behaviour by stacking independent strategies in one composite. Create adds the
 * bounce first, then a summon for the kinds SummonedBy maps, then the attack; Factory wraps Create
 * with the level manager already bound.
 */
#include "game/actors/bosses/boss_strategies.h"

#include <vector>

#include "game/actors/bosses/boss_attack_strategy.h"
#include "game/actors/bosses/boss_bounce_strategy.h"
#include "game/actors/bosses/boss_summon_strategy.h"
#include "game/actors/monsters/composite_strategy.h"
#include "game/level/level_manager.h"

namespace game {

std::optional<MonsterSkin> BossStrategies::SummonedBy(MonsterSkin boss) {
    switch (boss) {
        case MonsterSkin::BossGalaxy:
            return MonsterSkin::Robot;
        case MonsterSkin::BossIce:
            return MonsterSkin::Snow;
        default:
            return std::nullopt;
    }
}

std::shared_ptr<IBehaviorStrategy> BossStrategies::Create(ILevelManager& levelManager,
                                                          DefaultMonsterManager& manager, MonsterSkin boss) {
    if (!MonsterSkinExtensions::IsBoss(boss)) {
        return nullptr;
    }
    std::vector<std::shared_ptr<IBehaviorStrategy>> items;
    items.push_back(manager.CreateBossBounceStrategy());
    // BossIce maps to Snow and so gets three strategies; BossForest maps to nothing and gets two,
    // bounce and attack.
    if (const std::optional<MonsterSkin> summoned = SummonedBy(boss)) {
        const MonsterSkin kind = *summoned;
        // The lambda refers to `manager` and asks it for the configuration each time it is called,
        // so the manager must outlive the strategy.
        items.push_back(std::make_shared<BossSpawnStrategy>(
            levelManager, kSummonInterval, [&manager, kind] { return manager.CreateConfig(kind); }));
    }
    items.push_back(std::make_shared<BossAttackStrategy>(kAttackInterval));
    return std::make_shared<CompositeStrategy>(std::move(items));
}

DefaultMonsterManager::BossStrategyFactory BossStrategies::Factory(ILevelManager& levelManager) {
    return [&levelManager](DefaultMonsterManager& manager, MonsterSkin skin) {
        return Create(levelManager, manager, skin);
    };
}

}  // namespace game
