// The four dialogs of a level on their shipped layouts, with the real store and shop-booster services
// over an in-memory save and an ads service whose answer the test gives by hand.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/data_manager.h"
#include "framework/core/service_locator.h"
#include "game/services/ads_manager.h"
#include "game/services/shop_booster_manager.h"
#include "game/services/store_manager.h"
#include "game/ui/block_dialog.h"
#include "game/ui/dialog_events.h"
#include "game/ui/level_completed_dialog.h"
#include "game/ui/level_end_dialogs.h"
#include "game/ui/pause_dialog.h"
#include "platform/engine/assets/assets.h"
#include "platform/engine/prefs/memory_preferences.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/layout.h"
#include "tests/game/ui/ui_screen_fixture.h"

namespace game {
namespace {

/// Answers each rewarded ad when the test says so.
class HandAnsweredAds : public IAdsManager {
  public:
    // The promise is fulfilled before its task is handed out, so a caller that waits on it finds
    // the answer already there.
    engine::Task<bool> Initialize() override {
        engine::Promise<bool> ready;
        ready.SetResult(true);
        return ready.GetTask();
    }
    void Destroy() override {}
    engine::Task<AdAnswer> ShowInterstitialAd() override { return Pending(); }
    engine::Task<AdAnswer> ShowRewardedAd() override {
        ++rewardedAsked;
        return Pending();
    }
    // Answers the oldest request still open. The promise is copied out and removed from the queue
    // before it is fulfilled, so code that runs on the answer may ask for another ad without
    // disturbing the one being answered. At least one request must be open, because front() on an
    // empty vector is undefined.
    void Answer(bool success) {
        engine::Promise<AdAnswer> pending = _pending.front();
        _pending.erase(_pending.begin());
        pending.SetResult(AdAnswer{.Success = success, .Message = std::nullopt});
    }

    int rewardedAsked = 0;

