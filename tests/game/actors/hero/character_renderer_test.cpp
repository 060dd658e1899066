/*
 * Checks how the hero's renderer turns its flags, direction and skin into an animation name and a
 * mirror scale. Most tests drive a lone renderer through its setters, on skeletons parsed from
 * JSON text built here, so no art files are needed. The setters refresh the animation themselves,
 * and a refresh that asks for the state already shown leaves the track running. The last test goes
 * through a whole hero world, where stun, jump and death choose the animations.
 */
#include "game/actors/hero/character_renderer.h"

#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>

#include "game/actors/body/animation_helper.h"
#include "game/level/character_manager.h"
#include "platform/engine/scene/scene.h"
#include "tests/game/actors/hero_world.h"

namespace game {
namespace {

/// A hero skeleton with every animation the renderer asks for and two skins.
std::shared_ptr<const engine::SkeletonData> HeroSkeleton(std::string_view source) {
    std::string animations;
    // Four states times three facings give twelve names such as "walk side". Each entry ends with
    // a comma, which is valid JSON only because more entries are appended after the loop.
    for (const char* state : {"idle", "walk", "blink", "red"}) {
        for (const char* facing : {"side", "up", "down"}) {
            animations += fmt::format(R"("{} {}": {{"duration": 1.0}},)", state, facing);
        }
    }
    animations += R"("hurt": {"duration": 0.6}, "jumping": {"duration": 0.6}, "die": {"duration": 1.2})";
    // Doubled braces are literal braces to fmt. The single pair left inside "animations" takes the
    // list built above.
    return engine::SkeletonData::Parse(fmt::format(R"({{"bones": [{{"name": "root"}}],
                       "slots": [{{"name": "body", "bone": "root", "attachment": "Hero/body"}}],
                       "skins": {{"Zoro": {{"body": "Zoro/body"}}, "Helmer": {{"body": "Helmer/body"}}}},
                       "animations": {{{}}}}})",
                                                   animations),
                                       source);
}

// The scene owns the nodes and their renderers, so the references returned by Make stay usable
// through a test.
class CharacterRendererTest : public ::testing::Test {
  protected:
    // A new node is made per call, so one test can build several independent renderers.
    CharacterRenderer& Make(std::vector<CharacterLook> looks) {
        return _scene.CreateNode("Hero").AddBehaviour<CharacterRenderer>(nullptr, std::move(looks));
    }
    // Both looks share one skeleton and differ in skin name. A look's place in the list is its
    // skin number, so 0 is Zoro and 1 is Helmer.
    CharacterRenderer& Make() { return Make({{skeleton, "Zoro"}, {skeleton, "Helmer"}}); }

    std::shared_ptr<const engine::SkeletonData> skeleton = HeroSkeleton("hero");

  private:
    engine::Scene _scene{"RendererTest"};
};

TEST_F(CharacterRendererTest, ANewHeroFacesDownAndStandsStill) {
    CharacterRenderer& hero = Make();
    // No setter has run yet, so the first picture has to be asked for.
    hero.UpdateDisplay();
    EXPECT_EQ(hero.Animation().CurrentAnimation(), "idle down");
    EXPECT_EQ(hero.Facing(), MoveDirection::Down);
}

TEST_F(CharacterRendererTest, AHeroThatStopsKeepsFacingTheWayItWent) {
    CharacterRenderer& hero = Make();
    hero.SetIsMoving(true);
    hero.SetDirection({1.0f, 0.0f});
    EXPECT_EQ(hero.Animation().CurrentAnimation(), "walk side");
    EXPECT_EQ(hero.Animation().ScaleX(), -1.0f) << "the side animations face left";

    // A zero direction does not change the facing. The last real direction, right, still decides
    // both the "side" animation and the mirroring after the stop.
    hero.SetDirection({0.0f, 0.0f});
    hero.SetIsMoving(false);
    EXPECT_EQ(hero.Animation().CurrentAnimation(), "idle side");
    EXPECT_EQ(hero.Animation().ScaleX(), -1.0f);

    hero.SetIsMoving(true);
    hero.SetDirection({-1.0f, 0.0f});
    EXPECT_EQ(hero.Animation().ScaleX(), 1.0f);
}

// The flags rank invincible, then ghosting, then moving. The second row sets both invincible and
// ghosting and gets "blink"; the third sets ghosting and moving and gets "red". Up and down are
// not mirrored, so the scale stays 1 in these rows.
TEST_F(CharacterRendererTest, TheFirstTrueFlagChoosesTheAnimation) {
    const struct {
        bool invincible, ghosting, moving;
        engine::Vec2 direction;
        const char* animation;
    } cases[] = {
        {true, false, true, {0, 1}, "blink up"},  {true, true, false, {0, -1}, "blink down"},
        {false, true, true, {0, 1}, "red up"},    {false, false, true, {0, -1}, "walk down"},
        {false, false, false, {0, 1}, "idle up"},
    };
    for (const auto& c : cases) {
        // A fresh hero for each row keeps the flags of one row out of the next.
        CharacterRenderer& hero = Make();
        hero.SetIsInvincible(c.invincible);
        hero.SetIsGhosting(c.ghosting);
        hero.SetIsMoving(c.moving);
        hero.SetDirection(c.direction);
        EXPECT_EQ(hero.Animation().CurrentAnimation(), c.animation);
        EXPECT_EQ(hero.Animation().ScaleX(), 1.0f);
    }
}

