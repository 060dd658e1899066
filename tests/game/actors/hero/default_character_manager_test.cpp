/*
 * Takes heroes through their life in a small world: pushed, hit, shielded, stunned, planting bombs
 * and popped. Hits arrive as trigger relays, world.Run moves the clock so that timers and fuses
 * expire, and the outcome is read from hearts, the recorded failures and completions, the map and
 * the live objects. The manager keeps position, direction, skin and pass abilities itself, so they
 * outlast a hero and are handed to the next one pushed. A popped hero is inspected before the
 * world runs again.
 */
#include "game/actors/hero/default_character_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "game/services/audio.h"
#include "tests/game/actors/hero_world.h"

namespace game::herotest {
namespace {

using ::testing::ElementsAre;

// The monsters live in a scene apart from the world, so they take part only through the relay in
// MonsterHits.
class DefaultCharacterManagerTest : public ::testing::Test {
  protected:
    /// What a monster's touch does: the relay's first row.
    void MonsterHits(Character& hero) {
        engine::Node& node = _scene.CreateNode("Monster");
        auto& monster = node.AddBehaviour<Monster>();
        auto& relay = node.AddBehaviour<TriggerEntity>();
        // The owner is set before the relay because it tells the hero what it has touched.
        relay.SetOwner(&monster);
        hero.Trigger().Relay(relay);
    }

