/*
 * Checks how boosters are counted, announced, drawn at random and, for skulls and clocks, timed.
 * ApplyBooster is the main way in: it announces the pick-up and then, depending on the type,
 * raises a stack, begins a curse or freezes monsters. BoosterJournal writes the announcements down
 * as text, so one comparison covers both their content and their order. Random choices are
 * scripted through world.random, and curses and freezes run out as world.Run() moves time on.
 */
#include "game/actors/blocks/default_booster_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/level/update_component.h"
#include "tests/game/actors/monster_world.h"

namespace game {
namespace {

using monstertest::MonsterWorld;
using monstertest::TestConfig;

/// Everything the manager announces, in order, as "applied Fire", "stack Fire 6", "began Slow"...
class BoosterJournal {
  public:
    // The callbacks capture `this`, so a journal must stay where it was built for as long as the
    // manager may notify it.
    explicit BoosterJournal(IBoosterManager& manager) {
        manager.AddObserver({
            .OnBoosterApplied = [this](BoosterType type) { Note("applied", type); },
            .OnStackedBoosterChanged =
                [this](BoosterType type, int32_t value) {
                    Note("stack", type);
                    // Note() has just pushed this entry, so back() is the one to extend: "stack
                    // Fire" becomes "stack Fire 6".
                    entries.back() += " " + std::to_string(value);
                },
            .OnSkullBoosterBegan = [this](BoosterType type) { Note("began", type); },
            .OnSkullBoosterEnded = [this](BoosterType type) { Note("ended", type); },
        });
    }

    std::vector<std::string> entries;

