// What the player sees of a boss: its animations and their mirroring, the health bar over it, the
// boss panel of the level screen and the theme transition after a boss level.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "game/actors/bosses/boss_renderer.h"
#include "game/actors/bosses/boss_triggers.h"
#include "game/actors/bosses/health_bar.h"
#include "game/play/boss_stats.h"
#include "game/play/boss_theme_transition.h"
#include "platform/engine/scene/scene.h"
#include "tests/game/actors/boss_world.h"

namespace game::bosstest {
namespace {

// Puts one display behaviour at a time on a node of a bare scene, steps it by hand with fixed
// times and reads back what it would show, with no arena or boss behind it. Renderer tests share a
// builder that gives one kind full art, one kind a bare entry and leaves the others out, so a
// missing animation can be told from a missing set. The last test stands outside the fixture: it
// reads the shipped templates and skeleton files and checks that each name they use can be found.
class BossDisplayTest : public ::testing::Test {
  protected:
    BossRenderer& MakeRenderer() {
        BossRendererSkin::Config forest{
            .Skin = MonsterSkin::BossForest,
            .Data = engine::SkeletonData::Parse(SkeletonText("BossForest"), "forest"),
            .SkeletonSkin = "BossForest",
            .Move = "BossForest move",
            .Die = "BossForest die",
            .Hit = "BossForest hit",
            .Attacks = {"BossForest attack", "BossForest attack 2"},
            .Spawn = "BossForest spawn"};
        // The configs are pushed one by one because a braced vector initializer would copy its
        // elements, while push_back can move the parsed forest config in.
        std::vector<BossRendererSkin::Config> skins;
        skins.push_back(std::move(forest));
        skins.push_back({.Skin = MonsterSkin::BossIce});
        BossRenderer& renderer =
            _scene.CreateNode("Boss").AddBehaviour<BossRenderer>(nullptr, std::move(skins));
        // The forest kind is made active here because callers go on to dereference ActiveSkin(),
        // which is null for a kind with no entry.
        renderer.SetSkin(MonsterSkin::BossForest);
        return renderer;
    }

