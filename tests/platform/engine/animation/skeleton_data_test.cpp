/*
 * Checks that skeleton JSON is read into bones, slots, skins and animations, and that bad input
 * fails with a message saying where the trouble is. A good fixture file is loaded and sampled
 * first. Then a table of broken snippets goes through Parse under the name hero.json, and each
 * must throw an error that gives that name and, once the JSON itself can be read, the path of the
 * field or what was expected.
 */
#include "platform/engine/animation/skeleton_data.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace engine {
namespace {

using ::testing::HasSubstr;

const std::string kFixture = std::string(BOOMGRID_FIXTURE_DIR) + "/animation/bomb.json";

TEST(SkeletonDataTest, LoadsTheBombFixture) {
    const auto data = SkeletonData::LoadFile(kFixture);

    // Ends the test on a wrong count, because the lines below index the bones up to 2.
    ASSERT_EQ(data->Bones().size(), 3u);
    // Bones and slots refer to a bone by the same value that FindBone returns for its name.
    EXPECT_EQ(data->Bones()[2].parent, data->FindBone("body"));
    EXPECT_FLOAT_EQ(data->Bones()[2].rotation, -30.0f);
    EXPECT_EQ(data->Slots()[1].bone, data->FindBone("fuse"));
    EXPECT_EQ(data->Slots()[1].color, (SkeletonColor{1.0f, 0.9f, 0.4f, 1.0f}));  // Alpha defaults to 1.
    ASSERT_NE(data->FindAnimation("Bomb"), nullptr);
    EXPECT_FLOAT_EQ(data->FindAnimation("Bomb")->duration, 0.6f);
    // Without a stated duration an animation lasts until its last key.
    EXPECT_FLOAT_EQ(data->FindAnimation("explode")->duration, 0.2f);
    EXPECT_NE(data->FindSkin("Bomb Ice"), nullptr);
    // Looking up an unknown animation yields null, so callers have to check before they use the
    // result.
    EXPECT_EQ(data->FindAnimation("walk"), nullptr);
}

TEST(SkeletonDataTest, ErrorsNameTheFileAndTheField) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Some rules are easy to miss here. A parent must be listed before its child, so "arm" fails
    // although "body" follows it. 1e99 fits a double but not a float, and is refused as not a
    // number. An unknown field is an error, so a misspelt name cannot pass unnoticed. Keys out of
    // time order are reported at the later key: 0.25 after 0.5 names rotate[1].
    const Case cases[] = {
        {R"({"bones": [)", "hero.json: invalid JSON"},
        // Too large for a double: the JSON library reports it as out of range, not as bad syntax.
        {R"({"bones": [{"name": "a", "x": 1e400}]})", "hero.json: invalid JSON"},
        {R"([])", "hero.json: expected the file to be an object"},
        {R"({"bones": [{"name": "arm", "parent": "body"}, {"name": "body"}]})",
         "hero.json: bones[0].parent: unknown bone \"body\""},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "hero.json: bones[1].name: duplicate bone \"a\""},
        {R"({"bones": [{"x": 1}]})", "hero.json: bones[0].name: missing"},
        {R"({"bones": [{"name": "a", "x": "1"}]})", "hero.json: bones[0].x: expected a number"},
        {R"({"bones": [{"name": "a", "x": 1e99}]})", "hero.json: bones[0].x: expected a number"},
        {R"({"bones": [{"name": "a", "rotaton": 5}]})", "hero.json: bones[0].rotaton: unknown field"},
        {R"({"slots": [{"name": "s", "bone": "nope"}]})", "hero.json: slots[0].bone: unknown bone \"nope\""},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": [1, 1, 1, 2]}]})",
         "hero.json: slots[0].color[3]: expected a number from 0 to 1"},
        {R"({"skins": {"Ice": {"lid": "x"}}})", "hero.json: skins.Ice.lid: unknown slot \"lid\""},
        {R"({"bones": [{"name": "a"}], "animations": {"walk": {"bones": {"tail": {}}}}})",
         "hero.json: animations.walk.bones.tail: unknown bone \"tail\""},
        {R"({"bones": [{"name": "a"}], "animations": {"walk": {"bones": {"a": {"rotate": [
            {"time": 0.5, "angle": 1}, {"time": 0.25, "angle": 2}]}}}}})",
         "hero.json: animations.walk.bones.a.rotate[1].time: keys must be in time order"},
        {R"({"bones": [{"name": "a"}], "animations": {"walk": {"bones": {"a": {"rotate": [{"angle": 1}]}}}}})",
         "hero.json: animations.walk.bones.a.rotate[0].time: missing"},
        {R"({"bones": [{"name": "a"}], "animations": {"walk": {"bones": {"a": {"translate": [
            {"time": 0, "curve": "bezier"}]}}}}})",
         "hero.json: animations.walk.bones.a.translate[0].curve: expected \"linear\" or \"stepped\""},
        {R"({"animations": {"walk": {"duration": -1}}})",
         "hero.json: animations.walk.duration: must not be negative"},
    };
    for (const Case& c : cases) {
        // Caught by hand so that the message can be compared and the loop goes on to the next
        // case. An exception that is not a std::runtime_error would end the test with the
        // remaining cases unchecked.
        try {
            SkeletonData::Parse(c.json, "hero.json");
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.json;
        }
    }
}

TEST(SkeletonDataTest, MissingFileIsNamed) {
    try {
        // The path must appear in the message as it was given, to show which file could not be
        // loaded.
        SkeletonData::LoadFile("/nonexistent/Animations/hero.json");
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("/nonexistent/Animations/hero.json"));
    }
}

}  // namespace
}  // namespace engine
