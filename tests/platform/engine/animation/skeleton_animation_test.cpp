/*
 * Checks the poses, track timing, callbacks, skins and data swaps of a skeleton animation against
 * a small rig written inline as JSON. A test starts a track with Play, moves it with Update and
 * reads the result as draw items, mostly through the fixture's Item, which finds one by the sprite
 * drawn after attachment keys and skin have been applied. The rig's numbers are round, so that
 * expected positions can be worked out by hand.
 */
#include "platform/engine/animation/skeleton_animation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::HasSubstr;

// An arm sticking out one unit to the right of the root, turned a quarter up, with a hand one unit
// further along it; plus a few animations with round numbers.
constexpr const char* kArm = R"({
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 1, "rotation": 90},
    {"name": "hand", "parent": "arm", "x": 1}
  ],
  "slots": [
    {"name": "sleeve", "bone": "arm", "attachment": "Hero/sleeve"},
    {"name": "hand", "bone": "hand", "attachment": "Hero/hand", "color": [1, 1, 1, 1]}
  ],
  "skins": {
    "red": {"sleeve": "Hero/red_sleeve"},
    "gloved": {"hand": {"Hero/fist": "Hero/glove_fist"}}
  },
  "animations": {
    "wave": {
      "bones": {"arm": {"rotate": [
        {"time": 0, "angle": 0}, {"time": 1, "angle": 90, "curve": "stepped"}, {"time": 2, "angle": -90}]}}
    },
    "reach": {
      "bones": {
        "arm": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 2, "y": 0}]},
        "hand": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 3, "y": 1}]}
      },
      "slots": {"hand": {
        "attachment": [{"time": 0, "name": "Hero/hand"}, {"time": 0.5, "name": "Hero/fist"}, {"time": 0.75, "name": null}],
        "color": [{"time": 0, "color": [1, 1, 1, 1]}, {"time": 1, "color": [0, 0, 0, 0]}]
      }}
    },
    "idle": {"duration": 1.5}
  }
})";

class SkeletonAnimationTest : public ::testing::Test {
  protected:
    // Poses the skeleton anew on each call and copies the items into the member, so the returned
    // reference stays valid after the span is gone. The next call overwrites that storage, so a
    // test that needs two items keeps copies of them.
    const SkeletonDrawItem& Item(const std::string& slotSprite) {
        const std::span<const SkeletonDrawItem> now = animation.Pose();
        pose.assign(now.begin(), now.end());
        for (const SkeletonDrawItem& item : pose) {
            if (item.sprite == slotSprite) {
                return item;
            }
        }
        // A miss is recorded as a failure and the test runs on with the first item, so the pose
        // must hold at least one.
        ADD_FAILURE() << "no sprite " << slotSprite;
        return pose.front();
    }

    // Declared before animation, which is constructed from it.
    std::shared_ptr<const SkeletonData> data = SkeletonData::Parse(kArm, "arm.json");
    SkeletonAnimation animation{data};
    std::vector<SkeletonDrawItem> pose;
};

TEST_F(SkeletonAnimationTest, RestPoseComposesTheBoneHierarchy) {
    // The arm's base is at (1, 0). Its quarter turn takes the hand's local (1, 0) to (0, 1), which
    // puts the hand at (1, 1).
    const SkeletonDrawItem hand = Item("Hero/hand");

    // The arm turns a quarter, so the hand ends up above the arm's base instead of to its right.
    EXPECT_NEAR(hand.x, 1.0f, 1e-5f);
    EXPECT_NEAR(hand.y, 1.0f, 1e-5f);
    EXPECT_NEAR(hand.rotation, 90.0f, 1e-4f);
    EXPECT_EQ(pose.size(), 2u);
    EXPECT_EQ(pose[0].sprite, "Hero/sleeve");  // Slots come back to front.
    EXPECT_EQ(hand.drawOrder, 1);
}

TEST_F(SkeletonAnimationTest, MirroringFlipsPositionsAndReportsANegativeScaleX) {
    animation.SetScaleX(-1.0f);

    const SkeletonDrawItem hand = Item("Hero/hand");

    EXPECT_NEAR(hand.x, -1.0f, 1e-5f);
    EXPECT_NEAR(hand.y, 1.0f, 1e-5f);
    // Drawn mirrored: the sprite's x axis must point up, as the unmirrored one does.
    EXPECT_NEAR(hand.scaleX, -1.0f, 1e-5f);
    EXPECT_NEAR(hand.scaleY, 1.0f, 1e-5f);
    // At -90 degrees the sprite's x axis points to (0, -1), and the scale of -1 turns that round
    // to (0, 1), which is up.
    EXPECT_NEAR(hand.rotation, -90.0f, 1e-4f);
}