    engine::Scene _scene{"Monsters"};
    HeroWorld world;
};

// With a single heart the hit goes from 1 to 0 and ends the level. The failure takes the place of
// the stun that follows a hit when hearts remain.
TEST_F(DefaultCharacterManagerTest, TheLastHeartLostFailsTheLevelWithoutAStun) {
    world.boosters->stacks[BoosterType::Heart] = 1;
    Character& hero = world.PushHero(3, 3);
    // Both sounds are expected before the hit, as gmock needs expectations to be set before the
    // calls they match.
    EXPECT_CALL(*world.audio, PlaySound(brenvik::AudioId(Audio::CharacterHit)));
    EXPECT_CALL(*world.audio, PlaySound(brenvik::AudioId(Audio::CharacterDie)));

    MonsterHits(hero);

    EXPECT_EQ(world.Hearts(), 0);
    EXPECT_THAT(world.failed, ElementsAre(FailureReason::Killed));
    EXPECT_FALSE(hero.IsStunning());
    EXPECT_EQ(world.manager->Character(), nullptr) << "the failure pops the hero";
    // The death picture stands where the hero was, at x = 3.
    ASSERT_EQ(world.Live<CharacterDie>().size(), 1u);
    EXPECT_EQ(world.Live<CharacterDie>()[0]->GetNode().LocalPosition().x, 3.0f);
}

// One heart makes the two hits easy to tell apart: the first removes the shield and leaves 1
// heart, the second takes it to 0 and fails the level.
TEST_F(DefaultCharacterManagerTest, TheShieldTakesTheFirstHitAndTheSecondCostsAHeart) {
    world.boosters->stacks[BoosterType::Heart] = 1;
    Character& hero = world.PushHero(3, 3);
    ASSERT_TRUE(world.manager->EnableShield(5.0f));
    EXPECT_TRUE(world.manager->IsShieldActive());
    ASSERT_NE(hero.ShieldPicture(), nullptr);
    EXPECT_TRUE(hero.ShieldPicture()->IsActiveSelf());

    MonsterHits(hero);
    EXPECT_FALSE(hero.IsShieldActive());
    EXPECT_FALSE(hero.ShieldPicture()->IsActiveSelf());
    EXPECT_EQ(world.Hearts(), 1);
    EXPECT_TRUE(world.failed.empty());

    world.Run(1.0f);  // still within the shield's time: its timer changes nothing now
    MonsterHits(hero);
    EXPECT_EQ(world.Hearts(), 0);
    EXPECT_THAT(world.failed, ElementsAre(FailureReason::Killed));
}

// The hero starts with three hearts here, and the first hit leaves 2. The hits at 0.5 s, during
// the stun, and under invincibility leave the count alone, and the one after both have ended
// brings it to 1.
TEST_F(DefaultCharacterManagerTest, HitsWhileStunnedOrInvincibleCostNothing) {
    Character& hero = world.PushHero(3, 3);
    MonsterHits(hero);
    EXPECT_EQ(world.Hearts(), 2);
    EXPECT_TRUE(world.manager->IsStunning());

    world.Run(0.5f);
    MonsterHits(hero);
    EXPECT_EQ(world.Hearts(), 2) << "stunned";

    // Together with the 0.5 s above this makes 1.1 s, past the end of the stun. Invincibility is
    // then the sole protection being tested.
    world.Run(0.6f);
    EXPECT_FALSE(world.manager->IsStunning());
    ASSERT_TRUE(world.manager->EnableInvincible(3.0f));
    EXPECT_TRUE(world.manager->IsInvincible());
    MonsterHits(hero);
    EXPECT_EQ(world.Hearts(), 2) << "invincible";

    // Just past the 3 s of invincibility, so the next hit counts again.
    world.Run(3.1f);
    EXPECT_FALSE(hero.IsInvincible());
    MonsterHits(hero);
    EXPECT_EQ(world.Hearts(), 1);
    EXPECT_EQ(hero.ScheduleKeys().size(), 1u) << "only the new stun's timer is pending";
}

// Enabling a protection that is already running must replace its timer. If the first timer were
// left pending, it would end the second protection early.
TEST_F(DefaultCharacterManagerTest, ASecondProtectionRestartsItsTimeInsteadOfEndingWithTheFirst) {
    Character& hero = world.PushHero(3, 3);
    struct Case {
        const char* name;
        std::function<bool()> enable;
        std::function<bool()> active;
        float seconds;
    };
    const Case cases[] = {
        {"shield", [this] { return world.manager->EnableShield(2.0f); },
         [this] { return world.manager->IsShieldActive(); }, 2.0f},
        {"invincibility", [this] { return world.manager->EnableInvincible(2.0f); },
         [this] { return world.manager->IsInvincible(); }, 2.0f},
        {"stun", [this] { return world.manager->Stun(); }, [this] { return world.manager->IsStunning(); },
         Character::kStunSeconds},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.enable()) << c.name;
        // For a 2 s protection the second enable comes at 1.2 s. At 2.4 s the first would have
        // ended at 2.0, but the second lasts until 3.2. At 3.4 s it must be over.
        world.Run(0.6f * c.seconds);
        ASSERT_TRUE(c.enable()) << c.name;
        world.Run(0.6f * c.seconds);  // past the first one's end
        EXPECT_TRUE(c.active()) << c.name;
        world.Run(0.5f * c.seconds);  // past the second one's
        EXPECT_FALSE(c.active()) << c.name;
    }
    // Checked after all three cases, so a leftover timer from any of them would show.
    EXPECT_TRUE(hero.ScheduleKeys().empty()) << "no timer is left behind";
}

// Input is still held to the right when the stun starts, so both the stop and the turn must come
// from the stun itself.
TEST_F(DefaultCharacterManagerTest, AStunEndsStandingStillFacingDown) {
    Character& hero = world.PushHero(3, 3);
    world.controller->direction = {1.0f, 0.0f};
    world.Run(0.1f);
    EXPECT_EQ(hero.Renderer().Facing(), MoveDirection::Right);

    ASSERT_TRUE(world.manager->Stun());
    world.Run(0.5f);
    EXPECT_GT(hero.Position().x, 3.0f);
    // Sampled in the middle of the stun and compared 0.2 s later, while the controller still asks
    // for movement.
    const float stoppedAt = hero.Position().x;
    world.Run(0.2f);
    EXPECT_FLOAT_EQ(hero.Position().x, stoppedAt) << "a stunned hero does not move";

    // Let go while still stunned. The run below reaches 1.1 s since the stun began, and a held
    // direction would turn the hero right again as soon as it ended.
    world.controller->direction = {};
    world.Run(0.4f);
    EXPECT_FALSE(hero.IsStunning());
    // The stun's end turned it down; no input since keeps it looking that way.
    EXPECT_EQ(hero.Renderer().Facing(), MoveDirection::Down);
    EXPECT_FALSE(hero.Renderer().IsMoving());
}

TEST_F(DefaultCharacterManagerTest, PlantsOnTheNearestTileWithHalvesGoingToTheEvenOne) {
    // Ten bombs are more than the three planted, so the bomb limit cannot be the cause of a
    // refusal.
    world.boosters->stacks[BoosterType::Bomb] = 10;
    const struct {
        engine::Vec2 at;
        Vec2Int tile;
    } cases[] = {{{2.5f, 3.5f}, {2, 4}}, {{3.5f, 3.49f}, {4, 3}}, {{-0.5f, 0.51f}, {0, 1}}};
    world.PushHero(0, 0);
    for (const auto& c : cases) {
        world.manager->SetPosition(c.at);
        EXPECT_TRUE(world.manager->Plant()) << c.at.x << "," << c.at.y;
        const auto record = world.map->GetTile(c.tile.x, c.tile.y);
        ASSERT_TRUE(record) << c.tile.x << "," << c.tile.y;
        EXPECT_EQ(record->Type, TileType::Bomb);
    }
}

// Two bombs on the map use up a limit of 2, so the third is refused although its tile is free. The
// limit is a count of live bombs, not a stock that planting spends.
TEST_F(DefaultCharacterManagerTest, TheBombLimitCountsOnlyLiveBombsOfThisManager) {
    world.boosters->stacks[BoosterType::Bomb] = 2;
    world.PushHero(1, 1);
    EXPECT_TRUE(world.manager->Plant());
    world.manager->SetPosition({3, 1});
    EXPECT_TRUE(world.manager->Plant());
    world.manager->SetPosition({5, 1});
    EXPECT_FALSE(world.manager->Plant());
    EXPECT_FALSE(world.map->GetTile(5, 1)) << "the map was not asked";

    // One step beyond the fuse, so that both bombs have gone off.
    world.Run(kFuse + kStep);
    EXPECT_TRUE(world.Live<Bomb>().empty());
    EXPECT_TRUE(world.manager->Plant()) << "exploded bombs free the limit";
    // One bomb of two is live now, so this refusal comes from the occupied tile and not from the
    // limit.
    EXPECT_FALSE(world.manager->Plant()) << "an occupied tile is refused";
}

TEST_F(DefaultCharacterManagerTest, StatisticsFollowTheStacksAndTheCurseButBombsGetThePlainStack) {
    world.boosters->stacks[BoosterType::Fire] = 4;
    world.boosters->stacks[BoosterType::Bomb] = 2;
    world.boosters->stacks[BoosterType::Skate] = 3;
    // With stacks of fire 4, bombs 2 and skate 3, Exhausted lowers the fire statistic to 1,
    // MegaSpeed raises speed to 5 and Slow lowers it to 1. Dizzy changes no statistic, and no
    // curse here touches the bomb count.
    const struct {
        std::optional<BoosterType> curse;
        int32_t fire, bombs, speed;
    } cases[] = {{std::nullopt, 4, 2, 3},
                 {BoosterType::Exhausted, 1, 2, 3},
                 {BoosterType::MegaSpeed, 4, 2, 5},
                 {BoosterType::Slow, 4, 2, 1},
                 {BoosterType::Dizzy, 4, 2, 3}};
    for (const auto& c : cases) {
        world.boosters->skull = c.curse;
        EXPECT_EQ(world.manager->GetStats(CharacterStats::BombFireLength), c.fire);
        EXPECT_EQ(world.manager->GetStats(CharacterStats::MaxBombCount), c.bombs);
        EXPECT_EQ(world.manager->GetStats(CharacterStats::Speed), c.speed);
    }
    // Caught by hand so that the message can be compared as well as the exception type.
    try {
        world.manager->GetStats(static_cast<CharacterStats>(3));
        ADD_FAILURE() << "an unknown statistic was read";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Invalid stats");
    }

    world.boosters->skull = BoosterType::Exhausted;
    world.PushHero(2, 2);
    ASSERT_TRUE(world.manager->Plant());
    // Under this curse the fire statistic reads 1, yet the planted bomb gets the 4 from the stack.
    EXPECT_EQ(static_cast<Bomb*>(world.map->GetTile(2, 2)->Entity)->FireLength(), 4);
}

// The position set without a hero is kept by the manager and read back from there, while
// operations that need a hero return false.
TEST_F(DefaultCharacterManagerTest, WithoutAHeroOperationsRefuseAndReadsKeepTheCache) {
    EXPECT_EQ(world.manager->Character(), nullptr);
    EXPECT_FALSE(world.manager->Plant());
    EXPECT_FALSE(world.manager->EnableShield(1.0f));
    EXPECT_FALSE(world.manager->EnableInvincible(1.0f));
    EXPECT_FALSE(world.manager->Stun());
    EXPECT_FALSE(world.manager->Jump());
    EXPECT_FALSE(world.manager->IsStunning());
    world.manager->SetPosition({4.0f, 5.0f});
    EXPECT_EQ(world.manager->Position(), (engine::Vec2{4.0f, 5.0f}));
}

// The new hero is built from what the manager remembers. State that lived solely in the old hero
// would be lost between Pop and Push.
TEST_F(DefaultCharacterManagerTest, PopThenPushGivesTheNewHeroTheLastState) {
    const auto skin = static_cast<CharacterSkin>(2);
    world.manager->SetSkin(skin);
    Character& first = world.PushHero(2, 2);
    world.manager->SetCanMoveThroughBomb(true);
    world.manager->SetCanMoveThroughSoftBlock(true);
    world.controller->direction = {0.0f, 1.0f};
    world.Run(0.2f);
    const engine::Vec2 walked = first.Position();
    EXPECT_GT(walked.y, 2.0f);
    // Depth follows the height on the map, less a small offset: y = 3 gives 0.03 - 0.001 = 0.029.
    EXPECT_EQ(first.GetNode().LocalPosition().z, walked.y * 0.01f - 0.001f);

    world.manager->Pop();
    EXPECT_EQ(world.manager->Character(), nullptr);
    EXPECT_FALSE(first.IsAlive());
    // The link to the manager is cut and the timers are dropped, so nothing pending on the old
    // hero can reach the manager later.
    EXPECT_EQ(first.CharacterManager(), nullptr);
    EXPECT_TRUE(first.ScheduleKeys().empty());

    world.manager->Push();
    Character* second = world.manager->Character();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Position(), walked);
    EXPECT_EQ(second->Direction(), (engine::Vec2{0.0f, 1.0f}));
    EXPECT_EQ(second->Skin(), skin);
    EXPECT_TRUE(second->CanMoveThroughBomb());
    EXPECT_TRUE(second->CanMoveThroughSoftBlock());
    EXPECT_EQ(second->CharacterManager(), world.manager.get());
    const auto& layers = world.level.EntityManager().Physics().Layers();
    // With both pass abilities on, the collider needs the layer that ignores both obstacles.
    // Restoring the two flags without the layer would leave the new hero blocked.
    EXPECT_EQ(layers.NameOf(second->Body().Colliders()[0].Layer()), "Ignore Bomb and Soft Block");
    EXPECT_EQ(second->Body().Position().x, walked.x);
}

