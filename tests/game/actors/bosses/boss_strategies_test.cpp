// The bosses' strategies on their own: the boss bounce between boss walls, the attack and summon
// timers' binding, the summon position, and the behaviour each boss kind is given.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "game/actors/bosses/boss_attack_strategy.h"
#include "game/actors/bosses/boss_bounce_strategy.h"
#include "game/actors/bosses/boss_summon_strategy.h"
#include "game/actors/monsters/composite_strategy.h"
#include "game/level/map_parser.h"
#include "game/level/random_manager.h"
#include "game/level/tile_manager.h"
#include "game/level/tile_map.h"
#include "platform/engine/random/random.h"
#include "tests/game/actors/boss_world.h"

namespace game::bosstest {
namespace {

/// A plain walker for the bounce: one tile per second, wherever it is put.
class Walker : public IMonster {
  public:
    float Speed() const override { return 1.0f; }
    engine::Vec2 Position() const override { return position; }
    void SetPosition(engine::Vec2 value) override { position = value; }
    bool CanMoveThroughSoftBlock() const override { return true; }
    bool CanMoveThroughBomb() const override { return true; }
    bool CanConsumeBomb() const override { return false; }

    engine::Vec2 position;
};

/// A walker that, like a busy boss, may ignore the positions written to it.
class BusyWalker : public Walker {
  public:
    void SetPosition(engine::Vec2 value) override {
        if (!busy) {
            Walker::SetPosition(value);
        }
    }

