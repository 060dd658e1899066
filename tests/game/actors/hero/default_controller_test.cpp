/*
 * Checks how the controller turns one step of input into hero actions: steering, planting, raising
 * a shield and gaining the pass abilities. An ability is paid from the hero's own stack first and
 * from the shop when that is empty, and nothing is paid when the hero does not take it. Most tests
 * script the input with a detector whose reads use up the taps. A longer test feeds real keyboard
 * and gamepad detectors frame by frame, to check that an ability held on two devices counts as one
 * press.
 */
#include "game/actors/hero/default_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "game/actors/input/button_controller.h"
#include "game/actors/input/gamepad_input_detector.h"
#include "game/actors/input/keyboard_ability_input_detector.h"
#include "game/actors/input/keyboard_input_detector.h"
#include "game/actors/input/multiple_input_detector.h"
#include "game/level/config_manager.h"
#include "game/services/audio.h"
#include "platform/engine/input/input_state.h"
#include "tests/game/actors/actor_fakes.h"

namespace game {
namespace {

using ::testing::_;

/// Buttons pressed for the next step; each is consumed by its read, like a tap.
class ScriptedDetector : public IInputDetector {
  public:
    engine::Vec2 GetDirection() override { return direction; }
    // Erasing returns the number of elements removed, so a press answers true once and false on
    // the next read.
    bool IsPressed(ButtonControllerType type) override { return pressed.erase(type) > 0; }

    engine::Vec2 direction;
    std::set<ButtonControllerType> pressed;
};

DefaultConfigManager::Data ConfigData() {
    DefaultConfigManager::Data data;
    // The shield tests look for these 6 seconds to tell that a shield was raised.
    data.shieldDuration = 6;
    return data;
}

// The members are built in order, and the controller comes after the services it is given.
class DefaultControllerTest : public ::testing::Test {
  protected:
    void Step(std::set<ButtonControllerType> pressed = {}) {
        // Replaces the whole set, so a tap left unread by an earlier step does not carry over.
        detector->pressed = std::move(pressed);
        controller.Process(hero, 0.02f);
    }
    int32_t Stack(BoosterType type) const { return hero.boosters.GetStackableBooster(type); }

