// The skin screen on its shipped layouts, with the real store and skin services over an in-memory
// save, the real skeletons for the portraits, an ads service answered by hand and a scene loader
// that only records what it was asked to load.
#include "game/ui/skin/skin_scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/data_manager.h"
#include "framework/core/scene_loader.h"
#include "framework/core/service_locator.h"
#include "game/services/bomb_skin_manager.h"
#include "game/services/hero_skin_manager.h"
#include "game/ui/skin/skin_bomb_layer.h"
#include "game/ui/skin/skin_hero_layer.h"
#include "game/ui/skin/skin_item.h"
#include "game/ui/skin/skin_tab_item.h"
#include "platform/engine/animation/skeleton_data.h"
#include "platform/engine/log/log_capture.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/label.h"
#include "tests/game/ui/shop_services_fixture.h"

namespace game {
namespace {

using TabType = SkinScene::TabType;

/// Records the scenes asked for; each load stays pending until Finish.
class RecordingSceneLoader : public brenvik::ISceneLoader {
  public:
    engine::Task<bool> Initialize() override { return engine::Task<bool>::FromResult(true); }
    void Destroy() override {}
    // Ends the pending load: a success wakes the waiting code with a null scene, which is enough
    // for these tests, a failure with an exception whose text the log is searched for.
    void Finish(bool loaded) {
        if (loaded) {
            _pending.SetResult(nullptr);
        } else {
            _pending.SetException(std::make_exception_ptr(std::runtime_error("no such scene")));
        }
    }

    // The names in the order asked for, repeats included, so a test can see both a load too many
    // and a second try.
    std::vector<std::string> asked;

  protected:
    // Notes the name, then hands out a task of a new promise. The previous promise is replaced, so
    // Finish answers the latest load.
    engine::Task<engine::Scene*> LoadSceneByName(std::string sceneName) override {
        asked.push_back(std::move(sceneName));
        _pending = engine::Promise<engine::Scene*>();
        return _pending.GetTask();
    }

  private:
    engine::Promise<engine::Scene*> _pending;
};

/// A bomb service that lists only its first three skins, as a catalogue smaller than the page would.
class ShortBombSkinManager : public DefaultBombSkinManager {
  public:
    using DefaultBombSkinManager::DefaultBombSkinManager;
    // Only the listing is cut short. Owned and worn skins still come from the base class, so a
    // skin outside the three can be the one worn.
    const std::vector<BombSkin>& AllSkins() const override { return _three; }

  private:
    std::vector<BombSkin> _three{BombSkin::Default, BombSkin::Skull, BombSkin::Purple};
};

// Sets up what the skin screen finds through the service locator and offers helpers that press,
// look and read the save. SetUp provides the services that are the same in all tests; Open adds
// the bomb service, which a test may replace, and then creates the screen. The store and both skin
// services write to the same in-memory preferences, which Saved reads back as text.
class SkinSceneTest : public ShopServicesTest {
  protected:
    void SetUp() override {
        ShopServicesTest::SetUp();
        // The result is read at once, with no frame run, so the initialisation has to be finished
        // when the call returns.
        ASSERT_TRUE(heroSkins->Initialize().Result());
        ASSERT_TRUE(bombSkins->Initialize().Result());
        // The interface is named in each call because the pointers here are mostly of concrete
        // types, and the type given is the one a service is registered under.
        brenvik::ServiceLocator::Provide<IStoreManager>(store);
        brenvik::ServiceLocator::Provide<IAdsManager>(ads);
        brenvik::ServiceLocator::Provide<IHeroSkinManager>(heroSkins);
        brenvik::ServiceLocator::Provide<brenvik::ISceneLoader>(loader);
    }
    void TearDown() override {
        // The locator is shared between tests, so its services are removed before the fixture that
        // owns them goes.
        brenvik::ServiceLocator::ResetForTests();
        ShopServicesTest::TearDown();
    }

