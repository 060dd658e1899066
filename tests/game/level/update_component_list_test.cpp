// The step visits only the update components that have something to do, and visits them in the
// order a walk of the whole list would: from its last place to its first, where removals move the
// last component into the hole they leave.
#include "game/level/update_component_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/level/update_activity.h"
#include "level_core_world.h"

namespace game::coretest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class UpdateComponentListTest : public ::testing::Test {
  protected:
    UpdateComponentListTest() {
        world.entities->AddActivity(std::make_shared<UpdateActivity>(*world.entities));
    }

    /// A crate that notes its name in `order` each step.
    Crate& Make(const std::string& name) {
        Crate& crate = world.Make(name);
        crate.onUpdate = [this, &crate](float) { order.push_back(crate.name); };
        return crate;
    }
    static UpdateComponent& Updates(Crate& crate) { return *crate.GetUpdateComponent(); }

    /// The names noted in one step.
    std::vector<std::string> Step() {
        order.clear();
        world.entities->ProcessUpdate(0.02f);
        return order;
    }

    CoreWorld world;
    std::vector<std::string> order;
};

TEST_F(UpdateComponentListTest, QuietComponentsArePassedOverAndTheOthersKeepTheWholeListsOrder) {
    Crate& a = Make("a");
    Make("c");
    Make("e");
    Crate& quiet = Make("quiet");
    Updates(quiet).SetUpdatesEachStep(false);
    EXPECT_THAT(Step(), ElementsAre("e", "c", "a"));

    // The whole list becomes [quiet, c, e]: the last one moved into a's place. A list of the
    // updating ones alone would have become [e, c] and walked them the other way round.
    a.Kill();
    EXPECT_THAT(Step(), ElementsAre("e", "c"));
    EXPECT_EQ(world.entities->UpdateComponents().size(), 3u);

    Updates(quiet).SetUpdatesEachStep(true);
    EXPECT_THAT(Step(), ElementsAre("e", "c", "quiet"));
}

TEST_F(UpdateComponentListTest, TurningOnOrOffDuringAWalkCountsWhenTheWalkGetsThere) {
    Crate& first = Make("first");
    Crate& second = Make("second");
    Crate& third = Make("third");
    Updates(first).SetUpdatesEachStep(false);
    third.onUpdate = [&](float) {
        order.push_back("third");
        Updates(first).SetUpdatesEachStep(true);  // not reached yet: it runs in this walk
        Updates(second).SetUpdatesEachStep(false);
    };
    EXPECT_THAT(Step(), ElementsAre("third", "first"));
    EXPECT_FALSE(Updates(second).UpdatesEachStep());
}

TEST_F(UpdateComponentListTest, WithoutUpdateCallbacksAComponentIsNeverVisitedAndOneAddedLaterIs) {
    Crate& crate = Make("crate");
    UpdateComponent& bare = world.View().CreateChild().AddBehaviour<UpdateComponent>();
    EXPECT_FALSE(bare.UpdatesEachStep()) << "nothing to run";
    EXPECT_TRUE(Updates(crate).UpdatesEachStep());

    // Registered while quiet, its place follows it through the removals around it; turned on
    // through a new callback, it runs from there.
    Crate& plain = Make("plain");
    Updates(plain).SetUpdatesEachStep(false);
    crate.Kill();
    Updates(plain).OnUpdate([this](float) { order.push_back("late callback"); });
    EXPECT_THAT(Step(), IsEmpty()) << "still turned off";
    Updates(plain).SetUpdatesEachStep(true);
    EXPECT_THAT(Step(), ElementsAre("late callback", "plain"));
}

TEST_F(UpdateComponentListTest, AComponentBackFromItsPoolKeepsWhetherItUpdates) {
    Crate& crate = Make("crate");
    Updates(crate).SetUpdatesEachStep(false);
    crate.Kill();
    Crate& again = Make("again");
    ASSERT_EQ(&again, &crate) << "the pool hands the same object out again";
    EXPECT_THAT(Step(), IsEmpty());
    Updates(again).SetUpdatesEachStep(true);
    EXPECT_THAT(Step(), ElementsAre("again"));
}

// Crosses several machine words of the marks, with removals everywhere and most components quiet,
// against a plain walk of the whole list that asks each component whether it updates.
TEST_F(UpdateComponentListTest, ManyComponentsWalkAsThePlainListWould) {
    std::vector<Crate*> crates;
    for (int i = 0; i < 300; ++i) {
        crates.push_back(&Make("c" + std::to_string(i)));
        Updates(*crates.back()).SetUpdatesEachStep(i % 7 == 0 || i % 64 == 63);
    }
    for (int i = 0; i < 300; i += 5) {
        crates[static_cast<size_t>(i)]->Kill();
    }
    std::vector<std::string> expected;
    const std::vector<UpdateComponent*>& all = world.entities->UpdateComponents().Items();
    for (size_t index = all.size(); index-- > 0;) {
        if (all[index]->UpdatesEachStep()) {
            expected.push_back(static_cast<Crate*>(all[index]->Entity())->name);
        }
    }
    EXPECT_EQ(Step(), expected);
    EXPECT_GT(expected.size(), 30u);
}

}  // namespace
}  // namespace game::coretest