    DefaultConfigManager config{ConfigData()};
    // A strict mock fails on any sound that was not expected. That is how the tests notice a sound
    // for a refused plant.
    std::shared_ptr<::testing::StrictMock<MockAudioManager>> audio =
        std::make_shared<::testing::StrictMock<MockAudioManager>>();
    std::shared_ptr<FakeShopStock> shop = std::make_shared<FakeShopStock>();
    std::shared_ptr<ScriptedDetector> detector = std::make_shared<ScriptedDetector>();
    DefaultController controller{audio, shop, config, detector};
    FakeCharacterManager hero;
};

TEST_F(DefaultControllerTest, SetsTheDirectionAndPlaysThePlantSoundOnlyForAPlacedBomb) {
    detector->direction = {0.0f, -1.0f};
    // One sound is allowed for the whole test, though Bomb is pressed twice: the second plant is
    // refused.
    EXPECT_CALL(*audio, PlaySound(brenvik::AudioId(Audio::BombPlant))).Times(1);
    Step({ButtonControllerType::Bomb});
    EXPECT_EQ(hero.direction, (engine::Vec2{0.0f, -1.0f}));
    EXPECT_EQ(hero.plantCalls, 1);

    hero.plantSucceeds = false;  // limit reached or tile taken: silent
    Step({ButtonControllerType::Bomb});
    EXPECT_EQ(hero.plantCalls, 2);
    Step();
    EXPECT_EQ(hero.plantCalls, 2) << "no press, no curse, no plant";
}

// The curse plants without any press: three steps give three attempts. The attempts are refused,
// so the strict audio mock also shows that they stay silent.
TEST_F(DefaultControllerTest, DizzyTriesAPlantOnEveryStep) {
    hero.boosters.skull = BoosterType::Dizzy;
    hero.plantSucceeds = false;
    for (int i = 0; i < 3; ++i) {
        Step();
    }
    EXPECT_EQ(hero.plantCalls, 3);
    hero.boosters.skull = BoosterType::Slow;
    Step();
    EXPECT_EQ(hero.plantCalls, 3) << "other curses do not plant";
}

// The hero holds 1 and the shop 3. The first press takes the hero's, the second lowers the shop to
// 2, and with both at 0 the third does nothing. The hero's stack must not fall below 0 when the
// shop pays.
TEST_F(DefaultControllerTest, ShieldComesFromTheHeroStackFirstThenFromTheShop) {
    hero.boosters.stacks[BoosterType::Shield] = 1;
    shop->counts[BoosterType::Shield] = 3;
    Step({ButtonControllerType::Shield});
    EXPECT_EQ(hero.shieldSeconds, 6.0f);
    EXPECT_EQ(Stack(BoosterType::Shield), 0);
    EXPECT_EQ(shop->CountBooster(BoosterType::Shield), 3);

    // Cleared so that the 6 seconds below can come only from the new press.
    hero.shieldSeconds = 0.0f;
    Step({ButtonControllerType::Shield});
    EXPECT_EQ(hero.shieldSeconds, 6.0f) << "hero stack 0, shop 3: the shield goes up";
    EXPECT_EQ(shop->CountBooster(BoosterType::Shield), 2);
    EXPECT_EQ(Stack(BoosterType::Shield), 0);

    shop->counts[BoosterType::Shield] = 0;
    hero.shieldSeconds = 0.0f;
    Step({ButtonControllerType::Shield});
    EXPECT_EQ(hero.shieldSeconds, 0.0f) << "nothing left anywhere: nothing happens";
    EXPECT_EQ(Stack(BoosterType::Shield), 0);
}

// A refused shield must leave the payment untouched, whichever source would have paid, so the
// charge depends on the hero accepting it.
TEST_F(DefaultControllerTest, AShieldThatCannotRiseCostsNothing) {
    hero.shieldAccepted = false;
    hero.boosters.stacks[BoosterType::Shield] = 1;
    Step({ButtonControllerType::Shield});
    EXPECT_EQ(Stack(BoosterType::Shield), 1);

    hero.boosters.stacks[BoosterType::Shield] = 0;
    shop->counts[BoosterType::Shield] = 2;
    Step({ButtonControllerType::Shield});
    EXPECT_EQ(shop->CountBooster(BoosterType::Shield), 2);
}

TEST_F(DefaultControllerTest, PassAbilitiesAreBoughtOnceAndStayOn) {
    struct Case {
        ButtonControllerType button;
        BoosterType booster;
        // A pointer to member lets one loop read whichever flag the case is about.
        bool FakeCharacterManager::*ability;
    };
    const Case cases[] = {
        {ButtonControllerType::ThroughBomb, BoosterType::ThroughBomb, &FakeCharacterManager::throughBomb},
        {ButtonControllerType::ThroughSoftBlock, BoosterType::ThroughSoftBlock,
         &FakeCharacterManager::throughSoftBlock},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.booster));
        // Takes the manager as an argument because each case uses three heroes against one shop
        // and one controller.
        auto press = [&](FakeCharacterManager& manager) {
            detector->pressed = {c.button};
            controller.Process(manager, 0.02f);
        };
        shop->counts = {{c.booster, 2}};

        FakeCharacterManager first;
        first.boosters.stacks[c.booster] = 1;
        press(first);
        EXPECT_TRUE(first.*c.ability);
        EXPECT_EQ(first.boosters.GetStackableBooster(c.booster), 0);
        EXPECT_EQ(shop->CountBooster(c.booster), 2) << "the hero's own stack pays first";
        // The shop still has 2, so paying again for an ability that is already on would show as 1.
        press(first);
        EXPECT_TRUE(first.*c.ability);
        EXPECT_EQ(first.boosters.GetStackableBooster(c.booster), 0) << "a second press consumes nothing";
        EXPECT_EQ(shop->CountBooster(c.booster), 2) << "a second press consumes nothing";
        // The tap has to be read even when it buys nothing, or it would stay waiting in the
        // detector.
        EXPECT_TRUE(detector->pressed.empty()) << "the second press was read and cleared";

        // This hero has no stack of its own, so the shop pays and goes from 2 to 1.
        FakeCharacterManager second;
        press(second);
        EXPECT_TRUE(second.*c.ability);
        EXPECT_EQ(shop->CountBooster(c.booster), 1);

        shop->counts.clear();
        FakeCharacterManager broke;
        press(broke);
        EXPECT_FALSE(broke.*c.ability) << "no stack and no shop stock";
    }
}

// The bomb tap is still in the set afterwards. Since a read erases it, this shows that a disabled
// controller does not even ask the detector.
TEST_F(DefaultControllerTest, ADisabledControllerLeavesTheHeroAndTheTapsAlone) {
    controller.SetIsEnabled(false);
    detector->direction = {1.0f, 0.0f};
    Step({ButtonControllerType::Bomb});
    EXPECT_EQ(hero.direction, (engine::Vec2{0.0f, 0.0f}));
    EXPECT_EQ(hero.plantCalls, 0);
    EXPECT_EQ(detector->pressed.size(), 1u);
}