    engine::Scene _scene{"BossDisplayTest"};
};

TEST_F(BossDisplayTest, TheMoveAnimationIsMirroredOnlyFacingRightAndRestartsOnATurn) {
    BossRenderer& renderer = MakeRenderer();
    struct Case {
        MoveDirection direction;
        float scaleX;
    };
    // Each direction differs from the one before, so each call is a real turn. Down has to stay
    // last, because the check after the loop repeats it.
    for (const Case& c : {Case{MoveDirection::Right, -1.0f}, Case{MoveDirection::Left, 1.0f},
                          Case{MoveDirection::Up, 1.0f}, Case{MoveDirection::Down, 1.0f}}) {
        // Moves the track off zero first, so that a track time of 0 after the turn proves a
        // restart and not merely an animation that never ran.
        renderer.Advance(0.3f);
        renderer.SetDirection(c.direction);
        EXPECT_EQ(renderer.CurrentAnimation(), "BossForest move");
        EXPECT_FLOAT_EQ(renderer.ScaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(renderer.ActiveSkin()->Player()->TrackTime(), 0.0f);
    }
    // The same facing again does not restart it.
    renderer.Advance(0.3f);
    renderer.SetDirection(MoveDirection::Down);
    EXPECT_FLOAT_EQ(renderer.ActiveSkin()->Player()->TrackTime(), 0.3f);
}

TEST_F(BossDisplayTest, OneShotAnimationsResumeTheMoveBeforeTheirCallbackExceptDeath) {
    BossRenderer& renderer = MakeRenderer();
    renderer.SetDirection(MoveDirection::Right);
    // Each entry records the animation showing at the moment the callback runs, which pins down
    // the order: move is already back when the attack reports, but not when death does.
    std::vector<std::string> seen;
    // The picker gets the number of attacks and returns an index. With two attacks it returns 1,
    // hence "BossForest attack 2".
    renderer.SetPicker([](int32_t count) { return count - 1; });
    renderer.PlayAttack([&] { seen.push_back("attack done, showing " + renderer.CurrentAnimation()); });
    EXPECT_EQ(renderer.CurrentAnimation(), "BossForest attack 2");
    EXPECT_FLOAT_EQ(renderer.ScaleX(), -1.0f);
    renderer.Advance(kAttackSeconds);
    renderer.PlayDie([&] { seen.push_back("die done, showing " + renderer.CurrentAnimation()); });
    renderer.Advance(kDieSeconds);
    EXPECT_THAT(seen, ::testing::ElementsAre("attack done, showing BossForest move",
                                             "die done, showing BossForest die"));
}

TEST_F(BossDisplayTest, AKindWithoutAnimationsShowsNothingAndFinishesOnTheNextStep) {
    BossRenderer& renderer = MakeRenderer();
    renderer.SetSkin(MonsterSkin::BossIce);
    bool done = false;
    // With nothing to play, the callback must still not run inside PlayHit. It waits for the next
    // Advance, so callers see the same order of events as with real art.
    renderer.PlayHit([&] { done = true; });
    EXPECT_EQ(renderer.CurrentAnimation(), "");
    EXPECT_FALSE(done);
    renderer.Advance(kStep);
    EXPECT_TRUE(done);
    // A kind with no set at all is the same.
    renderer.SetSkin(MonsterSkin::BossGalaxy);
    EXPECT_EQ(renderer.ActiveSkin(), nullptr);
}

TEST_F(BossDisplayTest, TheHealthBarShrinksTowardsItsLeftEnd) {
    HealthBar& bar =
        _scene.CreateNode("Bar").AddBehaviour<HealthBar>(nullptr, HealthBar::Config{.Width = 2.0f});
    struct Case {
        float max;
        float health;
        float width;
    };
    // Worked case: 6 of 15 gives 0.4 of the width 2.0, so 0.8. The centre moves to -(2.0 - 0.8) /
    // 2 = -0.6, and the left end stays at -0.6 - 0.4 = -1.0, where the full bar has it.
    for (const Case& c : {Case{15.0f, 15.0f, 2.0f}, Case{15.0f, 6.0f, 0.8f}, Case{15.0f, 0.0f, 0.0f},
                          // A maximum below 1 counts as 1.
                          Case{0.0f, 0.5f, 1.0f}}) {
        bar.SetMaxHealth(c.max);
        bar.SetHealth(c.health);
        EXPECT_FLOAT_EQ(bar.BarWidth(), c.width);
        EXPECT_FLOAT_EQ(bar.BarNode().LocalScale().x, c.width / 2.0f);
        EXPECT_FLOAT_EQ(bar.BarNode().LocalPosition().x, -(2.0f - c.width) / 2.0f);
    }
    // Visibility is read from the scale of the bar's own node, not from the inner BarNode, whose
    // scale carries the health.
    bar.Hide();
    EXPECT_FLOAT_EQ(bar.GetNode().LocalScale().x, 0.0f);
    bar.Show();
    EXPECT_FLOAT_EQ(bar.GetNode().LocalScale().x, 1.0f);
}

TEST_F(BossDisplayTest, TheBossPanelMeasuresHealthAgainstTheFirstNonZeroValue) {
    BossStats& stats =
        _scene.CreateNode("Stats").AddBehaviour<BossStats>(nullptr, BossStats::DefaultAvatars());
    stats.SetSkin(MonsterSkin::BossGalaxy);
    EXPECT_EQ(stats.Name(), "Star Saucer");
    EXPECT_EQ(stats.Picture(), "Bosses/BossGalaxy/avatar");
    // A kind without a panel entry must clear the name, not leave the last boss's name standing.
    stats.SetSkin(MonsterSkin::Bee);
    EXPECT_EQ(stats.Name(), "");

    // A zero that arrives before any real value must not fix the maximum. The 45 that follows
    // does, and 30 is then measured against it.
    stats.SetHealth(0);
    EXPECT_EQ(stats.MaxHealth(), 0);
    stats.SetHealth(45);
    stats.SetHealth(30);
    EXPECT_EQ(stats.MaxHealth(), 45);
    EXPECT_FLOAT_EQ(stats.BarScale(), 30.0f / 45.0f);
    stats.SetHealth(0);
    EXPECT_FLOAT_EQ(stats.BarScale(), 0.0f);
    // A second, stronger boss does not overflow the bar.
    stats.SetHealth(60);
    EXPECT_EQ(stats.MaxHealth(), 45);
    // 60 / 45 would be 1.33, so the scale has to be capped at 1.
    EXPECT_FLOAT_EQ(stats.BarScale(), 1.0f);
}

TEST_F(BossDisplayTest, TheThemeTransitionPlaysOnceAndGoesStraightOnWithoutAnAnimation) {
    // Only the forest transition is drawn here, lasting 2.0 s. The default animation names cover
    // more than that, which gives the named but undrawn case below.
    auto data = engine::SkeletonData::Parse(
        R"({"bones": [{"name": "root"}], "animations": {"BossForest transition": {"duration": 2.0,
            "bones": {"root": {"rotate": [{"time": 0, "angle": 0}]}}}}})",
        "transitions");
    BossThemeTransition& transition =
        _scene.CreateNode("Transition")
            .AddBehaviour<BossThemeTransition>(nullptr, data, BossThemeTransition::DefaultAnimations());
    int completions = 0;
    transition.Show(MonsterSkin::BossForest, [&] { ++completions; });
    EXPECT_TRUE(transition.IsShowing());
    EXPECT_EQ(transition.CurrentAnimation(), "BossForest transition");
    transition.Update(1.9f);
    EXPECT_EQ(completions, 0);
    // 1.9 + 0.2 = 2.1 s passes the end at 2.0 s and completes once; the long update after it must
    // not complete again.
    transition.Update(0.2f);
    transition.Update(5.0f);
    EXPECT_EQ(completions, 1);
    transition.Hide();
    EXPECT_FALSE(transition.IsShowing());

    // Named but not drawn, or not named at all: the level screen must not wait for ever.
    transition.Show(MonsterSkin::BossIce, [&] { ++completions; });
    transition.Show(MonsterSkin::Bee, [&] { ++completions; });
    // No Update runs between the two Show calls and this check, so both callbacks must have run
    // inside Show itself, taking the count from 1 to 3.
    EXPECT_EQ(completions, 3);
    EXPECT_FALSE(transition.IsShowing());
}

