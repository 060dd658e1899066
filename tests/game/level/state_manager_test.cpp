/*
 * Runs the real state manager on a real level with a fake hero manager and checks what it asks for
 * when a level ends, is revived or is reset. The fake and the state observers write into one
 * shared log, so one comparison covers both which calls came and in what order. End reasons are
 * logged by their enum number.
 */
#include "game/level/state_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/level/level_manager.h"
#include "game/level/null_managers.h"

namespace game {
namespace {

using ::testing::ElementsAre;

/// Writes what the state manager asked of the hero into a shared log.
class LoggingCharacterManager : public NullCharacterManager {
  public:
    explicit LoggingCharacterManager(std::vector<std::string>& log) : _log(log) {}
    void Pop() override { _log.push_back("pop"); }
    bool EnableInvincible(float duration) override {
        // The cast drops any fraction, so durations from 3 up to just under 4 all log as 3.
        _log.push_back("invincible " + std::to_string(static_cast<int>(duration)));
        return true;
    }

  private:
    std::vector<std::string>& _log;
};

class DefaultStateManagerTest : public ::testing::Test {
  protected:
    DefaultStateManagerTest() {
        level.SetCharacterManager(std::make_shared<LoggingCharacterManager>(log));
        state.AddObserver(StateObserver{
            .Completed =
                [this](CompleteReason reason) {
                    log.push_back("completed " + std::to_string(static_cast<int>(reason)));
                },
            .Failed =
                [this](FailureReason reason) {
                    log.push_back("failed " + std::to_string(static_cast<int>(reason)));
                },
        });
    }

    // Declared first, so it is destroyed last: the fake inside level and the observers inside
    // state both write to it by reference.
    std::vector<std::string> log;
    DefaultLevelManager level;
    DefaultStateManager state{level};
};

TEST_F(DefaultStateManagerTest, TheFirstEndWinsUntilRevived) {
    state.Complete(CompleteReason::EnterDoor);
    // Had this call taken effect, it would have left a "pop" as well as a "failed 1".
    state.Fail(FailureReason::TimeOut);
    state.Complete(CompleteReason::KillAllMonsters);
    EXPECT_THAT(log, ElementsAre("completed 0"));
}

TEST_F(DefaultStateManagerTest, FailTakesTheHeroOffTheMapBeforeTheObserversHear) {
    state.Fail(FailureReason::Killed);
    state.Complete(CompleteReason::EnterDoor);
    EXPECT_THAT(log, ElementsAre("pop", "failed 0"));
}

TEST_F(DefaultStateManagerTest, ReviveMakesTheHeroInvincibleAndLetsTheLevelEndAgain) {
    state.Revive();  // not ended: nothing
    state.Fail(FailureReason::Killed);
    state.Revive();
    state.Fail(FailureReason::TimeOut);
    EXPECT_THAT(log, ElementsAre("pop", "failed 0", "invincible 3", "pop", "failed 1"));
}

TEST_F(DefaultStateManagerTest, ResetStateStartsOverWithoutTouchingTheHero) {
    state.Complete(CompleteReason::EnterDoor);
    // Unlike Revive, this adds neither a "pop" nor an "invincible" entry; it only lets the next
    // end count.
    state.ResetState();
    state.Complete(CompleteReason::KillAllMonsters);
    EXPECT_THAT(log, ElementsAre("completed 0", "completed 1"));
}

}  // namespace
}  // namespace game