// The desktop game's controls (keys, ability keys and a gamepad), played frame by frame at the
// game's frame rates, with the simulation steps each frame makes: one ability held on two devices at
// once is one press, however the pushes and releases of the two overlap.
TEST(DefaultControllerDevicesTest, AnAbilityHeldOnTwoDevicesSpendsOneBoosterPerPush) {
    constexpr engine::GamepadId kPad = 1;
    // One push or release at a given frame, on the keyboard or on the gamepad.
    struct Event {
        int frame;
        bool key;  // key 1, else the pad's B
        bool down;
    };
    struct Case {
        const char* name;
        std::vector<Event> events;
        int32_t spent;
    };
    // What counts is whether the ability is held anywhere. In the third case B is down from frame
    // 5 to 90, so pushing 1 again at frame 30 is not a new press. In the last case nothing is held
    // between frames 10 and 30, so B is a second press.
    const std::vector<Case> cases{
        {"pushed together, released together",
         {{5, true, true}, {5, false, true}, {80, true, false}, {80, false, false}},
         1},
        {"B pushed while 1 is held, 1 let go first",
         {{5, true, true}, {20, false, true}, {40, true, false}, {70, false, false}},
         1},
        {"1 pushed again while B is still held",
         {{5, false, true},
          {10, true, true},
          {20, true, false},
          {30, true, true},
          {90, true, false},
          {90, false, false}},
         1},
        {"two pushes, one after the other on each device",
         {{5, true, true}, {10, true, false}, {30, false, true}, {35, false, false}},
         2},
    };
    for (const float frameSeconds : {1.0f / 60.0f, 1.0f / 30.0f}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (frameSeconds > 0.02f ? ", 30 fps" : ", 60 fps"));
            // Input, detectors, controller and hero are new for every case, so no held button or
            // spent booster leaks into the next one.
            engine::InputState input;
            input.InjectGamepadAdded(kPad);
            DefaultConfigManager config{ConfigData()};
            auto audio = std::make_shared<::testing::NiceMock<MockAudioManager>>();
            auto shop = std::make_shared<FakeShopStock>();
            auto detector =
                std::make_shared<MultipleInputDetector>(std::vector<std::shared_ptr<IInputDetector>>{
                    std::make_shared<KeyboardInputDetector>(input),
                    std::make_shared<KeyboardAbilityInputDetector>(input),
                    std::make_shared<GamepadInputDetector>(input)});
            DefaultController controller{audio, shop, config, detector};
            FakeCharacterManager hero;
            // Five is more than any case should spend, so the hero's own stack pays throughout and
            // an extra charge is visible.
            hero.boosters.stacks[BoosterType::Shield] = 5;
            // Steps of at most 0.02 s, a rest under 0.005 s carried to the next frame.
            float accumulated = 0.0f;
            // The last event is at frame 90. The remaining frames would reveal a booster spent
            // late, after the release.
            for (int frame = 0; frame < 120; ++frame) {
                for (const Event& event : c.events) {
                    if (event.frame == frame) {
                        if (event.key) {
                            event.down ? input.InjectKeyDown(SDL_SCANCODE_1)
                                       : input.InjectKeyUp(SDL_SCANCODE_1);
                        } else {
                            input.InjectGamepadButton(kPad, SDL_CONTROLLER_BUTTON_B, event.down);
                        }
                    }
                }
                // The events are injected before the frame begins, so this frame's steps already
                // see them.
                input.BeginFrame();
                accumulated += frameSeconds;
                // At 60 fps a frame adds about 0.0167 s, too little for this loop, and the rest
                // below makes one step. At 30 fps 0.0333 s gives one full step and a rest of
                // 0.0133 s, so two steps read the same input and must not charge twice.
                while (accumulated >= 0.02f) {
                    accumulated -= 0.02f;
                    controller.Process(hero, 0.02f);
                }
                if (accumulated >= 0.005f) {
                    controller.Process(hero, accumulated);
                    accumulated = 0.0f;
                }
            }
            EXPECT_EQ(5 - hero.boosters.GetStackableBooster(BoosterType::Shield), c.spent);
        }
    }
}

// The config is passed as an object and not as a pointer, so it has no null case. The three
// pointers are tested one at a time, with the others valid.
TEST(DefaultControllerConstructionTest, RejectsMissingServices) {
    DefaultConfigManager config{ConfigData()};
    auto audio = std::make_shared<MockAudioManager>();
    auto shop = std::make_shared<FakeShopStock>();
    auto detector = std::make_shared<ScriptedDetector>();
    EXPECT_THROW(DefaultController(nullptr, shop, config, detector), std::invalid_argument);
    EXPECT_THROW(DefaultController(audio, nullptr, config, detector), std::invalid_argument);
    EXPECT_THROW(DefaultController(audio, shop, config, nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace game
