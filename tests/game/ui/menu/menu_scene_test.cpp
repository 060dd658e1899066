// The menu on a test screen with a real store over memory: each button's log line, click event,
// sound and action; the stage button's fee; free gems; the level chooser only when asked for.
#include "game/ui/menu/menu_scene.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/analytics/analytics_manager.h"
#include "framework/analytics/analytics_value.h"
#include "framework/analytics/log_manager.h"
#include "game/services/audio.h"
#include "game/ui/dialog.h"
#include "game/ui/menu/coming_soon_note.h"
#include "game/ui/menu/test_layer.h"
#include "game/ui/not_enough_coin_gem_dialog.h"
#include "game/ui/shop/shop_dialog.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/text_input.h"
#include "tests/game/ui/shop_services_fixture.h"
#include "tests/support/quiet_audio.h"

namespace game {
namespace {

/// Keeps what the menu's handlers report, in order, from all three services.
using Journal = std::vector<std::string>;

// Writes "log" with the reporting member's name, and adds the message after a colon only when
// there is one. The last two arguments are ignored, so the expected lines do not depend on where
// the call stands in the source.
class JournalLog : public brenvik::ILogManager {
  public:
    explicit JournalLog(Journal& journal) : _journal(journal) {}
    engine::Task<bool> Initialize() override { return engine::Task<bool>::FromResult(true); }
    void Destroy() override {}

  protected:
    void Write(std::string_view message, std::string_view member, std::string_view, int32_t) override {
        _journal.push_back("log " + std::string(member) +
                           (message.empty() ? "" : ": " + std::string(message)));
    }

  private:
    Journal& _journal;
};

class JournalAnalytics : public brenvik::IAnalyticsManager {
  public:
    explicit JournalAnalytics(Journal& journal) : _journal(journal) {}
    engine::Task<bool> Initialize() override { return engine::Task<bool>::FromResult(true); }
    void Destroy() override {}
    void PushScreen(std::string_view screen) override { _journal.push_back("screen " + std::string(screen)); }
    void PopScreen() override { _journal.emplace_back("pop"); }
    void PopAllScreens() override { _journal.emplace_back("pop all"); }
    void LogEvent(std::string_view name) override { _journal.push_back("event " + std::string(name)); }
    // Puts the event and its parameters on one line in the order the event gives them, such as
    // "event track_click button=shop", so that one string comparison covers name and values.
    void LogEvent(const brenvik::IAnalyticsEvent& event) override {
        std::string line = "event " + event.EventName();
        for (const auto& [name, value] : event.Parameters()) {
            line += " " + name + "=" + brenvik::AnalyticsValueText(value);
        }
        _journal.push_back(line);
    }

  private:
    Journal& _journal;
};

// Adds only music and sound starts to the journal, as the number of the audio id; the rest keeps
// the behaviour of QuietAudio.
class JournalAudio : public testing_support::QuietAudio {
  public:
    explicit JournalAudio(Journal& journal) : _journal(journal) {}
    void PlayMusic(brenvik::AudioId id) override {
        _journal.push_back("music " + std::to_string(id.Value()));
    }
    void PlaySound(brenvik::AudioId id) override {
        _journal.push_back("sound " + std::to_string(id.Value()));
    }

  private:
    Journal& _journal;
};

// Has the same form as the line PlaySound writes, so it can stand directly in an expected journal.
const std::string ClickSound = "sound " + std::to_string(static_cast<int>(Audio::Click));

// Held in a base before the screen's, so it outlives the screen: the menu reports as it goes.
struct MenuJournal {
    Journal journal;
};

// Builds the menu on the shop fixture's canvas, store and ads, with log, analytics and audio all
// writing into one journal. Because they share it, a test can check the order of calls across the
// three services and not just that each call happened.
class MenuSceneTest : public MenuJournal, public ShopServicesTest {
  protected:
    void TearDown() override {
        // Routes and the test-level flag are static. The routes set by tests capture those tests'
        // locals by reference, so the next test must not find them.
        MenuScene::SetRoutes({});
        MenuScene::SetTestLevelsShown(false);
        ShopServicesTest::TearDown();
    }