// Two pushes followed by one pop still leave a hero, where one push and one pop leave none. There
// must be exactly one live hero afterwards, at the kept position.
TEST_F(DefaultCharacterManagerTest, PushingOverAHeroEndsItAndPopBringsOneBack) {
    Character& first = world.PushHero(2, 2);
    world.manager->Push();
    EXPECT_FALSE(first.IsAlive());
    EXPECT_EQ(world.Live<CharacterDie>().size(), 1u) << "the replaced hero leaves its death picture";
    Character* second = world.manager->Character();
    ASSERT_NE(second, nullptr);

    world.manager->Pop();
    Character* back = world.manager->Character();
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->IsAlive());
    EXPECT_EQ(world.Live<Character>().size(), 1u);
    EXPECT_EQ(back->Position(), (engine::Vec2{2.0f, 2.0f}));
}

TEST_F(DefaultCharacterManagerTest, AnOpenExitEndsTheLevelThroughTheDoor) {
    Character& hero = world.PushHero(1, 1);
    // The exit shares the hero's tile. The same relay is sent twice, and the exit's triggered
    // state is the one thing that differs.
    LevelExit& exit = world.map->AddExit(1, 1);
    auto& relay = exit.GetNode().AddBehaviour<TriggerEntity>();
    relay.SetOwner(&exit);

    hero.Trigger().Relay(relay);
    EXPECT_TRUE(world.completed.empty()) << "a closed exit does nothing";

    exit.SetIsTriggered(true);
    EXPECT_CALL(*world.audio, PlaySound(brenvik::AudioId(Audio::EnterDoor)));
    hero.Trigger().Relay(relay);
    EXPECT_THAT(world.completed, ElementsAre(CompleteReason::EnterDoor));
}

TEST_F(DefaultCharacterManagerTest, TheDeathPictureGoesAwayByItself) {
    world.PushHero(1, 1);
    world.manager->Pop();
    ASSERT_EQ(world.Live<CharacterDie>().size(), 1u);
    // The two runs place the end of the picture's life between 2.4 s and 2.6 s.
    world.Run(2.4f);
    EXPECT_EQ(world.Live<CharacterDie>().size(), 1u);
    world.Run(0.2f);
    EXPECT_TRUE(world.Live<CharacterDie>().empty());
}

}  // namespace
}  // namespace game::herotest