TEST_F(CharacterRendererTest, RepeatingTheShownStateKeepsTheRunningAnimation) {
    CharacterRenderer& hero = Make();
    hero.SetIsMoving(true);
    hero.SetDirection({0.0f, 1.0f});
    // Moves the track off zero. Without this a restarted animation would also read 0 and the
    // comparison below would prove nothing.
    hero.Animation().Player()->Update(0.25f);
    const float before = hero.Animation().TrackTime();
    hero.SetIsMoving(true);
    hero.SetDirection({0.0f, 1.0f});
    EXPECT_EQ(hero.Animation().TrackTime(), before);
    EXPECT_EQ(hero.Animation().CurrentAnimation(), "walk up");
}

TEST_F(CharacterRendererTest, ASkinChangeCarriesTheAnimationOverAtTheSameTime) {
    // A second parse gives a separate data object, so the skin change has to swap the skeleton
    // data as well as the skin name.
    auto other = HeroSkeleton("hero helmer");
    CharacterRenderer& hero = Make({{skeleton, "Zoro"}, {other, "Helmer"}});
    hero.SetIsMoving(true);
    hero.SetDirection({0.0f, 1.0f});
    // Advance the headless player as a frame would.
    engine::SkeletonAnimation* player = hero.Animation().Player();
    ASSERT_NE(player, nullptr);
    player->Update(0.3f);

    hero.SetSkin(static_cast<CharacterSkin>(1));
    EXPECT_EQ(hero.Animation().CurrentAnimation(), "walk up");
    EXPECT_NEAR(hero.Animation().TrackTime(), 0.3f, 1e-5f);
    EXPECT_EQ(hero.Animation().Skin(), "Helmer");
    // The player pointer was taken before the change and is still the one in use: the player stays
    // and its data is replaced.
    EXPECT_EQ(&player->Data(), other.get());
    // There are two looks, so 7 is past the end of the list and is refused with an exception.
    EXPECT_THROW(hero.SetSkin(static_cast<CharacterSkin>(7)), std::out_of_range);
}

TEST_F(CharacterRendererTest, MissingArtIsReportedAndPlayContinues) {
    // This skeleton has no animations at all, so whatever name the renderer asks for is not found.
    // The animation name stays empty, but the facing is still updated.
    auto bare = engine::SkeletonData::Parse(R"({"bones": [{"name": "root"}], "slots": [], "animations": {}})",
                                            "bare");
    CharacterRenderer& hero = Make({{bare, ""}});
    EXPECT_NO_THROW(hero.SetDirection({1.0f, 0.0f}));
    EXPECT_EQ(hero.Animation().CurrentAnimation(), "");
    EXPECT_EQ(hero.Facing(), MoveDirection::Right);
}

TEST(HeroLooksTest, AStunnedHeroEndsInIdleDownUnmirrored) {
    herotest::HeroWorld world(CharacterRenderer::LooksFromSkeleton(HeroSkeleton("hero")));
    Character& hero = world.PushHero(2, 2);
    world.controller->direction = {1.0f, 0.0f};
    world.Run(0.1f);
    // Walking right leaves the scale at -1, which is what makes the unmirrored check after the
    // stun meaningful.
    EXPECT_EQ(hero.Renderer().Animation().CurrentAnimation(), "walk side");
    ASSERT_TRUE(world.manager->Stun());
    EXPECT_EQ(hero.Renderer().Animation().CurrentAnimation(), "hurt");
    world.controller->direction = {};  // the player lets go during the stun
    // Long enough for the stun to run out. Had the direction still been held, the hero would have
    // turned right and walked again.
    world.Run(1.02f);
    EXPECT_EQ(hero.Renderer().Animation().CurrentAnimation(), "idle down");
    EXPECT_EQ(hero.Renderer().Animation().ScaleX(), 1.0f);
    EXPECT_EQ(hero.Renderer().Animation().Skin(), "Zoro");

    ASSERT_TRUE(world.manager->Jump());
    EXPECT_EQ(hero.Renderer().Animation().CurrentAnimation(), "jumping");
    // The popped hero leaves a separate death object with a renderer of its own, so "die" is read
    // from there and not from the hero.
    world.manager->Pop();
    ASSERT_EQ(world.Live<CharacterDie>().size(), 1u);
    EXPECT_EQ(world.Live<CharacterDie>()[0]->Renderer().Animation().CurrentAnimation(), "die");
}

}  // namespace
}  // namespace game