    // Builds the menu with its layout, runs one frame and then empties the journal, so tests see
    // only what their own presses report. Tests that need routes or the level chooser set them
    // before calling this.
    MenuScene& MakeMenu() {
        engine::Layout::Instantiate(MenuScene::Layout, canvas.GetNode());
        MenuServices services{.adsManager = ads,
                              .analyticsManager = std::make_shared<JournalAnalytics>(journal),
                              .audioManager = std::make_shared<JournalAudio>(journal),
                              .logManager = std::make_shared<JournalLog>(journal),
                              .storeManager = store,
                              .headless = true};
        MenuScene& menu = scene.CreateNode("MenuScene").AddBehaviour<MenuScene>(canvas, std::move(services));
        RunFrames(1);
        journal.clear();
        return menu;
    }
    // Runs one frame after the press, so what the press started has had one update by the time the
    // test looks. The name may be a path such as "GoldBar/Plus", which tells apart widgets that
    // share a last name.
    void Press(const std::string& name) {
        auto* button = dynamic_cast<engine::Button*>(canvas.FindWidget(name));
        ASSERT_NE(button, nullptr) << name;
        button->Press();
        RunFrames(1);
    }
    // Looks only at the canvas's direct children and returns the first that carries a D, or null.
    // Asking for the base type Dialog finds an open dialog of whatever kind.
    template <class D>
    D* Open() const {
        for (std::size_t index = 0; index < canvas.GetNode().ChildCount(); ++index) {
            if (auto* dialog = canvas.GetNode().ChildAt(index).GetBehaviour<D>()) {
                return dialog;
            }
        }
        return nullptr;
    }
    // The first 20 frames, a third of a second, let a dialog that was just opened finish growing.
    // The search then starts over after each hide, so stacked dialogs, or one opened by another's
    // closing, are closed too.
    void CloseDialogs() {
        RunFrames(20);
        while (auto* dialog = Open<Dialog>()) {
            dialog->Hide(0);
            RunFrames(20);
        }
    }
    std::int32_t Gold() const { return store->GetBalance("gold"); }
};

// Builds the menu by hand, because MakeMenu would clear the very lines checked here. No frame runs
// before the first check, so the screen and the music are reported as the menu is added; the other
// services are left unset.
TEST_F(MenuSceneTest, OpeningPushesTheMenuScreenPlaysTheMenuMusicAndClosingPopsAllScreens) {
    engine::Layout::Instantiate(MenuScene::Layout, canvas.GetNode());
    engine::Node& node = scene.CreateNode("MenuScene");
    node.AddBehaviour<MenuScene>(canvas,
                                 MenuServices{.analyticsManager = std::make_shared<JournalAnalytics>(journal),
                                              .audioManager = std::make_shared<JournalAudio>(journal)});
    EXPECT_EQ(journal,
              (Journal{"screen menu_scene", "music " + std::to_string(static_cast<int>(Audio::Menu))}));
    journal.clear();
    node.Destroy();
    RunFrames(1);
    EXPECT_EQ(journal, Journal{"pop all"});
}

// The journal must match exactly, so each press gives three lines in this order, log, click event
// and sound, and nothing more. An empty shopTab means that no shop may open for that button.
TEST_F(MenuSceneTest, EachButtonLogsItsHandlerSendsItsClickPlaysTheClickThenActs) {
    MakeMenu();
    const struct {
        const char* widget;
        const char* handler;
        const char* button;
        std::optional<std::int32_t> shopTab;
        bool settings;
        bool comingSoon;
    } cases[] = {
        {"SettingsButton", "OnSettingsButtonPressed", "settings", std::nullopt, true, false},
        {"RankingButton", "OnRankingButtonPressed", "ranking", std::nullopt, false, true},
        {"BonusButton", "OnBonusButtonPressed", "bonus", std::nullopt, false, true},
        {"BoosterButton", "OnBoosterButtonPressed", "booster", ShopDialog::BoosterTab, false, false},
        {"BattleButton", "OnBattleButtonPressed", "battle", std::nullopt, false, true},
        {"ShopButton", "OnShopButtonPressed", "shop", ShopDialog::GemTab, false, false},
        {"ChestButton", "OnChestButtonPressed", "chest", std::nullopt, false, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.widget);
        journal.clear();
        Press(row.widget);
        EXPECT_EQ(journal, (Journal{std::string("log ") + row.handler,
                                    std::string("event track_click button=") + row.button, ClickSound}));
        auto* shop = Open<ShopDialog>();
        EXPECT_EQ(shop != nullptr, row.shopTab.has_value());
        if (shop != nullptr && row.shopTab) {
            EXPECT_EQ(shop->Tab(), *row.shopTab);
        }
        EXPECT_EQ(canvas.GetNode().FindDescendant("SettingsDialog") != nullptr, row.settings);
        // The note's widget is part of the layout and is found whether or not it is showing, so
        // IsShowing decides and not its presence.
        auto* note = canvas.FindWidget("ComingSoon")->GetNode().GetBehaviour<ComingSoonNote>();
        EXPECT_EQ(note->IsShowing(), row.comingSoon);
        if (row.comingSoon) {
            EXPECT_NE(note->Text().find("COMING SOON"), std::string::npos);
        }
        CloseDialogs();
        // With the 20 frames in CloseDialogs, at least 140 frames, about 2.3 s, pass between rows.
        // The note raised by the bonus button is therefore gone when the booster row expects none.
        RunFrames(120);
    }
}

TEST_F(MenuSceneTest, ThePlusButtonsOpenTheShopOnTheirTabWithoutAClickOrASound) {
    MakeMenu();
    const struct {
        const char* plus;
        std::int32_t tab;
    } cases[] = {{"GoldBar/Plus", ShopDialog::GoldTab}, {"GemBar/Plus", ShopDialog::GemTab}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.plus);
        Press(row.plus);
        ASSERT_NE(Open<ShopDialog>(), nullptr);
        EXPECT_EQ(Open<ShopDialog>()->Tab(), row.tab);
        // The journal is not cleared between rows, so this also shows that closing the first shop
        // reported nothing.
        EXPECT_EQ(journal, Journal{});
        CloseDialogs();
    }
}

// The menu only checks that the fee can be paid; taking it is left to the route, which here
// subtracts PLAY_COST itself. The changing flag is the test's own, so it can hold a screen change
// open for as long as it needs.
TEST_F(MenuSceneTest, TheStageButtonPlaysWithTwoHundredGoldAndAsksForGoldBelowIt) {
    int stages = 0;
    bool changing = false;
    MenuScene::SetRoutes({.playStage =
                              [&](engine::Canvas&) {
                                  ++stages;
                                  store->AddBalance("gold", -MenuScene::PLAY_COST);
                                  changing = true;
                              },
                          .isChangingScreen = [&] { return changing; }});
    MakeMenu();
    // Adds the difference to reach exactly 200, whatever the save started with: from 1000 it adds
    // -800. This is the lowest balance that still plays, and the fee leaves 0.
    store->AddBalance("gold", 200 - Gold());
    Press("PlayButton");
    EXPECT_EQ(stages, 1);
    EXPECT_EQ(Gold(), 0);
    // A second press while the first one's screen change runs does nothing at all.
    journal.clear();
    Press("PlayButton");
    EXPECT_EQ(stages, 1);
    // Even the log line is absent, so the check for a running screen change comes before anything
    // is reported.
    EXPECT_EQ(journal, Journal{});
    EXPECT_EQ(Open<Dialog>(), nullptr);

    changing = false;
    // The balance was 0 after the first stage, so this makes 199, one gold short of the fee.
    store->AddBalance("gold", 199);
    Press("PlayButton");
    EXPECT_EQ(stages, 1);
    EXPECT_EQ(Gold(), 199);
    RunFrames(20);
    auto* notEnough = Open<NotEnoughCoinGemDialog>();
    ASSERT_NE(notEnough, nullptr);
    EXPECT_EQ(notEnough->Type(), NotEnoughCoinGemDialog::DialogType::NotEnoughCoin);
    // Its shop button leads to the shop's gold tab, and still no level starts.
    notEnough->OnShopButtonPressed();
    RunFrames(20);
    ASSERT_NE(Open<ShopDialog>(), nullptr);
    EXPECT_EQ(Open<ShopDialog>()->Tab(), ShopDialog::GoldTab);
    EXPECT_EQ(stages, 1);
    EXPECT_EQ(Gold(), 199);
}

// The same button is pressed twice, with one refused and one watched ad. The refusal must lift the
// block and leave the save untouched; the second press then shows that the button still works, and
// the request count that both presses reached the ads service.
TEST_F(MenuSceneTest, FreeGemsAddFortyForAWatchedAdAndWriteNothingOtherwise) {
    MakeMenu();
    Press("FreeGemsButton");
    EXPECT_EQ(journal,
              (Journal{"log OnFreeGemsButtonPressed", "event track_click button=free_gems", ClickSound}));
    ASSERT_NE(canvas.GetNode().FindDescendant("BlockDialog"), nullptr)
        << "presses are held while the ad runs";
    ads->Answer(false);
    RunFrames(1);
    EXPECT_EQ(canvas.GetNode().FindDescendant("BlockDialog"), nullptr);
    EXPECT_EQ(store->GetBalance("gem"), 0);
    // The key is still missing at this point, so neither loading the store nor the refused ad has
    // saved anything.
    EXPECT_FALSE(prefs->Contains("store_manager")) << "a refused ad writes nothing";

    Press("FreeGemsButton");
    ads->Answer(true);
    RunFrames(1);
    EXPECT_EQ(store->GetBalance("gem"), MenuScene::FREE_GEMS_BONUS);
    EXPECT_EQ(ads->requests, 2);
}

TEST_F(MenuSceneTest, TheComingSoonNoteHoldsThenFadesAwayByItselfAtTheGamesFrames) {
    MakeMenu();
    Press("ChestButton");
    auto* note = canvas.FindWidget("ComingSoon")->GetNode().GetBehaviour<ComingSoonNote>();
    ASSERT_TRUE(note->IsShowing());
    float last = note->Opacity();
    EXPECT_FLOAT_EQ(last, 1.0f);
    // Starts at one because Press has already run a frame.
    int frames = 1;
    // The limit of 600 frames, ten seconds, ends the loop for a note that never fades, and the
    // duration check below then fails instead of the test hanging.
    while (note->IsShowing() && frames < 600) {
        RunFrames(1);
        ++frames;
        EXPECT_LE(note->Opacity(), last) << "frame " << frames;
        last = note->Opacity();
        // The full-opacity check stops one frame before the hold ends, since adding up frame times
        // may put the start of the fade on either side of that point.
        if (static_cast<float>(frames) * Frame < ComingSoonNote::HoldSeconds - Frame) {
            EXPECT_FLOAT_EQ(note->Opacity(), 1.0f) << "frame " << frames;
        }
    }
    const float shown = static_cast<float>(frames) * Frame;
    EXPECT_NEAR(shown, ComingSoonNote::HoldSeconds + ComingSoonNote::FadeSeconds, 2.0f * Frame);
    // A press while it fades shows it afresh.
    Press("RankingButton");
    // With the frame inside Press this comes to 81 frames, 1.35 s after the ranking press. The
    // battle press must then bring back full opacity and replace the text.
    RunFrames(80);
    Press("BattleButton");
    EXPECT_FLOAT_EQ(note->Opacity(), 1.0f);
    EXPECT_NE(note->Text().find("BATTLE"), std::string::npos);
}

// The chooser's widget is absent from the canvas, not merely hidden.
TEST_F(MenuSceneTest, TheMenuHasNoLevelChooserUnlessAskedFor) {
    EXPECT_EQ(MakeMenu().LevelChooser(), nullptr);
    EXPECT_EQ(canvas.FindWidget("TestLayer"), nullptr);
}

// Five entries give three plays: "12" plays index 11, "0" and "-3" both play index 0, and "twelve"
// and the empty text play nothing. The gold stays at its starting 1000 and nothing is saved, so
// this way in skips the fee.
TEST_F(MenuSceneTest, TheLevelChooserPlaysTheNamedLevelWithoutAFee) {
    std::vector<std::int32_t> played;
    MenuScene::SetRoutes({.playLevel = [&](std::int32_t level) { played.push_back(level); }});
    MenuScene::SetTestLevelsShown(true);
    MenuScene& menu = MakeMenu();
    ASSERT_NE(menu.LevelChooser(), nullptr);
    auto* field = dynamic_cast<engine::TextInput*>(canvas.FindWidget("TestLayer/Input"));
    ASSERT_NE(field, nullptr);
    for (const char* text : {"12", "0", "-3", "twelve", ""}) {
        field->SetValue(text);
        Press("TestLayer/Select");
    }
    EXPECT_EQ(played, (std::vector<std::int32_t>{11, 0, 0}));
    EXPECT_EQ(Gold(), 1000);
    EXPECT_FALSE(prefs->Contains("store_manager"));
}

// The typed number counts from one and the index from zero, so "12" gives 11, and anything below
// one is held at 0. Spaces around the number and a single sign are accepted. The whole text must
// be a number, so "1x" and "1.5" give nothing, and "99999999999", too large for 32 bits, gives
// nothing instead of a wrapped value.
TEST(TestLayerLevel, ADecimalNumberNamesItsLevelIndexAndAnythingElseNothing) {
    const struct {
        const char* text;
        std::optional<std::int32_t> level;
    } cases[] = {
        {"12", 11},
        {"1", 0},
        {"0", 0},
        {"-3", 0},
        {" 7 ", 6},
        {"+5", 4},
        {"2147483647", 2147483646},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1x", std::nullopt},
        {"1.5", std::nullopt},
        {"99999999999", std::nullopt},
        {"+-2", std::nullopt},
        {"-", std::nullopt},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(TestLayer::LevelOf(row.text), row.level) << '"' << row.text << '"';
    }
}

}  // namespace
}  // namespace game