TEST_F(SkeletonAnimationTest, KeysInterpolateLinearlyOrHoldWhenStepped) {
    struct Case {
        float time;
        float armAngle;  // Where the keys put the arm: rest 90 plus 0 -> 90 linear, 90 held, then -90.
    };
    // At 0.5 s the arm is half way to 90, so 90 + 45 = 135. The stepped key at 1 s holds 180 right
    // up to 1.9 s, and at 2 s the last key gives 90 - 90 = 0.
    const Case cases[] = {{0.0f, 90.0f}, {0.5f, 135.0f}, {1.0f, 180.0f}, {1.9f, 180.0f}, {2.0f, 0.0f}};
    for (const Case& c : cases) {
        // Playing again starts the track from zero, so each time in the table is absolute and not
        // added to the one before.
        animation.Play("wave", false);
        animation.Update(c.time);
        // The hand sits one unit along the arm from the arm's base at (1, 0).
        const float radians = c.armAngle * 3.14159265f / 180.0f;
        const SkeletonDrawItem hand = Item("Hero/hand");
        EXPECT_NEAR(hand.x, 1.0f + std::cos(radians), 1e-5f) << "at " << c.time;
        EXPECT_NEAR(hand.y, std::sin(radians), 1e-5f) << "at " << c.time;
    }
}

TEST_F(SkeletonAnimationTest, TranslateAddsScaleMultipliesAndSlotKeysReplace) {
    animation.Play("reach", false);
    animation.Update(0.5f);

    const SkeletonDrawItem sleeve = Item("Hero/sleeve");
    EXPECT_NEAR(sleeve.x, 2.0f, 1e-5f);  // Rest x 1 plus half of 2.
    // The key at 0.5 s already applies at its own time, so the hand is found under its new sprite
    // name. Its scale is half way from 1 to 3, and its alpha half way from 1 to 0.
    const SkeletonDrawItem fist = Item("Hero/fist");
    EXPECT_NEAR(fist.scaleX, 2.0f, 1e-5f);
    EXPECT_NEAR(fist.tint.a, 0.5f, 1e-5f);

    animation.Update(0.3f);  // Past the key that empties the hand.
    // At 0.8 s the null attachment of the 0.75 s key leaves the hand slot with nothing to draw, so
    // just the sleeve remains.
    EXPECT_EQ(animation.Pose().size(), 1u);
}

TEST_F(SkeletonAnimationTest, SkinsSwapWholeSlotsOrNamedAttachments) {
    // This skin gives the sleeve slot one sprite outright, while "gloved" below maps single
    // attachment names within the hand slot.
    animation.SetSkin("red");
    EXPECT_EQ(Item("Hero/red_sleeve").drawOrder, 0);

    animation.SetSkin("gloved");
    animation.Play("reach", false);
    EXPECT_EQ(Item("Hero/hand").drawOrder, 1);  // Not in the glove's table: drawn as named.
    // At 0.6 s the track has switched the slot to Hero/fist, which the skin's table turns into
    // Hero/glove_fist.
    animation.Update(0.6f);
    EXPECT_EQ(Item("Hero/glove_fist").drawOrder, 1);

    // Taking the skin off leaves the track at 0.6 s, so the plain fist shows.
    animation.SetSkin("");
    EXPECT_EQ(Item("Hero/fist").drawOrder, 1);
}

TEST_F(SkeletonAnimationTest, UnknownNamesAreClearErrorsThatChangeNothing) {
    // Sets a skin, a track and a time first, so that the checks after the two throws can show that
    // a bad name is refused before any of them is touched.
    animation.SetSkin("red");
    animation.Play("wave", true);
    animation.Update(0.5f);

    EXPECT_THAT(
        [&] { animation.Play("dance", false); },
        ::testing::ThrowsMessage<std::invalid_argument>(HasSubstr("Animation not found: dance in arm.json")));
    EXPECT_THAT([&] { animation.SetSkin("blue"); }, ::testing::ThrowsMessage<std::invalid_argument>(
                                                        HasSubstr("Skin not found: blue in arm.json")));

    EXPECT_EQ(animation.CurrentAnimation(), "wave");
    EXPECT_FLOAT_EQ(animation.TrackTime(), 0.5f);
    EXPECT_EQ(animation.Skin(), "red");
}

