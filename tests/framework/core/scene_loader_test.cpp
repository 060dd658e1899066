/*
 * Checks that DefaultSceneLoader loads a registered scene by name and returns a task that holds
 * the component of the requested type, a null pointer when the scene has none, or a failure when
 * the name is unknown.
 */
#include "framework/core/scene_loader.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/engine/scene/behaviour.h"
#include "platform/engine/scene/scene_manager.h"

namespace brenvik {
namespace {

class Screen : public engine::Behaviour {
  public:
    using engine::Behaviour::Behaviour;
};

TEST(SceneLoaderTest, YieldsTheNewScenesComponentOrNothingAndPassesFailuresOn) {
    engine::SceneManager scenes;
    scenes.Register("WithScreen",
                    [](engine::Scene& scene) { scene.CreateNode("screen").AddBehaviour<Screen>(); });
    scenes.Register("Bare", [](engine::Scene& scene) { scene.CreateNode("nothing"); });
    DefaultSceneLoader loader(scenes);
    EXPECT_TRUE(loader.Initialize().Result());

    engine::Task<Screen*> found = loader.LoadScene<Screen>("WithScreen");
    ASSERT_TRUE(found.IsDone());
    ASSERT_NE(found.Result(), nullptr);
    // The component must come from the scene that is now current, not from one loaded before.
    EXPECT_EQ(&found.Result()->GetScene(), scenes.Current());

    engine::Task<Screen*> none = loader.LoadScene<Screen>("Bare");
    ASSERT_TRUE(none.IsDone());
    EXPECT_EQ(none.Result(), nullptr);
    EXPECT_EQ(scenes.Current()->Name(), "Bare");

    // LoadScene itself does not throw here: the task carries the failure, and Result rethrows it.
    engine::Task<Screen*> missing = loader.LoadScene<Screen>("NoSuchScene");
    EXPECT_TRUE(missing.IsFaulted());
    EXPECT_THROW(missing.Result(), std::runtime_error);
}

}  // namespace
}  // namespace brenvik