  private:
    // Keeps the promise in the queue and hands out its task, which stays unfinished until Answer
    // reaches it. Interstitial and rewarded requests share this one queue, in the order they were
    // asked.
    engine::Task<AdAnswer> Pending() {
        _pending.emplace_back();
        return _pending.back().GetTask();
    }
    std::vector<engine::Promise<AdAnswer>> _pending;
};

// Puts the services a level dialog needs into the service locator and watches three outcomes: the
// value a dialog hides with, the balances gained since the start, and the buttons reported through
// DialogEvents. A test shows a dialog, passes it through Opened, presses buttons by widget name
// and runs frames until the dialog has gone.
class LevelDialogsTest : public UiScreenTest {
  protected:
    void SetUp() override {
        engine::Assets::SetRoot(std::filesystem::path(BOOMGRID_SOURCE_DIR) / "assets");
        // Both services share one data manager over fresh in-memory preferences, so each test
        // begins with a new save and leaves nothing for the next.
        auto data =
            std::make_shared<brenvik::DefaultDataManager>(std::make_shared<engine::MemoryPreferences>());
        store = StoreHelper::CreateStoreManager(data);
        boosters = std::make_shared<DefaultShopBoosterManager>(data);
        ASSERT_TRUE(store->Initialize().Result());
        ASSERT_TRUE(boosters->Initialize().Result());
        // Show takes only a canvas, so the dialogs get their services through the locator; these
        // must be in place before the first dialog opens.
        brenvik::ServiceLocator::Provide<IStoreManager>(store);
        brenvik::ServiceLocator::Provide<IShopBoosterManager>(boosters);
        brenvik::ServiceLocator::Provide<IAdsManager>(ads);
        // Read once the store has initialized, so that Gained can leave out whatever a new save
        // starts with.
        startGold = store->GetBalance("gold");
        startGem = store->GetBalance("gem");
        // The handler captures this fixture while DialogEvents::Current() outlives it, which is
        // why TearDown puts an empty DialogEvents back.
        DialogEvents::Current().clicked = [this](std::string_view button) { clicks.emplace_back(button); };
    }
    // Undoes the process-wide state set up for the test: the event handlers, the located services,
    // the cached layouts and the asset root. Without this the next test would start with services
    // and handlers belonging to a finished one.
    void TearDown() override {
        DialogEvents::Current() = DialogEvents{};
        brenvik::ServiceLocator::ResetForTests();
        engine::Layout::ClearCache();
        engine::Assets::SetRoot({});
    }
    // Hooks the hide callback to result, then runs 16 frames, about 0.267 s, just past the 0.25 s
    // of growth. An earlier result is not cleared here, so a test that opens several dialogs
    // resets it itself.
    template <class D>
    D& Opened(D& dialog) {
        dialog.SetDidHideCallback([this](std::int32_t value) { result = value; });
        RunFrames(16);  // grown in: 0.25 s at 1/60 s a frame
        return dialog;
    }
    // Presses the button directly and runs no frame, so a test can look at what the press did at
    // once. A missing widget and a widget of another type both end as a null pointer and fail
    // here; the assertion leaves only this helper, not the calling test.
    void Press(const std::string& name) {
        auto* button = dynamic_cast<engine::Button*>(canvas.FindWidget(name));
        ASSERT_NE(button, nullptr) << name;
        button->Press();
    }
    /// Presses `button`, then lets the dialog shrink away.
    void PressAndClose(const std::string& button) {
        Press(button);
        RunFrames(16);
    }
    std::string Text(const std::string& name) const {
        auto* label = dynamic_cast<engine::Label*>(canvas.FindWidget(name));
        return label != nullptr ? std::string(label->Text()) : "<none>";
    }
    bool Blocked() const { return canvas.GetNode().FindDescendant("BlockDialog") != nullptr; }
    /// What the balances gained since the test began (a new save starts with some gold).
    std::map<std::string, int32_t> Gained() const {
        return {{"gold", store->GetBalance("gold") - startGold},
                {"gem", store->GetBalance("gem") - startGem}};
    }
    // A booster type without an entry counts as zero owned.
    int32_t Booster(BoosterType type) const {
        auto found = boosters->AllBoosters().find(type);
        return found == boosters->AllBoosters().end() ? 0 : found->second;
    }