    bool busy = false;
};

TEST(BossBounceStrategyTest, RunsThroughBlocksAndBombsButTurnsBackAtBossWalls) {
    BossWorld world;
    // A dead end: walls above, below and to the right of (3, 5); a hard block and a bomb on the way back.
    world.map->SetBossWall(3, 6);
    world.map->SetBossWall(3, 4);
    world.map->SetBossWall(4, 5);
    world.map->SetTile(2, 5, TileType::Forest_HardBlock_1, nullptr);
    world.map->SetTile(4, 6, TileType::Bomb, nullptr);
    BossBounceStrategy bounce(*world.map, *world.random);
    Walker walker;
    walker.position = {3.0f, 5.0f};

    bounce.Process(walker, 0.5f);
    EXPECT_EQ(walker.position, (engine::Vec2{2.5f, 5.0f}));
    EXPECT_EQ(world.random->intCalls.back(), (std::pair<int32_t, int32_t>{0, 1}));
    bounce.Process(walker, 0.5f);
    EXPECT_EQ(walker.position, (engine::Vec2{2.0f, 5.0f}));
    // At the centre it pauses one step and keeps going straight: (1, 5) is a wall, so it forgets the target.
    bounce.Process(walker, 0.5f);
    EXPECT_EQ(walker.position, (engine::Vec2{2.0f, 5.0f}));
    EXPECT_FALSE(bounce.TargetPosition().has_value());
    // Open neighbours of (2, 5): up, down, right (the wall at the left is left out); the script picks right.
    world.random->ints = {2};
    bounce.Process(walker, 0.25f);
    EXPECT_EQ(world.random->intCalls.back(), (std::pair<int32_t, int32_t>{0, 3}));
    EXPECT_EQ(walker.position, (engine::Vec2{2.25f, 5.0f}));
}

TEST(BossBounceStrategyTest, KeepsStraightOnAtACentreWhenTheNextTileIsOpen) {
    BossWorld world;
    BossBounceStrategy bounce(*world.map, *world.random);
    Walker walker;
    walker.position = {5.0f, 5.0f};
    bounce.Process(walker, 1.0f);  // up to (5, 6)
    bounce.Process(walker, 0.1f);  // at the centre: next target (5, 7)
    bounce.Process(walker, 0.1f);
    EXPECT_EQ(walker.position, (engine::Vec2{5.0f, 6.1f}));
    EXPECT_EQ(world.random->intCalls.size(), 1u);
}

TEST(BossBounceStrategyTest, ABusyBossLeftShortOfACentreArrivesOnItOnceItMayMove) {
    BossWorld world;
    BossBounceStrategy bounce(*world.map, *world.random);
    BusyWalker walker;
    walker.position = {5.0f, 5.0f};
    bounce.Process(walker, 0.999999f);  // up, a rounding error short of (5, 6)
    ASSERT_LT(walker.position.y, 6.0f);

    walker.busy = true;
    bounce.Process(walker, 0.02f);
    bounce.Process(walker, 0.02f);
    EXPECT_EQ(bounce.TargetPosition(), (engine::Vec2{5.0f, 6.0f}));

    walker.busy = false;
    bounce.Process(walker, 0.02f);
    EXPECT_EQ(walker.position, (engine::Vec2{5.0f, 6.0f}));
    EXPECT_EQ(bounce.TargetPosition(), (engine::Vec2{5.0f, 7.0f}));
}

// At the game's frame, with its whole behaviour (attacks and summons stop it now and then), every
// boss kind roams its arena: it lands on every centre, so it turns where a boss wall stops it and
// walks all four edges, all round the arena. Nothing stops it inside the open arena, so there it
// keeps straight on and crosses only along its start row or column.
TEST(BossBounceStrategyTest, EveryBossRoamsItsArenaAtTheRealStep) {
    const std::pair<MonsterSkin, int> kinds[] = {
        {MonsterSkin::BossForest, 120},  // the slowest: one tile a second
        {MonsterSkin::BossGalaxy, 60},
        {MonsterSkin::BossFire, 60},
        {MonsterSkin::BossIce, 60},
    };
    const engine::Vec2 start{5.0f, 4.0f};
    for (const auto& [skin, seconds] : kinds) {
        for (const uint32_t seed : {7u, 8u, 9u}) {
            SCOPED_TRACE("skin " + std::to_string(static_cast<int>(skin)) + " seed " + std::to_string(seed));
            BossWorld world;
            world.level.SetRandomManager(std::make_shared<DefaultRandomManager>());
            engine::SeedSharedRandom(seed);
            Boss& boss = world.AddBoss(skin, start);

            std::set<std::pair<float, float>> visited;
            for (int frame = 0; frame < seconds * 60; ++frame) {
                world.PlayFrames(1);
                const engine::Vec2 at = boss.Model().Position();
                ASSERT_TRUE(at.x >= 2.0f && at.x <= 9.0f && at.y >= 2.0f && at.y <= 7.0f)
                    << at.x << "," << at.y;
                if (at.x == std::round(at.x) && at.y == std::round(at.y)) {
                    visited.insert({at.x, at.y});
                }
            }
            // The arena is x 2..9, y 2..7.
            for (float x = 2.0f; x <= 9.0f; x += 1.0f) {
                for (float y = 2.0f; y <= 7.0f; y += 1.0f) {
                    const bool edge = x == 2.0f || x == 9.0f || y == 2.0f || y == 7.0f;
                    const bool startLine = x == start.x || y == start.y;
                    if (edge) {
                        EXPECT_TRUE(visited.contains({x, y})) << "edge tile " << x << "," << y;
                    } else if (!startLine) {
                        EXPECT_FALSE(visited.contains({x, y})) << "inner tile " << x << "," << y;
                    }
                }
            }
        }
    }
}

TEST(BossStrategiesTest, AttackAndSummonBindOnlyToABossModelOnTheirFirstStep) {
    BossWorld world;
    Walker walker;
    BossAttackStrategy attack(5.0f);
    attack.Process(walker, 0.0f);
    Boss& boss = world.AddBossWith(MonsterSkin::BossGalaxy, {5.0f, 5.0f}, nullptr);
    attack.Process(boss.Model(), 5.0f);
    EXPECT_EQ(attack.BoundModel(), nullptr);
    EXPECT_FALSE(boss.Model().Attack());

    BossSpawnStrategy summon(world.level, 10.0f,
                             [&world] { return world.monsters->CreateConfig(MonsterSkin::Robot); });
    summon.Process(boss.Model(), 0.0f);
    EXPECT_EQ(summon.BoundModel(), &boss.Model());
    EXPECT_TRUE(static_cast<bool>(boss.Model().SpawnCallback()));
}

TEST(BossStrategiesTest, RejectBadArguments) {
    BossWorld world;
    EXPECT_THROW(BossAttackStrategy(0.0f), std::invalid_argument);
    EXPECT_THROW(BossSpawnStrategy(world.level, 10.0f, nullptr), std::invalid_argument);
}

TEST(BossSummonPositionTest, TakesTheScanOrderRuleOfTheRandomEmptyTile) {
    struct Case {
        const char* name;
        int32_t width;
        int32_t height;
        std::vector<Vec2Int> taken;
        engine::Vec2 expected;
    };
    // The scan covers x 2..width-2, y 2..height-2; with RandomInt's exclusive bound the second empty
    // tile always replaces the first.
    const std::vector<Case> cases = {
        {"TwoEmptyTilesGiveTheSecond", 5, 4, {}, {3.0f, 2.0f}},
        {"TakenTilesAreSkipped", 5, 4, {{3, 2}}, {2.0f, 2.0f}},
        {"NoEmptyTileGivesTheOrigin", 5, 4, {{2, 2}, {3, 2}}, {0.0f, 0.0f}},
        {"TooSmallToScan", 3, 3, {}, {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BossWorld world(/*walledArena=*/false);
        world.map->SetWidth(c.width);
        world.map->SetHeight(c.height);
        for (Vec2Int tile : c.taken) {
            world.map->SetTile(tile.x, tile.y, TileType::Forest_HardBlock_1, nullptr);
        }
        DefaultRandomManager random;
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(BossSpawnStrategy::RandomEmptyTile(*world.map, random), c.expected);
        }
    }
}

TEST(BossSummonPositionTest, ALaterTileReplacesTheChoiceOnlyWhenTheDrawSaysSo) {
    BossWorld world(/*walledArena=*/false);
    world.map->SetWidth(6);
    world.map->SetHeight(4);  // scan: (2, 2), (3, 2), (4, 2)
    world.random->ints = {1, 1, 2};
    EXPECT_EQ(BossSpawnStrategy::RandomEmptyTile(*world.map, *world.random), (engine::Vec2{3.0f, 2.0f}));
    EXPECT_THAT(world.random->intCalls,
                ::testing::ElementsAre(std::pair<int32_t, int32_t>{1, 1}, std::pair<int32_t, int32_t>{1, 2},
                                       std::pair<int32_t, int32_t>{1, 3}));
}

TEST(BossStrategiesTest, EachKindGetsItsOwnNewStrategies) {
    BossWorld world;
    auto first = world.monsters->CreateConfig(MonsterSkin::BossIce);
    auto second = world.monsters->CreateConfig(MonsterSkin::BossIce);
    ASSERT_NE(first->BehaviorStrategy(), nullptr);
    EXPECT_NE(first->BehaviorStrategy(), second->BehaviorStrategy());
    EXPECT_EQ(BossStrategies::SummonedBy(MonsterSkin::BossGalaxy), MonsterSkin::Robot);
    EXPECT_EQ(BossStrategies::SummonedBy(MonsterSkin::BossIce), MonsterSkin::Snow);
    EXPECT_EQ(BossStrategies::SummonedBy(MonsterSkin::BossForest), std::nullopt);
    EXPECT_EQ(BossStrategies::Create(world.level, *world.monsters, MonsterSkin::Bee), nullptr);
}

TEST(BossStrategiesTest, AnIceBossInItsArenaWandersAttacksAndSummonsSnow) {
    BossWorld world;
    Boss& boss = world.AddBoss(MonsterSkin::BossIce, {5.0f, 5.0f});
    bool attacked = false;
    for (int i = 0; i < static_cast<int>(10.5f / kStep); ++i) {
        world.Run(kStep);
        attacked = attacked || boss.Model().Attack();
        const engine::Vec2 at = boss.Model().Position();
        ASSERT_TRUE(at.x > 1.0f && at.x < 10.0f && at.y > 1.0f && at.y < 8.0f) << at.x << "," << at.y;
    }
    world.Run(2.0f);
    EXPECT_TRUE(attacked);
    ASSERT_EQ(world.Live<Monster>().size(), 1u);
    EXPECT_EQ(world.Live<Monster>().front()->Config()->Skin(), MonsterSkin::Snow);
}

TEST(BossStrategiesTest, TheForestBossOfTheArenaMapPacesBetweenItsBossWallsAndAttacks) {
    BossWorld world(/*walledArena=*/false);
    const TileMap map = TileMap::Load(std::string(BOOMGRID_FIXTURE_DIR) + "/level/small_level.tmx");
    world.map->SetWidth(map.Width());
    world.map->SetHeight(map.Height());
    TileManager tiles(map);
    MapParser().Parse(world.level, tiles);
    ASSERT_EQ(world.Live<Boss>().size(), 1u);
    Boss& boss = *world.Live<Boss>().front();
    ASSERT_EQ(boss.Model().Position(), (engine::Vec2{7.0f, 3.0f}));
    ASSERT_TRUE(world.map->IsBossWall(7, 1) && world.map->IsBossWall(7, 5));

    // The script always takes the first open neighbour: up until the wall above, then down until the
    // wall below, and so on.
    float lowest = 3.0f;
    float highest = 3.0f;
    bool attacked = false;
    for (int i = 0; i < static_cast<int>(12.0f / kStep); ++i) {
        world.Run(kStep);
        lowest = std::min(lowest, boss.Model().Position().y);
        highest = std::max(highest, boss.Model().Position().y);
        attacked = attacked || boss.Model().Attack();
        ASSERT_FLOAT_EQ(boss.Model().Position().x, 7.0f);
    }
    EXPECT_FLOAT_EQ(lowest, 2.0f);
    EXPECT_FLOAT_EQ(highest, 4.0f);
    EXPECT_TRUE(attacked);
}

}  // namespace
}  // namespace game::bosstest
