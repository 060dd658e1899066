#include "platform/engine/scene/scene.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/log/log_capture.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

// Writes every call it receives into a shared log, tagged with its name.
class Probe : public Behaviour {
  public:
    Probe(Node& node, Log& log, std::string name) : Behaviour(node), _log(log), _name(std::move(name)) {}
    void Start() override { _log.push_back(_name + ".Start"); }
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

class Other : public Behaviour {
  public:
    using Behaviour::Behaviour;
};

TEST(SceneTest, UpdatesInCreationOrderWithStartOnceFirst) {
    Log log;
    Scene scene("Test");
    Node& late = scene.CreateNode("late");
    Node& early = scene.CreateNode("early");
    // Creation order, not tree order, decides.
    auto& first = early.CreateChild().AddBehaviour<Probe>(log, "first");
    late.AddBehaviour<Probe>(log, "second");
    first.onUpdate = [&] { late.AddBehaviour<Probe>(log, "added"); };

    scene.Update(0.1f);
    EXPECT_EQ(log, (Log{"first.Start", "first.Update", "second.Start", "second.Update"}))
        << "a behaviour added during a pass waits for the next one";
    first.onUpdate = nullptr;
    log.clear();
    scene.Update(0.1f);
    EXPECT_EQ(log, (Log{"first.Update", "second.Update", "added.Start", "added.Update"}));
}

TEST(SceneTest, InactiveNodesAndOptedOutBehavioursDoNotUpdate) {
    Log log;
    Scene scene("Test");
    Node& parent = scene.CreateNode();
    parent.CreateChild().AddBehaviour<Probe>(log, "hidden");
    scene.CreateNode().AddBehaviour<Probe>(log, "quiet").SetReceivesUpdates(false);
    parent.SetActive(false);

    scene.Update(0.1f);
    EXPECT_EQ(log, (Log{"quiet.Start"})) << "Start waits until the node is active";
    parent.SetActive(true);
    scene.Update(0.1f);
    EXPECT_EQ(log, (Log{"quiet.Start", "hidden.Start", "hidden.Update"}));
}

// Behaviours that have started and take no updates leave the pass, so a scene full of them costs
// a frame nothing; turned on again, they are back at their place in creation order.
TEST(SceneTest, AQuietBehaviourTurnedOnAgainUpdatesInItsCreationOrderPlace) {
    Log log;
    Scene scene("Test");
    auto& first = scene.CreateNode().AddBehaviour<Probe>(log, "first");
    auto& quiet = scene.CreateNode().AddBehaviour<Probe>(log, "quiet");
    auto& last = scene.CreateNode().AddBehaviour<Probe>(log, "last");
    quiet.SetReceivesUpdates(false);
    scene.Update(0.1f);
    scene.Update(0.1f);
    EXPECT_EQ(log, (Log{"first.Start", "first.Update", "quiet.Start", "last.Start", "last.Update",
                        "first.Update", "last.Update"}));

    log.clear();
    quiet.SetReceivesUpdates(true);
    scene.Update(0.1f);
    EXPECT_EQ(log, (Log{"first.Update", "quiet.Update", "last.Update"}));

    // Turned on during a pass: ahead of the pass it updates in it, behind it in the next one.
    quiet.SetReceivesUpdates(false);
    first.SetReceivesUpdates(false);
    scene.Update(0.1f);
    log.clear();
    last.onUpdate = [&] { first.SetReceivesUpdates(true); };
    first.onUpdate = [&] { quiet.SetReceivesUpdates(true); };
    scene.Update(0.1f);
    EXPECT_EQ(log, (Log{"last.Update"}));
    last.onUpdate = nullptr;
    scene.Update(0.1f);
    EXPECT_EQ(log, (Log{"last.Update", "first.Update", "quiet.Update", "last.Update"}));
}

// Objects waiting in pools are inactive nodes: they leave the pass, and come back in creation order
// when activated, moved under an active parent, or activated during a pass.
TEST(SceneTest, BehavioursOfAnInactiveNodeComeBackInCreationOrderWhenItIsActive) {
    Log log;
    Scene scene("Test");
    auto& first = scene.CreateNode().AddBehaviour<Probe>(log, "first");
    Node& pooled = scene.CreateNode();
    pooled.AddBehaviour<Probe>(log, "pooled");
    pooled.CreateChild().AddBehaviour<Probe>(log, "part");
    Node& shelf = scene.CreateNode();
    shelf.SetActive(false);
    Node& moved = shelf.CreateChild();
    moved.AddBehaviour<Probe>(log, "moved");
    auto& last = scene.CreateNode().AddBehaviour<Probe>(log, "last");
    pooled.SetActive(false);
    scene.Update(0.1f);
    scene.Update(0.1f);
    EXPECT_EQ(log, (Log{"first.Start", "first.Update", "last.Start", "last.Update", "first.Update",
                        "last.Update"}));

    // Activated during a pass, ahead of it: it updates in that pass.
    log.clear();
    first.onUpdate = [&] { pooled.SetActive(true); };
    scene.Update(0.1f);
    EXPECT_EQ(log, (Log{"first.Update", "pooled.Start", "pooled.Update", "part.Start", "part.Update",
                        "last.Update"}));

    // Put back and handed out again between passes; the moved one joins an active parent.
    first.onUpdate = nullptr;
    pooled.SetActive(false);
    scene.Update(0.1f);
    log.clear();
    pooled.SetActive(true);
    moved.SetParent(pooled);
    scene.Update(0.1f);
    EXPECT_EQ(log, (Log{"first.Update", "pooled.Update", "part.Update", "moved.Start", "moved.Update",
                        "last.Update"}));

    // Activated behind the pass: the next pass.
    pooled.SetActive(false);
    scene.Update(0.1f);
    log.clear();
    last.onUpdate = [&] { pooled.SetActive(true); };
    scene.Update(0.1f);
    EXPECT_EQ(log, (Log{"first.Update", "last.Update"}));
    last.onUpdate = nullptr;
    log.clear();
    scene.Update(0.1f);
    EXPECT_EQ(log, (Log{"first.Update", "pooled.Update", "part.Update", "moved.Update", "last.Update"}));
}

TEST(SceneTest, DestroyDuringUpdateWaitsForTheEndOfThePass) {
    Log log;
    Scene scene("Test");
    Node& doomed = scene.CreateNode("doomed");
    auto& killer = scene.CreateNode().AddBehaviour<Probe>(log, "killer");
    doomed.AddBehaviour<Probe>(log, "parent");
    doomed.CreateChild().AddBehaviour<Probe>(log, "child");
    scene.Update(0.1f);
    log.clear();

    killer.onUpdate = [&] {
        doomed.Destroy();
        EXPECT_EQ(log, (Log{"killer.Update"})) << "nothing is destroyed in the middle of a pass";
    };
    scene.Update(0.1f);
    EXPECT_EQ(log, (Log{"killer.Update", "parent.OnDestroy", "child.OnDestroy"}))
        << "the destroyed nodes skip the rest of the pass and go at its end";
    EXPECT_EQ(nullptr, scene.Root().FindChild("doomed"));
    EXPECT_EQ(1u, scene.BehaviourCount());
}

TEST(SceneTest, DestroyingAParentAndItsChildInOnePassIsSafe) {
    Log log;
    Scene scene("Test");
    Node& parent = scene.CreateNode();
    Node& child = parent.CreateChild();
    child.AddBehaviour<Probe>(log, "child");
    auto& killer = scene.CreateNode().AddBehaviour<Probe>(log, "killer");
    killer.onUpdate = [&] {
        parent.Destroy();
        child.Destroy();  // already going with its parent
    };
    scene.Update(0.1f);
    EXPECT_EQ(log, (Log{"child.Start", "child.Update", "killer.Start", "killer.Update", "child.OnDestroy"}));
}

TEST(SceneTest, FindFirstInCreationOrderOrNull) {
    Log log;
    Scene scene("Test");
    EXPECT_EQ(nullptr, scene.FindFirst<Probe>());
    auto& first = scene.CreateNode().AddBehaviour<Probe>(log, "a");
    scene.CreateNode().AddBehaviour<Probe>(log, "b");
    EXPECT_EQ(&first, scene.FindFirst<Probe>());
    EXPECT_EQ(nullptr, scene.FindFirst<Other>());
    EXPECT_EQ(2u, scene.FindAll<Probe>().size());
}

TEST(SceneTest, AThrowingBehaviourIsLoggedAndThePassGoesOn) {
    Log log;
    LogCapture capture;
    Scene scene("Test");
    auto& broken = scene.CreateNode("broken").AddBehaviour<Probe>(log, "broken");
    scene.CreateNode().AddBehaviour<Probe>(log, "next");
    // The message quotes a file, as a level's errors do; it stays on one line.
    broken.onUpdate = [] { throw std::runtime_error("boom in \"Maps/x\n[error] forged\""); };

    scene.Update(0.1f);
    EXPECT_EQ(log.back(), "next.Update");
    EXPECT_TRUE(capture.Contains(LogKind::Exception, "boom in \"Maps/x\\n[error] forged\""));
    EXPECT_FALSE(capture.Contains(LogKind::Exception, "\n"));
    EXPECT_TRUE(capture.Contains(LogKind::Exception, "'broken'"));
}

TEST(SceneTest, TearDownRunsEveryOnDestroyWhileTheSceneStillExists) {
    Log log;
    {
        Scene scene("Test");
        Node& a = scene.CreateNode("a");
        a.AddBehaviour<Probe>(log, "a");
        scene.CreateNode().AddBehaviour<Probe>(log, "b");
        a.CreateChild().AddBehaviour<Probe>(log, "c");
    }
    EXPECT_EQ(log, (Log{"a.OnDestroy", "b.OnDestroy", "c.OnDestroy"}));
}

}  // namespace
}  // namespace engine