    // Resolves against the asset root that the base SetUp sets, so it works from then until
    // TearDown clears it.
    static std::shared_ptr<const engine::SkeletonData> Skeleton(const char* asset) {
        return engine::SkeletonData::LoadFile(engine::Assets::Resolve(asset, {".json"}));
    }
    // Opens the screen with the given bomb service, or with the fixture's own when none is passed.
    // The service is provided before Create, so it is in the locator when the screen is built. The
    // frame afterwards lets the screen start before a test looks at it.
    SkinScene& Open(std::shared_ptr<IBombSkinManager> bombService = nullptr) {
        brenvik::ServiceLocator::Provide<IBombSkinManager>(bombService ? bombService : bombSkins);
        SkinScene& screen = SkinScene::Create(scene.CreateNode("SkinScene"), canvas, nullptr,
                                              Skeleton("Animations/hero"), Skeleton("Animations/bomb"));
        RunFrames(1);
        return screen;
    }
    /// Ends the way to the menu the test left pending, as the scene manager always does, so nothing
    /// of it is left waiting when the test ends.
    void FinishLeaving() {
        loader->Finish(true);
        RunFrames(1);
    }
    // Adds the difference to the wanted balance: from 399 to 400 this books +1, and observers see
    // that change.
    void SetGems(int32_t gems) { store->AddBalance("gem", gems - store->GetBalance("gem")); }
    // The fallback text marks a key that was never written, which is how tests show that nothing
    // was saved.
    std::string Saved(const char* key) const { return prefs->GetString(key, "(nothing)"); }

    // Positions count from 1, as in the layout's "Card1", so a card's position is one more than
    // its skin's number in the save.
    SkinItem& Card(const char* page, int position) const {
        engine::Widget* frame = canvas.FindWidget(std::string(page) + "/Card" + std::to_string(position));
        EXPECT_NE(frame, nullptr) << page << " card " << position;
        return *frame->GetNode().GetBehaviour<SkinItem>();
    }
    /// What the card shows, in the words of its look table.
    std::string Look(const char* page, int position) const {
        const engine::Node& card = Card(page, position).GetNode();
        // Asks for active in the world, not just for the part's own flag, so the parts of a card
        // on a hidden page count as not shown. Show the page before calling Look on it.
        const auto shown = [&card](const char* part) { return card.FindDescendant(part)->IsActiveInWorld(); };
        std::string look;
        for (const char* part : {"LayerComingSoon", "LayerEquipped", "LayerOwned", "BtnFree", "BtnCost"}) {
            if (shown(part)) {
                // Parts shown together are joined, for example "LayerOwned+BtnCost", so a card in
                // two states at once matches none of the single names the tests expect.
                look += look.empty() ? part : std::string("+") + part;
            }
        }
        return look;
    }
    std::string Text(const std::string& path) const {
        return dynamic_cast<engine::Label*>(canvas.FindWidget(path))->Text();
    }
    void Press(const std::string& path) {
        auto* button = dynamic_cast<engine::Button*>(canvas.FindWidget(path));
        ASSERT_NE(button, nullptr) << path;
        // Unlike a bare Press on the button, this also fails when the canvas would not let a
        // player press it at that moment.
        ASSERT_TRUE(canvas.CanPress(*button)) << path << " cannot be pressed now";
        button->Press();
        RunFrames(1);
    }

    // Press and release get a frame each, so the screen sees the key go down and then up instead
    // of both at once.
    void PressKey(SDL_Scancode key) {
        input.InjectKeyDown(key);
        RunFrames(1);
        input.InjectKeyUp(key);
        RunFrames(1);
    }
    void PressReturn() { PressKey(SDL_SCANCODE_RETURN); }
    // Works like PressKey, with a frame for the press and one for the release. The pad must have
    // been added under `kPad` first.
    void PressPad(SDL_GameControllerButton button) {
        input.InjectGamepadButton(kPad, button, true);
        RunFrames(1);
        input.InjectGamepadButton(kPad, button, false);
        RunFrames(1);
    }

    static constexpr engine::GamepadId kPad = 1;

