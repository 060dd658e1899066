/*
 * Checks how scenes registered by name are built, replaced and unloaded while nodes under
 * Persistent() live on. A load returns a Task that holds the result or the error. Behaviours write
 * their calls to a shared log, which shows when the old scene is destroyed, above all when a load
 * or unload is asked for in the middle of that scene's own update.
 */
#include "platform/engine/scene/scene_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using Log = std::vector<std::string>;

// Logs its updates and its destruction under a given name. The onUpdate hook runs after the log
// entry, which lets a test call the manager from inside a pass.
class Tracked : public Behaviour {
  public:
    Tracked(Node& node, Log& log, std::string name) : Behaviour(node), _log(log), _name(std::move(name)) {}
    void Update(float) override {
        _log.push_back(_name + ".Update");
        if (onUpdate) {
            onUpdate();
        }
    }
    void OnDestroy() override { _log.push_back(_name + ".OnDestroy"); }

    std::function<void()> onUpdate;

  private:
    Log& _log;
    std::string _name;
};

class Menu : public Behaviour {
  public:
    using Behaviour::Behaviour;
};

class SceneManagerTest : public testing::Test {
  protected:
    // Registering runs nothing yet: the log gets its entries from the behaviours of a scene that
    // has been loaded. MenuScene carries two Menu behaviours so that a typed load has to choose.
    SceneManagerTest() {
        manager.Register("A",
                         [this](Scene& scene) { scene.CreateNode("a").AddBehaviour<Tracked>(log, "a"); });
        manager.Register("MenuScene", [](Scene& scene) {
            scene.CreateNode("menu").AddBehaviour<Menu>();
            scene.CreateNode("second").AddBehaviour<Menu>();
        });
    }

    // Declared before the manager on purpose: members are destroyed in reverse order, and
    // behaviours that go down with the manager still write to this log.
    Log log;
    SceneManager manager;
};

TEST_F(SceneManagerTest, LoadKeepsPersistentObjectsAndDestroysTheRest) {
    manager.Persistent().CreateChild("AudioPlayer").AddBehaviour<Tracked>(log, "audio");
    ASSERT_TRUE(manager.LoadScene("A").IsDone());
    Scene* first = manager.Current();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ("A", first->Name());

    Task<void> second = manager.LoadScene("MenuScene");
    EXPECT_TRUE(second.IsDone());
    EXPECT_FALSE(second.IsFaulted());
    // The audio behaviour has no OnDestroy entry, so replacing the scene did not touch the
    // persistent node.
    EXPECT_EQ(log, (Log{"a.OnDestroy"}));
    EXPECT_EQ("MenuScene", manager.Current()->Name());
    EXPECT_NE(nullptr, manager.Persistent().FindChild("AudioPlayer"));

    manager.UpdatePersistent(0.1f);
    EXPECT_EQ(log.back(), "audio.Update");
}

TEST_F(SceneManagerTest, TypedLoadYieldsTheFirstComponentOrNull) {
    Task<Menu*> menu = manager.LoadScene<Menu>("MenuScene");
    ASSERT_TRUE(menu.IsDone());
    ASSERT_NE(nullptr, menu.Result());
    EXPECT_EQ("menu", menu.Result()->GetNode().Name());

    // This load succeeds and has no Menu to give, so the result is null and not an error. It also
    // replaces MenuScene, so the pointer from the first load must not be used from here on.
    Task<Menu*> none = manager.LoadScene<Menu>("A");
    ASSERT_TRUE(none.IsDone());
    EXPECT_EQ(nullptr, none.Result());
}

TEST_F(SceneManagerTest, UnknownSceneFailsAndKeepsTheCurrentOne) {
    manager.LoadScene("A");
    Task<Menu*> load = manager.LoadScene<Menu>("Nowhere");
    ASSERT_TRUE(load.IsFaulted());
    try {
        // The fault is stored in the task and thrown when the result is asked for.
        load.Result();
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ("Scene not found: Nowhere", error.what());
    }
    EXPECT_EQ("A", manager.Current()->Name());
    // No OnDestroy entry: the name is looked up before the running scene is given up.
    EXPECT_TRUE(log.empty());
}

TEST_F(SceneManagerTest, ABuildThatThrowsFailsTheLoad) {
    // An exception from the build function ends up in the task and does not escape from LoadScene.
    manager.Register("Broken", [](Scene&) { throw std::runtime_error("missing map"); });
    Task<void> load = manager.LoadScene("Broken");
    ASSERT_TRUE(load.IsFaulted());
    EXPECT_THROW(load.Result(), std::runtime_error);
}

TEST_F(SceneManagerTest, LoadAskedForDuringTheSceneUpdateHappensAfterThePass) {
    // Lives outside the build function because the hook fills it in later, during the update.
    Task<void> menu;
    manager.Register("Level", [&](Scene& scene) {
        auto& first = scene.CreateNode().AddBehaviour<Tracked>(log, "first");
        scene.CreateNode().AddBehaviour<Tracked>(log, "second");
        first.onUpdate = [&] { menu = manager.LoadScene("MenuScene"); };
    });
    manager.LoadScene("Level");

    manager.UpdateCurrent(0.1f);
    EXPECT_EQ(log, (Log{"first.Update", "second.Update", "first.OnDestroy", "second.OnDestroy"}))
        << "the scene that asked finishes its pass before it goes";
    // The delayed load is finished by the time UpdateCurrent returns, with no further call needed.
    ASSERT_TRUE(menu.IsDone());
    EXPECT_EQ("MenuScene", manager.Current()->Name());
}

TEST_F(SceneManagerTest, UnloadingDestroysTheCurrentSceneButNotDuringItsPass) {
    manager.Persistent().CreateChild("AudioPlayer").AddBehaviour<Tracked>(log, "audio");
    manager.LoadScene("A");
    Tracked& a = *manager.Current()->FindFirst<Tracked>();
    bool refused = false;
    // The error is caught inside the hook, so the test sees the refusal itself.
    a.onUpdate = [&] {
        try {
            manager.UnloadCurrent();
        } catch (const std::logic_error&) {
            refused = true;
        }
    };
    manager.UpdateCurrent(0.1f);
    EXPECT_TRUE(refused) << "the scene cannot go from under its own update";

    // Between passes the same call works. It destroys the behaviour, so the reference a must not
    // be used after it.
    manager.UnloadCurrent();
    EXPECT_EQ(nullptr, manager.Current());
    EXPECT_EQ(log, (Log{"a.Update", "a.OnDestroy"}));
    EXPECT_NE(nullptr, manager.Persistent().FindChild("AudioPlayer"));
    manager.UpdateCurrent(0.1f);  // nothing to update, nothing breaks
}

}  // namespace
}  // namespace engine