    std::shared_ptr<IStoreManager> store;
    std::shared_ptr<DefaultShopBoosterManager> boosters;
    std::shared_ptr<HandAnsweredAds> ads = std::make_shared<HandAnsweredAds>();
    // Empty until a dialog has finished hiding, which lets a test tell "still open" from any
    // result value, zero included.
    std::optional<std::int32_t> result;
    int32_t startGold = 0;
    int32_t startGem = 0;
    std::vector<std::string> clicks;
};

// Levels count from zero and a stage holds seven. Level 9 is 1 * 7 + 2, shown as "2-3", and level
// 13 is 1 * 7 + 6, shown as "2-7". After a boss only the stage is named: level 20 is 2 * 7 + 6, so
// "3".
TEST_F(LevelDialogsTest, TheCompletedDialogNamesTheLevelOrTheStage) {
    struct Case {
        int32_t level;
        bool boss;
        const char* title;
        const char* content;
    };
    for (const Case& c : {Case{0, false, "LEVEL COMPLETE", "1-1"}, Case{9, false, "LEVEL COMPLETE", "2-3"},
                          Case{13, false, "LEVEL COMPLETE", "2-7"}, Case{20, true, "STAGE COMPLETE", "3"},
                          Case{6, true, "STAGE COMPLETE", "1"}}) {
        LevelCompletedDialog& dialog = LevelCompletedDialog::Show(canvas);
        dialog.SetLevel(c.level);
        dialog.SetIsMapBoss(c.boss);
        EXPECT_EQ(Text("Title"), c.title) << c.level;
        EXPECT_EQ(Text("Content"), c.content) << c.level;
        EXPECT_EQ(canvas.FindWidget("BossReward")->IsShown(), c.boss) << c.level;
        EXPECT_EQ(canvas.FindWidget("NormalReward")->IsShown(), !c.boss) << c.level;
        // Removes the dialog without hiding it; the frame lets it leave the canvas, so the next
        // round's lookups by name find the new dialog's widgets.
        dialog.GetNode().Destroy();
        RunFrames(1);
    }
}

TEST_F(LevelDialogsTest, RejectPaysTheNormalRewardBeforeTheDialogShrinks) {
    LevelCompletedDialog& dialog = Opened(LevelCompletedDialog::Show(canvas));
    dialog.SetIsMapBoss(true);
    Press("Reject");
    // No frame has run since the press, so the reward is paid by the press itself and not by the
    // end of the shrinking. The result arrives only after the 16 frames below.
    EXPECT_EQ(Gained(), (std::map<std::string, int32_t>{{"gold", 400}, {"gem", 20}}));
    EXPECT_FALSE(result.has_value());
    RunFrames(16);
    EXPECT_EQ(result, static_cast<int32_t>(LevelCompletedDialog::Result::NormalReward));
    for (BoosterType type :
         {BoosterType::Heart, BoosterType::Shield, BoosterType::ThroughBomb, BoosterType::ThroughSoftBlock}) {
        EXPECT_EQ(Booster(type), 1);
    }
    EXPECT_EQ(clicks, std::vector<std::string>{"reject"});
}

// Runs both answers on one dialog: the refused ad must pay nothing and leave the dialog usable,
// since the second press needs it. The watched ad then pays twice the normal reward, 2 * 400 gold
// and 2 * 20 gems, and two of each checked booster.
TEST_F(LevelDialogsTest, AWatchedAdDoublesTheRewardAndAnUnfinishedOnePaysNothing) {
    LevelCompletedDialog& dialog = Opened(LevelCompletedDialog::Show(canvas));
    dialog.SetIsMapBoss(true);
    Press("Ads");
    EXPECT_TRUE(Blocked()) << "presses are held off while the ad runs";
    ads->Answer(false);
    RunFrames(2);
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(Gained(), (std::map<std::string, int32_t>{{"gold", 0}, {"gem", 0}}));
    EXPECT_TRUE(dialog.IsActive()) << "a refused ad leaves the dialog open";

    Press("Ads");
    ads->Answer(true);
    RunFrames(16);
    EXPECT_EQ(result, static_cast<int32_t>(LevelCompletedDialog::Result::DoubleReward));
    EXPECT_EQ(Gained(), (std::map<std::string, int32_t>{{"gold", 800}, {"gem", 40}}));
    EXPECT_EQ(Booster(BoosterType::Heart), 2);
    EXPECT_EQ(Booster(BoosterType::ThroughSoftBlock), 2);
}

TEST_F(LevelDialogsTest, ACanceledAdThenRejectPaysTheNormalRewardOnANormalLevel) {
    Opened(LevelCompletedDialog::Show(canvas));
    Press("Ads");
    ads->Answer(false);
    // Reject is pressed with no frame after the refusal, so the normal reward must already be
    // available again. The level was not marked as a boss: gold and gems match the boss reward,
    // but no boosters come with them.
    PressAndClose("Reject");
    EXPECT_EQ(result, static_cast<int32_t>(LevelCompletedDialog::Result::NormalReward));
    EXPECT_EQ(Gained(), (std::map<std::string, int32_t>{{"gold", 400}, {"gem", 20}}));
    EXPECT_EQ(Booster(BoosterType::Heart), 0) << "boosters only after a boss";
}

TEST_F(LevelDialogsTest, AnAdAnsweredAfterTheDialogWentGrantsNothing) {
    LevelCompletedDialog& dialog = Opened(LevelCompletedDialog::Show(canvas));
    Press("Ads");
    // The dialog's node goes while its ad request is still open, so the answer arrives with no
    // dialog left to act on it.
    dialog.GetNode().Destroy();
    RunFrames(1);
    ads->Answer(true);
    EXPECT_EQ(Gained(), (std::map<std::string, int32_t>{{"gold", 0}, {"gem", 0}}));
}

// Each row opens a fresh dialog, presses one button and compares the value it hides with. The
// results are cast to integers because the two dialogs have separate Result enums while the hide
// callback carries a plain number.
TEST_F(LevelDialogsTest, TheLostLevelDialogsAnswerWithTheirButtonsResults) {
    struct Case {
        bool timeOut;
        const char* button;
        bool adWatched;
        int32_t expected;
    };
    for (const Case& c : {
             Case{false, "Close", false, static_cast<int32_t>(LevelFailedDialog::Result::Fail)},
             Case{false, "Buy", false, static_cast<int32_t>(LevelFailedDialog::Result::Buy)},
             Case{false, "Ads", true, static_cast<int32_t>(LevelFailedDialog::Result::Revive)},
             Case{true, "Close", false, static_cast<int32_t>(LevelTimeOutDialog::Result::Fail)},
             Case{true, "Replay", false, static_cast<int32_t>(LevelTimeOutDialog::Result::ReplayTicket)},
             Case{true, "Ads", true, static_cast<int32_t>(LevelTimeOutDialog::Result::WatchAds)},
         }) {
        result.reset();
        if (c.timeOut) {
            Opened(LevelTimeOutDialog::Show(canvas));
        } else {
            Opened(LevelFailedDialog::Show(canvas));
        }
        Press(c.button);
        // An ad row closes only after its answer, so the answer has to come before the frames that
        // let the dialog shrink.
        if (c.adWatched) {
            ads->Answer(true);
        }
        RunFrames(16);
        EXPECT_EQ(result, c.expected) << c.button << (c.timeOut ? " on the time-out dialog" : "");
        EXPECT_EQ(canvas.TopModal(), nullptr);
    }
    // Checked after the loop, so it covers all six rows together.
    EXPECT_EQ(Gained(), (std::map<std::string, int32_t>{{"gold", 0}, {"gem", 0}})) << "neither pays";
}

TEST_F(LevelDialogsTest, ARefusedAdKeepsTheTimeOutDialogOpen) {
    LevelTimeOutDialog& dialog = Opened(LevelTimeOutDialog::Show(canvas));
    Press("Ads");
    ads->Answer(false);
    // Twenty frames are more than the 16 a closing dialog is given elsewhere, so a dialog that
    // wrongly began to close would have reported a result by now.
    RunFrames(20);
    EXPECT_FALSE(result.has_value());
    EXPECT_TRUE(dialog.IsActive());
    PressAndClose("Replay");
    EXPECT_EQ(result, static_cast<int32_t>(LevelTimeOutDialog::Result::ReplayTicket));
}

TEST_F(LevelDialogsTest, ThePauseDialogsButtonsAndItsShopButtonBeneathWhichItStays) {
    for (const auto& [button, expected] :
         std::vector<std::pair<std::string, PauseDialog::Result>>{{"Close", PauseDialog::Result::Continue},
                                                                  {"Continue", PauseDialog::Result::Continue},
                                                                  {"Replay", PauseDialog::Result::Restart},
                                                                  {"Menu", PauseDialog::Result::GoToMenu}}) {
        result.reset();
        Opened(PauseDialog::Show(canvas, true));
        PressAndClose(button);
        EXPECT_EQ(result, static_cast<int32_t>(expected)) << button;
    }

    PauseDialog& pause = PauseDialog::Show(canvas, true);
    int shopPresses = 0;
    pause.SetShopPressedCallback([&shopPresses] { ++shopPresses; });
    Opened(pause);
    // The loop's last row left the GoToMenu result behind, so it is cleared before checking that
    // the shop button produces none.
    result.reset();
    Press("Shop");
    RunFrames(16);
    EXPECT_EQ(shopPresses, 1);
    EXPECT_FALSE(result.has_value()) << "the pause dialog stays open beneath the shop";
    EXPECT_NE(canvas.GetNode().FindDescendant("PauseDialog"), nullptr);
}

}  // namespace
}  // namespace game
