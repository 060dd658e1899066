/*
 * Tests the message bridge between C++ and its host through a scripted transport that records what
 * is sent and can answer by itself. CallAsync wraps the message in a JSON envelope with a fresh
 * callback tag, registers a one-shot handler under that tag and returns a task. The host answers
 * through CallCpp with the same tag, which completes the task and removes the handler. Call is the
 * synchronous path and sends the message without an envelope. The last test covers MessageHelper,
 * which builds the tags for the operations of an ad.
 */
#include "framework/native/message_bridge.h"
#include "framework/native/message_helper.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/framework/native/native_test_support.h"

namespace {

using native_test::MakeScriptedBridge;

// Throws if the envelope is not JSON or has no such member, so a malformed envelope fails the test
// here.
std::string CallbackTagOf(const std::string& envelope) {
    return nlohmann::json::parse(envelope).at("callback_tag").get<std::string>();
}

TEST(MessageBridge, AsyncCallsShareOneCounterAndEachAnswerCompletesItsOwnCall) {
    auto [bridge, transport] = MakeScriptedBridge();
    engine::Task<std::string> first = bridge->CallAsync("X", "one");
    // The message is itself JSON but travels as a plain string, so its quotes are escaped in the
    // envelope.
    engine::Task<std::string> second = bridge->CallAsync("X", "{\"a\":1}");
    engine::Task<std::string> other = bridge->CallAsync("Y", "");

    ASSERT_EQ(transport->sent.size(), 3U);
    EXPECT_EQ(transport->sent[0].tag, "X");
    EXPECT_EQ(transport->sent[0].message, R"({"callback_tag":"X0","message":"one"})");
    EXPECT_EQ(transport->sent[1].message, R"({"callback_tag":"X1","message":"{\"a\":1}"})");
    // The number is counted across all tags: the first call for Y gets 2, not 0.
    EXPECT_EQ(transport->sent[2].message, R"({"callback_tag":"Y2","message":""})");

    // Out of order: the later call's answer first.
    bridge->CallCpp("X1", "second answer");
    EXPECT_FALSE(first.IsDone());
    ASSERT_TRUE(second.IsDone());
    EXPECT_EQ(second.Result(), "second answer");
    bridge->CallCpp("X0", "first answer");
    EXPECT_EQ(first.Result(), "first answer");
    EXPECT_FALSE(other.IsDone());
}

TEST(MessageBridge, TheCallbackCounterWrapsRatherThanOverflowing) {
    // Starts the counter at the largest int32_t, so the second call has to step past it. Signed
    // overflow is undefined in C++, so a plain increment would not do; the expected next value is
    // -2147483648.
    auto [bridge, transport] = MakeScriptedBridge(std::numeric_limits<int32_t>::max());
    bridge->CallAsync("X", "");
    bridge->CallAsync("X", "");
    EXPECT_EQ(CallbackTagOf(transport->sent[0].message), "X2147483647");
    EXPECT_EQ(CallbackTagOf(transport->sent[1].message), "X-2147483648");
}

TEST(MessageBridge, AnAnswerFromInsideTheCallCompletesBeforeCallAsyncReturns) {
    auto [bridge, transport] = MakeScriptedBridge();
    transport->onCall = [transport = transport](const std::string&, const std::string& envelope) {
        // Answers while CallAsync is still sending. The handler must therefore be registered
        // before the envelope goes out, or this answer would find nobody.
        transport->Notify(CallbackTagOf(envelope), "at once");
    };
    engine::Task<std::string> answer = bridge->CallAsync("Now", "");
    ASSERT_TRUE(answer.IsDone());
    EXPECT_EQ(answer.Result(), "at once");
    // The one-shot handler is gone: the tag can be registered again.
    EXPECT_NO_THROW(bridge->RegisterHandler([](const std::string&) {}, "Now0"));
}

TEST(MessageBridge, SynchronousCallsReturnTheHostsTextUnchanged) {
    auto [bridge, transport] = MakeScriptedBridge();
    transport->answers["Q"] = " True\n";
    // The leading space and the newline stay, so reading the text as a boolean or number is up to
    // the caller.
    EXPECT_EQ(bridge->Call("Q", "m"), " True\n");
    EXPECT_EQ(bridge->Call("Unknown", ""), "");
    ASSERT_EQ(transport->sent.size(), 2U);
    EXPECT_EQ(transport->sent[0].message, "m");
}

TEST(MessageBridge, MisuseFailsWithTheTagAndLeavesTheTableAsItWas) {
    auto [bridge, transport] = MakeScriptedBridge();
    std::string received;
    bridge->RegisterHandler([&](const std::string& message) { received = "first:" + message; }, "T");

    // Only std::invalid_argument counts as the expected error; other exceptions pass through and
    // fail the test.
    const auto message = [](const std::function<void()>& misuse) {
        try {
            misuse();
        } catch (const std::invalid_argument& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { bridge->RegisterHandler([](const std::string&) {}, "T"); }),
              "Failed to register handler: T");
    EXPECT_EQ(message([&] { bridge->DeregisterHandler("Nobody"); }), "Failed to deregister handler: Nobody");
    EXPECT_EQ(message([&] { bridge->CallCpp("Gone", "dropped"); }), "Failed to call handler: Gone");

    bridge->CallCpp("T", "m");
    // The first handler still answers, so the refused second registration did not replace it.
    EXPECT_EQ(received, "first:m");
    bridge->DeregisterHandler("T");
    EXPECT_EQ(message([&] { bridge->DeregisterHandler("T"); }), "Failed to deregister handler: T");

    // A second answer under one callback tag finds nobody.
    engine::Task<std::string> answer = bridge->CallAsync("A", "");
    bridge->CallCpp("A0", "once");
    EXPECT_EQ(message([&] { bridge->CallCpp("A0", "twice"); }), "Failed to call handler: A0");
    EXPECT_EQ(answer.Result(), "once");
}

// Registers a handler that destroys this owner and then uses what the handler captured.
struct SelfDestroyingOwner {
    explicit SelfDestroyingOwner(brenvik::IMessageBridge& bridge) : bridge(bridge) {
        // The label is a capture of the handler, not a member of the owner, so it can outlive the
        // owner. Its 64 characters exceed the usual inline buffer of std::string and live on the
        // heap, where a memory checker can notice a use after release.
        bridge.RegisterHandler(
            [this, label = std::string(64, 'o')](const std::string&) {
                // Copied to a local first: once holder is reset this object is gone, and result
                // can no longer be read through it.
                std::string* into = result;
                holder->reset();
                *into = label;
            },
            "Own");
    }
    // DeregisterHandler throws for an unknown tag, and an exception leaving a destructor ends the
    // program, so "Own" must still be registered when the owner dies.
    ~SelfDestroyingOwner() { bridge.DeregisterHandler("Own"); }
    // The handler holds the address of this object, and a copy would deregister the same tag a
    // second time.
    SelfDestroyingOwner(const SelfDestroyingOwner&) = delete;
    SelfDestroyingOwner& operator=(const SelfDestroyingOwner&) = delete;