    // One data manager for both skin services. The store has a manager of its own, over the same
    // preferences.
    std::shared_ptr<brenvik::DefaultDataManager> skinData =
        std::make_shared<brenvik::DefaultDataManager>(prefs);
    std::shared_ptr<DefaultHeroSkinManager> heroSkins = std::make_shared<DefaultHeroSkinManager>(skinData);
    std::shared_ptr<DefaultBombSkinManager> bombSkins = std::make_shared<DefaultBombSkinManager>(skinData);
    std::shared_ptr<RecordingSceneLoader> loader = std::make_shared<RecordingSceneLoader>();
};

TEST_F(SkinSceneTest, ANewPlayerSeesEveryCardInItsPlaceWithItsLookNameAndPrice) {
    SkinScene& screen = Open();
    // The text on a card and the skin name in the skeleton are separate columns because they
    // differ: card 5 of the heroes reads "LOUSIA" and wears the skin "Louisa", and the bomb "DUCK"
    // wears "Bomb Vit".
    const struct {
        const char* page;
        int position;
        const char* name;
        const char* look;
        const char* cost;
        const char* skeletonSkin;
    } cards[] = {
        {"SkinHeroLayer", 1, "ZORO", "LayerEquipped", "0", "Zoro"},
        {"SkinHeroLayer", 2, "HELMER", "BtnFree", "0", "Helmer"},
        {"SkinHeroLayer", 3, "SERENA", "BtnFree", "0", "Serena"},
        {"SkinHeroLayer", 4, "ARTEMIS", "BtnCost", "400", "Artemis"},
        {"SkinHeroLayer", 5, "LOUSIA", "BtnCost", "400", "Louisa"},
        {"SkinHeroLayer", 6, "ORIANA", "BtnCost", "500", "Oriana"},
        {"SkinHeroLayer", 7, "BARNABY", "BtnCost", "500", "Barnaby"},
        {"SkinBombLayer", 1, "DEFAULT", "LayerEquipped", "0", "Bomb Basic"},
        {"SkinBombLayer", 2, "SKULL", "BtnFree", "0", "Bomb DauLau"},
        {"SkinBombLayer", 3, "PURPLE", "BtnFree", "0", "Bomb Tim"},
        {"SkinBombLayer", 4, "DUCK", "BtnCost", "80", "Bomb Vit"},
        {"SkinBombLayer", 5, "PIG", "BtnCost", "80", "Bomb Heo"},
        {"SkinBombLayer", 6, "FROG", "BtnCost", "80", "Bomb Ech"},
        {"SkinBombLayer", 7, "BLUE", "BtnCost", "80", "Bomb Ice"},
        {"SkinBombLayer", 8, "RAINBOW", "BtnCost", "160", "Bomb Rainbow"},
    };
    for (const auto& card : cards) {
        SCOPED_TRACE(std::string(card.page) + " card " + std::to_string(card.position));
        // The card's page has to be the one showing, or Look would return an empty text for it.
        screen.ShowTab(std::string_view(card.page) == "SkinHeroLayer" ? TabType::Hero : TabType::Bomb);
        const std::string path = std::string(card.page) + "/Card" + std::to_string(card.position);
        EXPECT_EQ(Text(path + "/NameText"), card.name);
        EXPECT_EQ(Look(card.page, card.position), card.look);
        // The cost text is set even where no price is shown: worn and free skins hold "0".
        EXPECT_EQ(Text(path + "/CostText"), card.cost);
        const auto* portrait = canvas.FindWidget(path + "/Portrait");
        EXPECT_EQ(dynamic_cast<const SkinPortrait*>(portrait)->SkinShown(), card.skeletonSkin);
    }
    EXPECT_EQ(Saved("skin_data"), "(nothing)") << "looking buys nothing";
    EXPECT_EQ(Saved("skin_bomb_data"), "(nothing)");
}

TEST_F(SkinSceneTest, ABuyTakesTheGemsOnlyWhenTheyCoverThePrice) {
    Open();
    const struct {
        int32_t gems;
        int32_t gemsAfter;
        const char* look;
        const char* saved;
    } cases[] = {
        {399, 399, "BtnCost", "(nothing)"},
        {400, 0, "LayerOwned", R"({"currentCharacterSkin":0,"ownedSkins":[0,3]})"},
    };
    for (const auto& with : cases) {
        SCOPED_TRACE(with.gems);
        SetGems(with.gems);
        Press("SkinHeroLayer/Card4/BtnCost");
        EXPECT_EQ(store->GetBalance("gem"), with.gemsAfter);
        EXPECT_EQ(Look("SkinHeroLayer", 4), with.look);
        EXPECT_EQ(Saved("skin_data"), with.saved);
        EXPECT_EQ(ads->requests, 0);
        EXPECT_EQ(canvas.TopModal(), nullptr) << "too few gems open no dialog";
    }
}

TEST_F(SkinSceneTest, APriceTheGemsDoNotCoverShowsRedUntilTheyDo) {
    Open();
    SetGems(400);
    // Judges by the green part of the colour: a price counts as red here when green is below 200.
    const auto red = [this](int position) {
        const std::string path = "SkinHeroLayer/Card" + std::to_string(position) + "/CostText";
        return dynamic_cast<engine::Label*>(canvas.FindWidget(path))->Style().color.g < 200;
    };
    // 400 gems against a price of 400: an exact match covers it. Card 6 costs 500 and does not
    // pass until the balance is raised.
    EXPECT_FALSE(red(4));
    EXPECT_TRUE(red(6));
    SetGems(500);
    // No frame has run since the gems changed, so the label must follow the store's announcement
    // directly.
    EXPECT_FALSE(red(6));
}

TEST_F(SkinSceneTest, OnlyAnAdWatchedToTheEndGivesTheSkin) {
    SkinScene& screen = Open();
    screen.ShowTab(TabType::Bomb);
    Press("SkinBombLayer/Card2/BtnFree");
    EXPECT_NE(canvas.TopModal(), nullptr) << "the overlay stands while the ad runs";
    // The refused ad takes the overlay away and leaves the free button in place, which the second
    // press below relies on.
    ads->Answer(false);
    RunFrames(1);
    EXPECT_EQ(Look("SkinBombLayer", 2), "BtnFree");
    EXPECT_EQ(Saved("skin_bomb_data"), "(nothing)");

    Press("SkinBombLayer/Card2/BtnFree");
    ads->Answer(true);
    RunFrames(1);
    EXPECT_EQ(canvas.TopModal(), nullptr);
    EXPECT_EQ(Look("SkinBombLayer", 2), "LayerOwned");
    // Skull is stored as 1 and joins the owned list, while the worn skin stays 0: winning a skin
    // does not put it on.
    EXPECT_EQ(Saved("skin_bomb_data"), R"({"currentBombSkin":0,"ownedSkins":[0,1]})");
    EXPECT_EQ(store->GetBalance("gem"), 0) << "a free skin costs no gems";
}

TEST_F(SkinSceneTest, AnAdThatEndsAfterTheScreenWentTouchesNothing) {
    SkinScene& screen = Open();
    screen.ShowTab(TabType::Bomb);
    Press("SkinBombLayer/Card3/BtnFree");
    // Screen and canvas are destroyed separately while the ad is pending, so the code waiting for
    // the answer has neither left to work on.
    scene.Root().FindDescendant("SkinScene")->Destroy();
    canvas.GetNode().Destroy();
    RunFrames(1);
    ads->Answer(true);
    // The canvas is gone, so the save is read instead of a card. Even an ad watched to the end
    // gives no skin once the screen has been left.
    EXPECT_EQ(Saved("skin_bomb_data"), "(nothing)");
}

TEST_F(SkinSceneTest, EquippingWearsTheSkinAndTurnsTheOneWornBeforeBackToOwned) {
    // The gems are there before the screen opens, so the price is covered from its first frame.
    SetGems(400);
    Open();
    // A keyboard player: the focus is on the button pressed, and Return presses it.
    canvas.SetFocus(canvas.FindWidget("SkinHeroLayer/Card4/BtnCost"));
    PressReturn();
    // Who bought her stands on her equip button now.
    EXPECT_EQ(canvas.Focused(), canvas.FindWidget("SkinHeroLayer/Card4/BtnEquip"));
    // No focus is set in between: this Return lands on the equip button because the purchase moved
    // the focus there.
    PressReturn();
    EXPECT_EQ(Saved("skin_data"), R"({"currentCharacterSkin":3,"ownedSkins":[0,3]})");
    EXPECT_EQ(heroSkins->CurrentSkin(), CharacterSkin::Artemis);
    EXPECT_EQ(Look("SkinHeroLayer", 4), "LayerEquipped");
    EXPECT_EQ(Look("SkinHeroLayer", 1), "LayerOwned");
    // Card 4 is worn now and offers no equip button, so the focus goes to the other owned skin,
    // the one just taken off.
    EXPECT_EQ(canvas.Focused(), canvas.FindWidget("SkinHeroLayer/Card1/BtnEquip"));
    Press("SkinHeroLayer/Card1/BtnEquip");
    EXPECT_EQ(Saved("skin_data"), R"({"currentCharacterSkin":0,"ownedSkins":[0,3]})");
    EXPECT_EQ(Look("SkinHeroLayer", 1), "LayerEquipped");
    EXPECT_EQ(Look("SkinHeroLayer", 4), "LayerOwned");
}

TEST_F(SkinSceneTest, APageReadsTheServicesWhenFirstShownAndCardsBeyondTheCatalogueAreComingSoon) {
    // Saved through the full service before the short one is initialised over the same data, so
    // the short one starts with Pig owned and worn.
    bombSkins->SetOwned(BombSkin::Pig, true);
    bombSkins->SetCurrentSkin(BombSkin::Pig);
    auto shortList = std::make_shared<ShortBombSkinManager>(skinData);
    ASSERT_TRUE(shortList->Initialize().Result());
    SkinScene& screen = Open(shortList);
    auto* bombPage = canvas.FindWidget("SkinBombLayer")->GetNode().GetBehaviour<SkinBombLayer>();
    // Opening the screen does not read the bomb service for this page; that waits until the page
    // is first shown.
    EXPECT_FALSE(bombPage->IsInitialized()) << "the hero page shows first";
    screen.SetSelectedTab(TabType::Bomb);
    ASSERT_TRUE(bombPage->IsInitialized());
    // The default skin is owned but not worn, as Pig is worn, so its card shows the owned layer.
    EXPECT_EQ(Look("SkinBombLayer", 1), "LayerOwned");
    EXPECT_EQ(Look("SkinBombLayer", 3), "BtnFree");
    // The page has eight cards and the listing three skins, which leaves positions 4 to 8 without
    // one.
    for (int position = 4; position <= 8; ++position) {
        EXPECT_EQ(Look("SkinBombLayer", position), "LayerComingSoon") << position;
    }
    // The worn Pig has no card in a three-skin listing: no card shows as equipped.
    EXPECT_EQ(bombPage->SelectedSkin(), bombPage->CardOf(BombSkin::Pig));
    // The page still counts Pig's card as the selected one, but a card that is coming soon must
    // not show its equipped layer.
    EXPECT_FALSE(bombPage->SelectedSkin()->GetNode().FindDescendant("LayerEquipped")->IsActiveInWorld());
}

TEST_F(SkinSceneTest, TabsShowTheirPageAndTheSelectedOneLooksSelected) {
    SkinScene& screen = Open();
    const auto tab = [this](const char* name) {
        return canvas.FindWidget(name)->GetNode().GetBehaviour<SkinTabItem>();
    };
    const auto shown = [this](const char* page) { return canvas.FindWidget(page)->IsShown(); };
    EXPECT_EQ(Text("TabHero/Text"), "HERO");
    EXPECT_EQ(Text("TabBomb/Text"), "BOMB");
    EXPECT_TRUE(shown("SkinHeroLayer"));
    EXPECT_FALSE(shown("SkinBombLayer"));
    EXPECT_TRUE(tab("TabHero")->IsSelected());
    EXPECT_TRUE(canvas.FindWidget("TabHero/Highlight")->IsShown());
    EXPECT_FALSE(canvas.FindWidget("TabBomb/Highlight")->IsShown());
    const SDL_Color selected = dynamic_cast<engine::Label*>(canvas.FindWidget("TabHero/Text"))->Style().color;
    const SDL_Color normal = dynamic_cast<engine::Label*>(canvas.FindWidget("TabBomb/Text"))->Style().color;
    // Selected is white, the other tab has no red (0, 255, 255).
    EXPECT_EQ((std::vector<int>{selected.r, selected.g, selected.b}), (std::vector<int>{255, 255, 255}));
    EXPECT_EQ((std::vector<int>{normal.r, normal.g, normal.b}), (std::vector<int>{0, 255, 255}));

    Press("TabBomb");
    EXPECT_EQ(screen.SelectedTab(), TabType::Bomb);
    EXPECT_FALSE(shown("SkinHeroLayer"));
    EXPECT_TRUE(shown("SkinBombLayer"));
    EXPECT_TRUE(tab("TabBomb")->IsSelected());
    EXPECT_FALSE(tab("TabHero")->IsSelected());
    // A second press on the open tab must not toggle it off or turn back to the hero page.
    Press("TabBomb");
    EXPECT_TRUE(shown("SkinBombLayer")) << "pressing the selected tab does nothing";
    Press("TabHero");
    EXPECT_TRUE(shown("SkinHeroLayer"));
}

TEST_F(SkinSceneTest, TheMenuButtonAndEscapeLoadTheMenuOnceAndAFailedLoadIsLoggedAndLeavesTheScreenWorking) {
    Open();
    // Made before the load can fail, so the error is caught when it is written.
    engine::LogCapture log;
    Press("BtnMenu");
    // Press has checked that the button can be pressed, so it is the screen itself that ignores
    // this press while the first load is pending.
    Press("BtnMenu");
    EXPECT_EQ(loader->asked, (std::vector<std::string>{"MenuScene"})) << "a second press loads nothing more";
    // The exception must end in the log and also free the screen to try again; the second
    // "MenuScene" below shows that it did.
    loader->Finish(false);
    EXPECT_TRUE(log.Contains(engine::LogKind::Error, "no such scene"));
    // Escape goes the same way, and works again after the failure.
    PressKey(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(loader->asked, (std::vector<std::string>{"MenuScene", "MenuScene"}));
    // The second load is still waiting, so it is ended before the test returns.
    FinishLeaving();
}

TEST_F(SkinSceneTest, AGamepadAloneOpensTheBombTabWinsASkinWearsItAndGoesBack) {
    Open();
    // The pad has to be known to the input before its buttons mean anything, hence the frame
    // before the first press.
    input.InjectGamepadAdded(kPad);
    RunFrames(1);
    // No focus is set by the test: right moves from the hero tab to the bomb tab, and A presses
    // it.
    PressPad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    PressPad(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(canvas.FindWidget("SkinBombLayer")->IsShown());
    // Down from the bomb tab leads to the third card, whose skin is free and so starts an ad when
    // A is pressed.
    PressPad(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(canvas.Focused(), canvas.FindWidget("SkinBombLayer/Card3/BtnFree"));
    PressPad(SDL_CONTROLLER_BUTTON_A);
    ads->Answer(true);
    RunFrames(1);
    // The same button again with no move between: the focus has passed from the free button to the
    // equip button of the card just won.
    PressPad(SDL_CONTROLLER_BUTTON_A);
    // Purple, on card 3, is stored as 2 and is now both owned and worn.
    EXPECT_EQ(Saved("skin_bomb_data"), R"({"currentBombSkin":2,"ownedSkins":[0,2]})");
    PressPad(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(loader->asked, (std::vector<std::string>{"MenuScene"}));
    FinishLeaving();
}

}  // namespace
}  // namespace game
