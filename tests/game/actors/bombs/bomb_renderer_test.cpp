/*
 * Checks how a bomb and its flames choose what to show. Bomb tests run the renderer on a tiny
 * skeleton built as JSON text and look at the skin and animation it ends up playing. The flame
 * test parses picture lists from JSON, then sets skin and age and reads back the sprite.
 */
#include "game/actors/bombs/bomb_renderer.h"

#include <gtest/gtest.h>

#include "game/actors/bombs/bomb_fire_renderer.h"
#include "platform/engine/scene/scene.h"

namespace game {
namespace {

// Builds a skeleton with one skin per BombSkin value and the main loop; `withHurry` decides
// whether the second animation exists. Skin names come from the renderer itself, so the separate
// table in the first test is what pins their spelling.
std::shared_ptr<const engine::SkeletonData> BombSkeleton(bool withHurry) {
    std::string skins;
    for (int32_t i = 0; i < 8; ++i) {
        // The comma goes in front of every entry but the first, since JSON allows none after the
        // last.
        skins += (i ? ", \"" : "\"") + std::string(BombRenderer::SkinName(static_cast<BombSkin>(i))) +
                 "\": {\"body\": \"Bomb/body\"}";
    }
    // The text brings its own leading comma, so leaving it empty still gives valid JSON.
    const std::string hurry = withHurry ? R"(, "Bomb Hurry": {"duration": 0.3})" : "";
    return engine::SkeletonData::Parse(
        R"({"bones": [{"name": "root"}], "slots": [{"name": "body", "bone": "root", "attachment": "Bomb/body"}],
            "skins": {)" +
            skins + R"(}, "animations": {"Bomb": {"duration": 0.8})" + hurry + "}}",
        "bomb");
}

TEST(BombRendererTest, EverySkinHasItsSkeletonSkinAndNothingElseDoes) {
    const std::pair<BombSkin, const char*> table[] = {
        {BombSkin::Default, "Bomb Basic"},   {BombSkin::Skull, "Bomb DauLau"}, {BombSkin::Purple, "Bomb Tim"},
        {BombSkin::Duck, "Bomb Vit"},        {BombSkin::Pig, "Bomb Heo"},      {BombSkin::Blue, "Bomb Ice"},
        {BombSkin::Rainbow, "Bomb Rainbow"}, {BombSkin::Frog, "Bomb Ech"},
    };
    engine::Scene scene("Bombs");
    auto& renderer = scene.CreateNode("Bomb").AddBehaviour<BombRenderer>(nullptr, BombSkeleton(true));
    for (const auto& [skin, name] : table) {
        EXPECT_EQ(BombRenderer::SkinName(skin), name);
        renderer.SetSkin(skin);
        EXPECT_EQ(renderer.Animation().Skin(), name);
    }
    // These values lie just outside the valid range 0 to 7. ADD_FAILURE is reached only when
    // SetSkin does not throw.
    for (const int32_t bad : {-1, 8}) {
        try {
            renderer.SetSkin(static_cast<BombSkin>(bad));
            ADD_FAILURE() << bad;
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "skin");
        }
    }
    // Frog is the last row of the table, so it is the last skin that was accepted.
    EXPECT_EQ(renderer.Skin(), BombSkin::Frog) << "a refused skin changes nothing";
}

TEST(BombRendererTest, ABombAboutToGoOffHurries) {
    engine::Scene scene("Bombs");
    auto& renderer = scene.CreateNode("Bomb").AddBehaviour<BombRenderer>(nullptr, BombSkeleton(true));
    renderer.Restart();
    renderer.SetRemainingFuse(1.0f);
    EXPECT_EQ(renderer.Animation().CurrentAnimation(), "Bomb");
    EXPECT_TRUE(renderer.Animation().IsLooping());
    // One hundredth of a second under the threshold is enough to switch animations.
    renderer.SetRemainingFuse(BombRenderer::kHurrySeconds - 0.01f);
    EXPECT_EQ(renderer.Animation().CurrentAnimation(), "Bomb Hurry");
    renderer.Restart();
    EXPECT_EQ(renderer.Animation().CurrentAnimation(), "Bomb") << "a reused bomb starts calm";

    auto& plain = scene.CreateNode("Plain").AddBehaviour<BombRenderer>(nullptr, BombSkeleton(false));
    plain.Restart();
    plain.SetRemainingFuse(0.1f);
    EXPECT_EQ(plain.Animation().CurrentAnimation(), "Bomb") << "art without the hurry keeps the main loop";
}

TEST(BombFireRendererTest, TheFlameShowsItsSkinsPictureForItsAge) {
    // Frog is listed twice on purpose: the expected frog_0 and frog_1 show that the first entry
    // wins.
    const JsonReader data("flames", nlohmann::json::parse(R"({"skins": [
        {"skin": "Default", "duration": 0.4, "sprites": ["fire_0", "fire_1"]},
        {"skin": "Frog", "duration": 0.4, "sprites": ["frog_0", "frog_1"]},
        {"skin": "Frog", "duration": 0.4, "sprites": ["second_frog"]}]})"));
    engine::Scene scene("Flames");
    auto& flame = scene.CreateNode("Flame").AddBehaviour<BombFireRenderer>(
        nullptr, BombFireRenderer::ReadAnimations(data));
    // Two pictures share 0.4 s, so each lasts 0.2 s: age 0.25 falls on index 1, and age 0.1 on
    // index 0.
    const struct {
        BombSkin skin;
        float time;
        const char* sprite;
    } cases[] = {{BombSkin::Default, 0.0f, "fire_0"},
                 {BombSkin::Default, 0.25f, "fire_1"},
                 {BombSkin::Frog, 0.1f, "frog_0"},
                 {BombSkin::Frog, 0.3f, "frog_1"},
                 {BombSkin::Pig, 0.1f, "fire_0"}};  // no pictures of its own: the first pair's
    for (const auto& c : cases) {
        flame.SetSkin(c.skin);
        flame.SetTime(c.time);
        ASSERT_NE(flame.Sprite(), nullptr);
        EXPECT_EQ(*flame.Sprite(), c.sprite) << static_cast<int>(c.skin) << " at " << c.time;
    }

    // Bad picture data is refused while it is read, before a renderer gets it.
    const JsonReader bad(
        "flames", nlohmann::json::parse(R"({"skins": [{"skin": "Plaid", "duration": 1, "sprites": []}]})"));
    EXPECT_THROW(BombFireRenderer::ReadAnimations(bad), std::runtime_error);
}

}  // namespace
}  // namespace game