    brenvik::IMessageBridge& bridge;
    std::unique_ptr<SelfDestroyingOwner>* holder = nullptr;
    std::string* result = nullptr;
};

TEST(MessageBridge, AHandlerMayDeregisterItselfOrDestroyItsOwnerWhileItRuns) {
    auto [bridge, transport] = MakeScriptedBridge();

    // Reads what it captured after the deregistration: that must still be alive.
    std::string seen;
    bridge->RegisterHandler(
        [&, bridge = bridge.get(), captured = std::string(64, 'c')](const std::string&) {
            // The bridge must keep the running handler alive although its table entry is removed
            // here, because the next line reads a capture.
            bridge->DeregisterHandler("Self");
            seen = captured;
        },
        "Self");
    bridge->CallCpp("Self", "");
    EXPECT_EQ(seen, std::string(64, 'c'));

    // An owner that deregisters when destroyed, destroyed by its own notification.
    std::string result;
    auto owner = std::make_unique<SelfDestroyingOwner>(*bridge);
    // Gives the handler access to the variable that owns the object, so that it can destroy the
    // owner from inside the call.
    owner->holder = &owner;
    owner->result = &result;
    bridge->CallCpp("Own", "");
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(result, std::string(64, 'o'));
}

TEST(MessageBridge, ACallThatFailsToReachTheHostLeavesNoHandlerBehind) {
    auto [bridge, transport] = MakeScriptedBridge();
    transport->onCall = [](const std::string&, const std::string&) { throw std::runtime_error("host gone"); };
    // A failed send leaves CallAsync as an exception, not as a failed task.
    EXPECT_THROW(bridge->CallAsync("Lost", ""), std::runtime_error);
    // The handler for Lost0 was registered before the send and must be removed again when the send
    // fails; the refused deregistration shows that it is gone.
    EXPECT_THROW(bridge->DeregisterHandler("Lost0"), std::invalid_argument);
}

TEST(MessageHelper, FramesEachOperationWordBetweenThePrefixAndTheAdId) {
    const brenvik::MessageHelper tags("AdMobInterstitialAd", "unit-7");
    // Each tag is prefix, operation word and ad id joined by underscores. The host must use the
    // same spelling, so a changed word would break the match.
    const std::pair<std::string, std::string> cases[] = {
        {tags.IsLoaded(), "AdMobInterstitialAd_isLoaded_unit-7"},
        {tags.Load(), "AdMobInterstitialAd_load_unit-7"},
        {tags.OnLoaded(), "AdMobInterstitialAd_onLoaded_unit-7"},
        {tags.OnFailedToLoad(), "AdMobInterstitialAd_onFailedToLoad_unit-7"},
        {tags.Show(), "AdMobInterstitialAd_show_unit-7"},
        {tags.OnFailedToShow(), "AdMobInterstitialAd_onFailedToShow_unit-7"},
        {tags.OnClicked(), "AdMobInterstitialAd_onClicked_unit-7"},
        {tags.OnClosed(), "AdMobInterstitialAd_onClosed_unit-7"},
        {tags.SetPosition(), "AdMobInterstitialAd_setPosition_unit-7"},
        {tags.SetSize(), "AdMobInterstitialAd_setSize_unit-7"},
        {tags.SetVisible(), "AdMobInterstitialAd_setVisible_unit-7"},
        {tags.GetPosition(), "AdMobInterstitialAd_getPosition_unit-7"},
        {tags.GetSize(), "AdMobInterstitialAd_getSize_unit-7"},
        {tags.IsVisible(), "AdMobInterstitialAd_isVisible_unit-7"},
        {tags.CreateInternalAd(), "AdMobInterstitialAd_createInternalAd_unit-7"},
        {tags.DestroyInternalAd(), "AdMobInterstitialAd_destroyInternalAd_unit-7"},
    };
    for (const auto& [tag, expected] : cases) {
        EXPECT_EQ(tag, expected);
    }
}

}  // namespace
