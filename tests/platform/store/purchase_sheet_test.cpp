/*
 * Opens the purchase sheet over a test canvas, acts on it by tap, key, pad or by destroying its
 * node, and checks the answers its callback recorded. The tests step frames after acting, so the
 * sheet has had time to react before they look. An accepted purchase records true and a cancelled
 * one false, both in one vector shared by the fixture and the callback.
 */
#include "platform/store/purchase_sheet.h"

#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/ui/button.h"
#include "platform/engine/ui/label.h"
#include "tests/platform/engine/ui/ui_fixture.h"

namespace store {
namespace {

class PurchaseSheetTest : public engine::UiTest {
  protected:
    PurchaseSheetTest() {
        product.definition.id = "gem_pack_2";
        product.localizedTitle = "1200 Gems (Boomgrid)";
        product.localizedPriceString = "$9.99";
    }
    void Open() {
        // The lambda copies the shared pointer and not `this`, so a late answer touches no fixture
        // member.
        PurchaseSheetLayer::Show(canvas, product, "Google Play",
                                 [kept = kept](bool accepted) { kept->push_back(accepted); });
        RunFrame();
    }
    engine::Widget* Find(const char* path) { return canvas.FindWidget(path); }
    void Pad(SDL_GameControllerButton button) {
        input.InjectGamepadAdded(1);
        // Press and release get a frame each, so the button is seen down before it goes up.
        input.InjectGamepadButton(1, button, true);
        RunFrame();
        input.InjectGamepadButton(1, button, false);
        RunFrame();
    }

    Product product;
    // A sheet still open when the test ends answers as the base fixture destroys its scene, after
    // this fixture's own members are gone: the answers live as long as the callback that records them.
    std::shared_ptr<std::vector<bool>> kept = std::make_shared<std::vector<bool>>();
    // Bound to `*kept`, so it must stay declared after it: members are initialised in declaration
    // order.
    std::vector<bool>& answers = *kept;
};

TEST_F(PurchaseSheetTest, ShowsTheProductAndItsPriceAndBlocksWhatIsUnder) {
    int under = 0;
    AddButton(CanvasNode(), "Under", {0.0f, -250.0f}, &under);
    Open();
    EXPECT_EQ(dynamic_cast<engine::Label*>(Find("PurchaseSheet/Price"))->Text(), "$9.99");
    EXPECT_EQ(dynamic_cast<engine::Label*>(Find("PurchaseSheet/Product"))->Text(), "1200 Gems (Boomgrid)");
    Tap(Find("Under")->ScreenCenter());
    EXPECT_EQ(under, 0);
    EXPECT_TRUE(answers.empty());
}

TEST_F(PurchaseSheetTest, MouseKeyboardAndPadEachAnswerOnce) {
    struct Case {
        const char* name;
        std::function<void()> act;
        bool accepted;
    };
    const Case cases[] = {
        {"tap Buy", [this] { Tap(Find("PurchaseSheet/Buy")->ScreenCenter()); }, true},
        {"tap Cancel", [this] { Tap(Find("PurchaseSheet/Cancel")->ScreenCenter()); }, false},
        {"Return on the focused Buy", [this] { Key(SDL_SCANCODE_RETURN); }, true},
        {"Left then Return",
         [this] {
             // Buy starts focused, so Left has to move the focus to Cancel for Return to record
             // false.
             Key(SDL_SCANCODE_LEFT);
             Key(SDL_SCANCODE_RETURN);
         },
         false},
        {"Escape", [this] { Key(SDL_SCANCODE_ESCAPE); }, false},
        {"the pad's A on the focused Buy", [this] { Pad(SDL_CONTROLLER_BUTTON_A); }, true},
        {"the pad's B", [this] { Pad(SDL_CONTROLLER_BUTTON_B); }, false},
    };
    for (const Case& c : cases) {
        answers.clear();
        Open();
        c.act();
        RunFrames(2);
        // Stops the test on a wrong count, as the next line would read `answers[0]` from an empty
        // vector.
        ASSERT_EQ(answers.size(), 1u) << c.name;
        EXPECT_EQ(answers[0], c.accepted) << c.name;
        EXPECT_EQ(Find("PurchaseSheet"), nullptr) << c.name;
        EXPECT_EQ(canvas.TopModal(), nullptr) << c.name;
    }
}

TEST_F(PurchaseSheetTest, ASheetThatGoesWithItsScreenCancels) {
    Open();
    Find("PurchaseSheet")->GetNode().Destroy();
    RunFrame();
    EXPECT_EQ(answers, std::vector<bool>{false});
}

}  // namespace
}  // namespace store