  private:
    void Note(const char* what, BoosterType type) {
        entries.push_back(std::string(what) + " " + std::string(*brenvik::EnumNameOf(type)));
    }
};

class DefaultBoosterManagerTest : public ::testing::Test {
  protected:
    MonsterWorld world;
    // Must stay declared after `world`, which it refers into.
    DefaultBoosterManager& boosters = *world.boosters;
};

TEST_F(DefaultBoosterManagerTest, CappedStackIsStoredPastItsLimitAndReadAtIt) {
    boosters.SetStackableBooster(BoosterType::Fire, 5);
    // Created after the set-up call, so the list starts with the pick-up under test.
    BoosterJournal journal(boosters);

    boosters.ApplyBooster(BoosterType::Fire);

    // The limit applies to reading, not to counting: 5 + 1 is announced as 6, while the getter
    // answers 5.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"applied Fire", "stack Fire 6"}));
    EXPECT_EQ(boosters.GetStackableBooster(BoosterType::Fire), 5);
    // A heart counts up to 999 like every type without a configured limit, and writes are not capped.
    boosters.SetStackableBooster(BoosterType::Heart, 1500);
    EXPECT_EQ(boosters.GetStackableBooster(BoosterType::Heart), 999);
    // There is no lower bound either, so a negative count comes back as written.
    boosters.SetStackableBooster(BoosterType::Shield, -2);
    EXPECT_EQ(boosters.GetStackableBooster(BoosterType::Shield), -2);
}

TEST_F(DefaultBoosterManagerTest, EachPickUpDoesWhatItsTypeSays) {
    boosters.SetStackableBooster(BoosterType::Heart, 2);
    BoosterJournal journal(boosters);

    // A mega heart has no stack of its own here: it adds 5 to the hearts, 2 + 5 = 7, and the
    // change is announced under Heart.
    boosters.ApplyBooster(BoosterType::MegaHeart);
    boosters.ApplyBooster(BoosterType::ThroughBomb);
    boosters.ApplyBooster(BoosterType::Kick);
    boosters.ApplyBooster(BoosterType::Slow);

    EXPECT_EQ(boosters.GetStackableBooster(BoosterType::Heart), 7);
    EXPECT_EQ(boosters.GetStackableBooster(BoosterType::ThroughBomb), 1);
    // A curse applied directly is only announced; it starts nothing.
    EXPECT_EQ(boosters.SkullBooster(), std::nullopt);
    // Kick and Slow leave only an "applied" entry, with no stack change after it.
    EXPECT_EQ(journal.entries,
              (std::vector<std::string>{"applied MegaHeart", "stack Heart 7", "applied ThroughBomb",
                                        "stack ThroughBomb 1", "applied Kick", "applied Slow"}));
}

TEST(DefaultBoosterManagerDropTest, WeightedChoiceWalksTheTableInOrder) {
    struct Case {
        float fire, bomb, skull;
        float r;
        std::optional<BoosterType> expected;
    };
    // Weights are percentages laid end to end. With Fire 30 and Bomb 30, Fire holds the stretch up
    // to 0.3 and Bomb the one up to 0.6, so 0.45 gives Bomb and 0 gives Fire. With every weight at
    // zero, even r = 0 finds nothing.
    const Case cases[] = {
        {30.0f, 30.0f, 0.0f, 0.45f, BoosterType::Bomb}, {30.0f, 30.0f, 0.0f, 0.0f, BoosterType::Fire},
        {30.0f, 30.0f, 0.0f, 0.6f, std::nullopt},  // r at the total: past every weight
        {0.0f, 0.0f, 10.0f, 0.05f, BoosterType::Skull}, {0.0f, 0.0f, 0.0f, 0.0f, std::nullopt},
    };
    for (const Case& c : cases) {
        DefaultConfigManager::Data config = TestConfig();
        config.fireDropRate = c.fire;
        config.bombDropRate = c.bomb;
        config.skullDropRate = c.skull;
        MonsterWorld world(config);
        world.random->floats = {c.r};

        EXPECT_EQ(world.boosters->GenerateBooster(), c.expected) << "r = " << c.r;
        ASSERT_EQ(world.random->floatCalls.size(), 1u);
        // The draw runs up to the sum of the weights, not up to 1: for 30 + 30 + 0 its upper end
        // is 0.6. One draw is made even when that sum is zero.
        EXPECT_FLOAT_EQ(world.random->floatCalls[0].second, (c.fire + c.bomb + c.skull) / 100.0f);
    }
}

TEST_F(DefaultBoosterManagerTest, SecondSkullReplacesTheCurseAndRestartsItsTime) {
    world.random->ints = {1, 3};  // Slow, then Exhausted
    BoosterJournal journal(boosters);

    boosters.ApplyBooster(BoosterType::Skull);
    EXPECT_EQ(world.random->intCalls.back(), (std::pair<int32_t, int32_t>{0, 4}));
    world.Run(6.0f);
    boosters.ApplyBooster(BoosterType::Skull);
    // The clock now stands at 15 s. A curse of about 10 s begun at 0 would be over, but the one
    // begun at 6 s lasts until about 16 s, which the 1.1 s run below passes.
    world.Run(9.0f);  // past the first curse's end

    EXPECT_EQ(boosters.SkullBooster(), BoosterType::Exhausted);
    world.Run(1.1f);
    EXPECT_EQ(boosters.SkullBooster(), std::nullopt);
    // The old curse is reported as ended before its successor begins, so an observer never sees
    // two at once.
    EXPECT_EQ(journal.entries,
              (std::vector<std::string>{"applied Skull", "began Slow", "applied Skull", "ended Slow",
                                        "began Exhausted", "ended Exhausted"}));
}

TEST_F(DefaultBoosterManagerTest, CursesOnlyStartFromTheFourCurseTypes) {
    BoosterJournal journal(boosters);
    boosters.StartSkullBooster(BoosterType::Heart, 10.0f);
    // Skull is refused too: it is the pick-up that selects a curse, not a curse itself.
    boosters.StartSkullBooster(BoosterType::Skull, 10.0f);
    EXPECT_EQ(boosters.SkullBooster(), std::nullopt);
    EXPECT_TRUE(journal.entries.empty());
}

TEST_F(DefaultBoosterManagerTest, ClockFreezesLiveMonstersForFiveSecondsFromTheFirstPickUp) {
    Monster& early = world.AddMonster(MonsterSkin::MushRoom, {1.0f, 1.0f});
    Boss& boss = ParseUtils::CreateEntity<Boss>(world.level);
    // Added by hand so that the boss has a time multiplier to read at the end.
    boss.GetNode().AddBehaviour<UpdateComponent>();

    boosters.ApplyBooster(BoosterType::Clock);
    EXPECT_EQ(early.GetUpdateComponent()->TimeMultiplier(), 0.0f);
    world.Run(3.0f);
    Monster& late = world.AddMonster(MonsterSkin::MushRoom, {5.0f, 5.0f});
    // The second clock at 3 s freezes the newcomer but does not prolong the freeze. At 4.98 s the
    // monsters are still held and at 5.02 s both are free, the late one after only about 2 s.
    boosters.ApplyBooster(BoosterType::Clock);
    EXPECT_EQ(late.GetUpdateComponent()->TimeMultiplier(), 0.0f);
    world.Run(1.98f);
    EXPECT_EQ(early.GetUpdateComponent()->TimeMultiplier(), 0.0f);
    world.Run(0.04f);

    EXPECT_EQ(early.GetUpdateComponent()->TimeMultiplier(), 1.0f);
    EXPECT_EQ(late.GetUpdateComponent()->TimeMultiplier(), 1.0f);
    EXPECT_EQ(boss.GetUpdateComponent()->TimeMultiplier(), 1.0f);
    // Both clocks are counted, although the second bought no extra time.
    EXPECT_EQ(boosters.GetStackableBooster(BoosterType::Clock), 2);
}

TEST_F(DefaultBoosterManagerTest, MonsterMadeDuringAFreezeMoves) {
    boosters.ApplyBooster(BoosterType::Clock);
    // The freeze is set on the monsters alive at the pick-up, so one made afterwards runs at
    // normal speed.
    Monster& made = world.AddMonster(MonsterSkin::MushRoom, {1.0f, 1.0f});
    world.Run(0.5f);
    EXPECT_NE(made.Position(), (engine::Vec2{1.0f, 1.0f}));
}

}  // namespace
}  // namespace game
