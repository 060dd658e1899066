/*
 * Tests the hero and bomb skin managers together over one preferences file, where each keeps its
 * worn and owned skins under its own key. The tests cover a new player's defaults, the listed
 * names and prices, saving only on a real change, and loading after a restart or from text that
 * cannot be read. The write count is shared, so an expected count covers both managers.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/services/bomb_skin_manager.h"
#include "game/services/hero_skin_manager.h"
#include "platform/engine/log/log_capture.h"
#include "tests/game/services/saved_store.h"

namespace game {
namespace {

using ::testing::ElementsAre;

class SkinManagerTest : public servicetest::SavedStore {
  protected:
    void SetUp() override {
        SavedStore::SetUp();
        Open();
    }

    // Builds both managers over the current data store and loads them. After Restart() it has to
    // run again, because Restart() puts a new store in `data`.
    void Open() {
        heroes = std::make_shared<DefaultHeroSkinManager>(data);
        bombs = std::make_shared<DefaultBombSkinManager>(data);
        Ready(*heroes);
        Ready(*bombs);
    }

    std::shared_ptr<DefaultHeroSkinManager> heroes;
    std::shared_ptr<DefaultBombSkinManager> bombs;
};

TEST_F(SkinManagerTest, ANewPlayerWearsAndOwnsOnlyTheFirstSkinsAndNothingIsWritten) {
    EXPECT_EQ(heroes->CurrentSkin(), CharacterSkin::Zoro);
    EXPECT_EQ(bombs->CurrentSkin(), BombSkin::Default);
    for (CharacterSkin skin : heroes->AllSkins()) {
        // Comparing the two booleans checks both sides: the first skin is owned and the others are
        // not.
        EXPECT_EQ(heroes->IsOwned(skin), skin == CharacterSkin::Zoro);
    }
    for (BombSkin skin : bombs->AllSkins()) {
        EXPECT_EQ(bombs->IsOwned(skin), skin == BombSkin::Default);
    }
    EXPECT_EQ(prefs->writes, 0);
}

TEST_F(SkinManagerTest, TheSkinScreenListsEverySkinWithItsNameAndPrice) {
    std::vector<std::string> heroNames;
    std::vector<int32_t> heroCosts;
    for (CharacterSkin skin : heroes->AllSkins()) {
        heroNames.push_back(heroes->GetInfo(skin)->Name());
        heroCosts.push_back(heroes->GetInfo(skin)->Cost());
        EXPECT_EQ(heroes->GetInfo(skin)->Description(), std::nullopt);
    }
    EXPECT_THAT(heroNames, ElementsAre("ZORO", "HELMER", "SERENA", "ARTEMIS", "LOUSIA", "ORIANA", "BARNABY"));
    // A price of 0 does not mean owned: HELMER and SERENA cost nothing, yet a new player owns only
    // Zoro.
    EXPECT_THAT(heroCosts, ElementsAre(0, 0, 0, 400, 400, 500, 500));

    std::vector<std::string> bombNames;
    std::vector<int32_t> bombCosts;
    for (BombSkin skin : bombs->AllSkins()) {
        bombNames.push_back(bombs->GetInfo(skin)->Name());
        bombCosts.push_back(bombs->GetInfo(skin)->Cost());
    }
    EXPECT_THAT(bombNames,
                ElementsAre("DEFAULT", "SKULL", "PURPLE", "DUCK", "PIG", "FROG", "BLUE", "RAINBOW"));
    EXPECT_THAT(bombCosts, ElementsAre(0, 0, 0, 80, 80, 80, 80, 160));

    // The seven hero skins have the values 0 to 6, so 7 is the first one outside. For the eight
    // bomb skins that is 8.
    EXPECT_THROW(heroes->GetInfo(static_cast<CharacterSkin>(7)), std::out_of_range);
    // Nor can such a value be worn or owned: the save would refuse it, so nothing changes.
    EXPECT_THROW(heroes->SetCurrentSkin(static_cast<CharacterSkin>(7)), std::out_of_range);
    EXPECT_THROW(bombs->SetOwned(static_cast<BombSkin>(8), true), std::out_of_range);
    EXPECT_EQ(heroes->CurrentSkin(), CharacterSkin::Zoro);
    EXPECT_EQ(prefs->writes, 0);
    // EXPECT_THROW would check only the type. Catching by hand lets the test read the message too,
    // and ADD_FAILURE covers the case where nothing is thrown.
    try {
        bombs->GetInfo(static_cast<BombSkin>(-1));
        ADD_FAILURE() << "no failure";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "bombSkin");
    }
}

TEST_F(SkinManagerTest, OwningTwiceAppendsOnceAndSavesOnce) {
    bombs->SetOwned(BombSkin::Skull, true);
    bombs->SetOwned(BombSkin::Skull, true);
    // The second call finds the skin already owned and writes nothing.
    EXPECT_EQ(prefs->writes, 1);
    // Skins are stored as their enum numbers, here 0 for Default and 1 for Skull, with a newly
    // owned one added at the end.
    EXPECT_EQ(Stored("skin_bomb_data"), R"({"currentBombSkin":0,"ownedSkins":[0,1]})");

    // The worn skin can be given up; it stays worn.
    bombs->SetOwned(BombSkin::Default, false);
    bombs->SetOwned(BombSkin::Default, false);
    EXPECT_EQ(prefs->writes, 2);
    EXPECT_EQ(bombs->CurrentSkin(), BombSkin::Default);
    EXPECT_EQ(Stored("skin_bomb_data"), R"({"currentBombSkin":0,"ownedSkins":[1]})");
}

TEST_F(SkinManagerTest, WearingIsSavedOnChangeAndAnInfoObjectFollowsTheService) {
    // Both info objects are fetched before anything changes, so the later checks show that they
    // ask the service each time and hold no copy of its state.
    auto rainbow = bombs->GetInfo(BombSkin::Rainbow);
    auto artemis = heroes->GetInfo(CharacterSkin::Artemis);
    EXPECT_FALSE(rainbow->IsSelected());
    // Wearing does not ask for ownership: Rainbow was never given to this player, and it is still
    // worn after the restart below.
    bombs->SetCurrentSkin(BombSkin::Rainbow);
    bombs->SetCurrentSkin(BombSkin::Rainbow);
    EXPECT_TRUE(rainbow->IsSelected());
    EXPECT_EQ(prefs->writes, 1);

    // Setting through the info object changes the service itself, as the saved ownedSkins show.
    artemis->SetIsOwned(true);
    heroes->SetCurrentSkin(CharacterSkin::Artemis);
    EXPECT_TRUE(artemis->IsOwned());
    EXPECT_EQ(Stored("skin_data"), R"({"currentCharacterSkin":3,"ownedSkins":[0,3]})");

    Restart();
    Open();
    EXPECT_EQ(heroes->CurrentSkin(), CharacterSkin::Artemis);
    EXPECT_EQ(bombs->CurrentSkin(), BombSkin::Rainbow);
    EXPECT_TRUE(heroes->IsOwned(CharacterSkin::Artemis));
}

// A save from a build with more skins cannot be read here: the player starts from the default, and
// the text is kept, and reported once under its key, so nothing of it is lost.
TEST_F(SkinManagerTest, AStoredSkinThisBuildDoesNotKnowStartsFromTheDefaultAndIsKept) {
    const std::string damaged = R"({"currentCharacterSkin":9,"ownedSkins":[0,9]})";
    // Written past the managers, straight into the preferences, as if another build had left it
    // there.
    prefs->SetString("skin_data", damaged);
    // The capture has to exist before Open(), since the error is logged while the skins load.
    engine::LogCapture log;
    Open();
    EXPECT_EQ(heroes->CurrentSkin(), CharacterSkin::Zoro);
    EXPECT_TRUE(heroes->IsOwned(CharacterSkin::Zoro));
    EXPECT_EQ(Stored("skin_data.corrupt"), damaged);
    // The bomb manager opens here too, but it has no stored text and so adds no error.
    EXPECT_EQ(log.Count(engine::LogKind::Error), 1U);
    EXPECT_TRUE(log.Contains(engine::LogKind::Error, "\"skin_data\""));
    // Until the player changes a skin, the damaged text stays where it was.
    EXPECT_EQ(Stored("skin_data"), damaged);
}

}  // namespace
}  // namespace game