TEST(BossShippedContentTest, EveryBossKindHasItsAnimationsContactShapesAndPanelEntry) {
    std::ifstream file(BOOMGRID_SOURCE_DIR "/assets/Prefabs/entities.json");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const EntityTemplates templates = EntityTemplates::Parse(text, "Prefabs/entities");
    // Template paths are relative to the assets folder and carry no extension, so the loader adds
    // both.
    const BossRenderer::SkeletonLoader loader = [](const std::string& path) {
        return engine::SkeletonData::LoadFile(BOOMGRID_SOURCE_DIR "/assets/" + path + ".json");
    };
    // The order matters: the skins read from the templates are compared with this list index by
    // index.
    const std::vector<MonsterSkin> kinds = {MonsterSkin::BossForest, MonsterSkin::BossGalaxy,
                                            MonsterSkin::BossFire, MonsterSkin::BossIce};
    for (const char* className : {"Boss", "BossDie"}) {
        SCOPED_TRACE(className);
        const std::vector<BossRendererSkin::Config> skins =
            BossRenderer::ReadSkins(templates.Find(className)->Data(), loader);
        // Must be an ASSERT, since the loop below indexes kinds by positions in skins and would
        // run past its end if there were more skins.
        ASSERT_EQ(skins.size(), kinds.size());
        for (size_t i = 0; i < skins.size(); ++i) {
            const BossRendererSkin::Config& skin = skins[i];
            EXPECT_EQ(skin.Skin, kinds[i]);
            ASSERT_NE(skin.Data, nullptr);
            EXPECT_NE(skin.Data->FindSkin(skin.SkeletonSkin), nullptr) << skin.SkeletonSkin;
            // Gathers the attacks and the four single animations into one list, so the same lookup
            // covers all of them.
            std::vector<std::string> names = skin.Attacks;
            names.insert(names.end(), {skin.Move, skin.Hit, skin.Spawn, skin.Die});
            for (const std::string& name : names) {
                EXPECT_NE(skin.Data->FindAnimation(name), nullptr) << name;
            }
        }
    }
    const std::vector<BossTriggers::Config> triggers =
        BossTriggers::ReadConfigs(templates.Find("Boss")->Data());
    ASSERT_EQ(triggers.size(), kinds.size());
    // Each kind needs both sorts of shape: without bodies touching it would do nothing, and
    // without weapons its attack would reach no one.
    for (const BossTriggers::Config& set : triggers) {
        EXPECT_FALSE(set.Bodies.empty());
        EXPECT_FALSE(set.Weapons.empty());
    }
    const std::vector<BossStats::Avatar> avatars = BossStats::DefaultAvatars();
    for (MonsterSkin kind : kinds) {
        EXPECT_TRUE(std::any_of(avatars.begin(), avatars.end(), [kind](const auto& avatar) {
            return avatar.Skin == kind && !avatar.Name.empty();
        }));
    }
}

}  // namespace
}  // namespace game::bosstest