TEST_F(SkeletonAnimationTest, OneShotCompletesOnceAndHoldsItsLastPose) {
    int completions = 0;
    animation.Play("wave", false, [&] { ++completions; });

    animation.Update(1.5f);
    EXPECT_EQ(completions, 0);
    // 1.5 + 5.0 runs far past the last key at 2 s. The time stops at 2.0, where the arm is at 90 -
    // 90 = 0 degrees, and the further update must not call back again.
    animation.Update(5.0f);
    animation.Update(1.0f);

    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(animation.IsComplete());
    EXPECT_FLOAT_EQ(animation.TrackTime(), 2.0f);
    EXPECT_NEAR(Item("Hero/sleeve").rotation, 0.0f, 1e-3f);
}

TEST_F(SkeletonAnimationTest, LoopCallsBackOnlyAtTheEndOfItsFirstCycle) {
    int completions = 0;
    animation.Play("idle", true, [&] { ++completions; });

    animation.Update(1.0f);
    // 2.0 s wraps to 0.5 s in the 1.5 s cycle. The next step reaches 2.0 again and wraps a second
    // time, but the callback count stays at one.
    animation.Update(1.0f);  // Crosses the end at 1.5 s.
    animation.Update(1.5f);  // And again.

    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(animation.IsLooping());
    EXPECT_NEAR(animation.TrackTime(), 0.5f, 1e-5f);
}

TEST_F(SkeletonAnimationTest, CallbackMayPlayTheNextAnimationAndAReplacedOneNeverCallsBack) {
    std::vector<std::string> log;
    animation.Play("reach", false, [&] { log.push_back("reach replaced?"); });
    animation.Play("wave", false, [&] {
        log.push_back("wave done");
        animation.Play("idle", true, [&] { log.push_back("idle cycle"); });
    });

    // The step passes the end of "wave" at 2.0 s by half a second. The callback starts "idle"
    // inside this update, and the surplus is not handed on, so the new track stands at 0
    // afterwards.
    animation.Update(2.5f);

    EXPECT_EQ(log, std::vector<std::string>{"wave done"});
    EXPECT_EQ(animation.CurrentAnimation(), "idle");
    EXPECT_FLOAT_EQ(animation.TrackTime(), 0.0f);
    animation.Update(1.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"wave done", "idle cycle"}));
}

TEST_F(SkeletonAnimationTest, SetDataCarriesTheAnimationOn) {
    // Another hero skin: the same rig, the arm a little longer.
    std::string longer = kArm;
    // 22 is the length of the text searched for, and has to change with it. Otherwise the
    // replacement leaves stray characters or eats into the JSON after it.
    longer.replace(longer.find(R"("x": 1, "rotation": 90)"), 22, R"("x": 3, "rotation": 90)");
    int completions = 0;
    animation.SetScaleX(-1.0f);
    animation.SetSkin("red");
    animation.Play("wave", false, [&] { ++completions; });
    animation.Update(0.5f);

    animation.SetData(SkeletonData::Parse(longer, "arm_long.json"));

    EXPECT_EQ(animation.CurrentAnimation(), "wave");
    EXPECT_FALSE(animation.IsLooping());
    EXPECT_FLOAT_EQ(animation.TrackTime(), 0.5f);
    EXPECT_FLOAT_EQ(animation.ScaleX(), -1.0f);
    // The new arm starts at x 3, and the mirroring kept from before makes that -3. Finding the red
    // sprite shows that the skin was carried over too.
    EXPECT_NEAR(Item("Hero/red_sleeve").x, -3.0f, 1e-5f);
    // 0.5 + 2.0 passes the end at 2 s, so the callback given to Play before the swap must still
    // fire.
    animation.Update(2.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(SkeletonAnimationTest, SetDataWithoutTheAnimationEmptiesTheTrack) {
    animation.SetSkin("red");
    animation.Play("wave", true);

    // The new data has neither the animation nor the skin in use. Both are dropped quietly, unlike
    // in Play and SetSkin, which throw on an unknown name.
    animation.SetData(SkeletonData::Parse(R"({"bones": [{"name": "root"}]})", "bare.json"));

    EXPECT_EQ(animation.CurrentAnimation(), "");
    EXPECT_EQ(animation.Skin(), "");
    EXPECT_TRUE(animation.Pose().empty());
    // Updating without a track must be harmless, since a swap can leave the animation in this
    // state.
    animation.Update(1.0f);
}

}  // namespace
}  // namespace engine
