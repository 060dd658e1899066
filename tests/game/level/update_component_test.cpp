#include "game/level/update_component.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/scene/scene.h"

namespace game {
namespace {

using ::testing::ElementsAreArray;

// A derived part registers its callbacks after the part it builds on, and must run first: every
// list runs backwards, each on its own, however the registrations of the kinds interleave.
TEST(UpdateComponentTest, EveryListRunsLastRegisteredFirst) {
    engine::Scene scene("UpdateComponentTest");
    auto& component = scene.CreateNode("Crate").AddBehaviour<UpdateComponent>();
    std::vector<std::string> heard;
    for (const std::string part : {"base", "derived"}) {
        component.OnBegin([&heard, part] { heard.push_back("begin " + part); })
            .OnUpdate([&heard, part](float dt) { heard.push_back(fmt::format("update {} {}", part, dt)); })
            .OnEnd([&heard, part] { heard.push_back("end " + part); });
    }
    component.SetTimeMultiplier(0.5f);

    struct Case {
        const char* list;
        std::function<void()> run;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"begin", [&] { component.RunBegin(); }, {"begin derived", "begin base"}},
        {"update", [&] { component.RunUpdate(0.04f); }, {"update derived 0.02", "update base 0.02"}},
        {"end", [&] { component.RunEnd(); }, {"end derived", "end base"}},
    };
    for (const Case& test : cases) {
        heard.clear();
        test.run();
        EXPECT_THAT(heard, ElementsAreArray(test.expected)) << test.list;
    }
}

}  // namespace
}  // namespace game
