/*
 * Checks how the plugin manager starts up, builds plugins from a table and lets go of them, with a
 * simulated host and without one. The table ties an interface to a native and an editor class;
 * whether a host is installed when the plugins are initialised decides which of the two is built.
 * The host's transcript serves as the evidence, since it lists in order what the manager asked of
 * the host. A host must therefore be installed, or removed, before initialisation.
 */
#include "framework/native/plugin_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/native/platform.h"
#include "framework/native/thread.h"
#include "tests/framework/native/native_test_support.h"

namespace {

using brenvik::PluginManager;
using native_test::FrameLoop;

// IsNative lets a test see through the interface which of the two classes was built.
class ISample : public brenvik::IPlugin {
  public:
    virtual bool IsNative() const = 0;
};

class SampleNative final : public ISample {
  public:
    // Both sample classes take the same three arguments, so one table row can build either. The
    // bridge is kept public here so that a test can compare it with the manager's own.
    SampleNative(std::shared_ptr<brenvik::IMessageBridge> bridge,
                 std::shared_ptr<brenvik::ILogger> /*logger*/, brenvik::PluginDestroyer destroyer)
        : bridge(std::move(bridge)), destroyer(std::move(destroyer)) {}
    bool IsNative() const override { return true; }
    // The plugin does not unregister itself; it calls the destroyer it was given, and that makes
    // the manager forget it and tell the host.
    void Destroy() override { destroyer(); }
    std::shared_ptr<brenvik::IMessageBridge> bridge;
    brenvik::PluginDestroyer destroyer;
};

class SampleEditor final : public ISample {
  public:
    SampleEditor(std::shared_ptr<brenvik::IMessageBridge> /*bridge*/,
                 std::shared_ptr<brenvik::ILogger> /*logger*/, brenvik::PluginDestroyer destroyer)
        : destroyer(std::move(destroyer)) {}
    bool IsNative() const override { return false; }
    void Destroy() override { destroyer(); }
    brenvik::PluginDestroyer destroyer;
};

// Deliberately has no row in the table below, for the failed lookup.
class IUnlisted : public brenvik::IPlugin {};

std::vector<brenvik::PluginInfo> SampleTable() {
    return {brenvik::MakePluginInfo<ISample, SampleNative, SampleEditor>("Sample")};
}

// An entry without a message is kept as an empty string, so the result's size still equals the
// number of matching entries.
std::vector<std::string> HostEntries(const std::string& entry) {
    std::vector<std::string> messages;
    for (const host::TranscriptEntry& line : host::Host::Current()->GetTranscript().Entries()) {
        if (line.entry == entry) {
            messages.push_back(line.message.value_or(""));
        }
    }
    return messages;
}

class PluginManagerWithHost : public ::testing::Test {
  protected:
    void SetUp() override {
        host::Host::Install(std::make_unique<host::Host>(host::HostOptions{}));
        PluginManager::InitializePlugins(loop.Scenes(), SampleTable());
    }
    FrameLoop loop;
};

// The whole transcript is compared, so an extra, missing or reordered start-up call fails the
// test.
TEST_F(PluginManagerWithHost, StartsTheHostThenTheBridgeThenTheThreads) {
    std::vector<std::string> order;
    for (const host::TranscriptEntry& line : host::Host::Current()->GetTranscript().Entries()) {
        order.push_back(line.entry + " " + line.message.value_or(""));
    }
    EXPECT_EQ(order,
              (std::vector<std::string>{"setActivity present", "initializePlugins 2.10.3",
                                        "MessageBridge.initialize receiver", "Thread.initialize receiver"}));
    EXPECT_TRUE(PluginManager::UsesHost());
    EXPECT_EQ(PluginManager::GetLogger()->Tag(), "brenvik");
    EXPECT_NE(loop.Scenes().Persistent().FindChild(brenvik::Thread::DispatcherName), nullptr);
}

TEST_F(PluginManagerWithHost, APluginIsBuiltOnceUntilItIsDestroyed) {
    std::shared_ptr<ISample> first = PluginManager::CreatePlugin<ISample>();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsNative());
    EXPECT_EQ(PluginManager::CreatePlugin<ISample>(), first);
    EXPECT_EQ(HostEntries("addPlugin"), std::vector<std::string>{"Sample"});
    EXPECT_EQ(std::dynamic_pointer_cast<SampleNative>(first)->bridge, PluginManager::Bridge());

    // The test still holds `first` after this, so its memory cannot be reused and the comparison
    // with `second` really tells two objects apart.
    first->Destroy();
    EXPECT_EQ(HostEntries("removePlugin"), std::vector<std::string>{"Sample"});
    EXPECT_TRUE(host::Host::Current()->Plugins().empty());
    std::shared_ptr<ISample> second = PluginManager::CreatePlugin<ISample>();
    EXPECT_NE(second, first);
    EXPECT_EQ(HostEntries("addPlugin"), (std::vector<std::string>{"Sample", "Sample"}));
}

// The lookup has to fail before the host hears of the plugin, hence no addPlugin entry.
TEST_F(PluginManagerWithHost, AnInterfaceWithoutARowIsALookupErrorThatChangesNothing) {
    EXPECT_THROW(PluginManager::CreatePlugin<IUnlisted>(), std::out_of_range);
    EXPECT_TRUE(HostEntries("addPlugin").empty());
}

TEST_F(PluginManagerWithHost, TheHostsMainThreadRunsWhatIsSentThereInItsTurn) {
    bool onMainThread = false;
    double ranAt = -1.0;
    EXPECT_FALSE(brenvik::Thread::IsMainThread());
    // True means the request was accepted, not that the action has run; the flag is checked only
    // after a frame.
    EXPECT_TRUE(brenvik::Thread::RunOnMainThread([&] { onMainThread = brenvik::Thread::IsMainThread(); }));
    brenvik::Thread::RunOnMainThreadDelayed([&] { ranAt = host::Host::Current()->Now(); }, 0.25F);
    loop.RunFrame();
    EXPECT_TRUE(onMainThread);
    loop.RunUntil([&] { return ranAt >= 0.0; });
    EXPECT_GE(ranAt, 0.25 - 1e-6);
    EXPECT_LT(ranAt, 0.25 + FrameLoop::FrameSeconds);
}

TEST(PluginManagerWithoutHost, EverythingIsInert) {
    FrameLoop loop;
    // Clears any installed host before initialisation, so the editor class is the one built.
    host::Host::Install(nullptr);
    PluginManager::InitializePlugins(loop.Scenes(), SampleTable());
    EXPECT_FALSE(PluginManager::UsesHost());
    EXPECT_FALSE(PluginManager::CreatePlugin<ISample>()->IsNative());
    EXPECT_EQ(PluginManager::Bridge()->Call("Platform_getDensity", ""), "");
    EXPECT_TRUE(brenvik::Thread::IsMainThread());
    // The engine answers for the device instead of failing to parse empty answers.
    EXPECT_EQ(brenvik::Platform::GetViewSize(), (brenvik::PixelSize{1280, 720}));
    EXPECT_EQ(brenvik::Platform::GetDeviceId().Result(), "");
}

}  // namespace
