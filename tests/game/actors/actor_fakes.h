// Small stand-ins for the level services the hero's input and movement code talks to: a booster
// manager with plain stacks, a character manager that records what the controller asks of it, a
// shop stock and an audio service that remembers the sounds it was asked to play.
#pragma once

#include <gmock/gmock.h>

#include <map>
#include <optional>

#include "framework/core/audio_manager.h"
#include "game/level/booster_manager.h"
#include "game/level/character_manager.h"
#include "game/services/shop_booster_stock.h"
#include "tests/support/quiet_audio.h"

namespace game {

// Observers and events are ignored, and applying a booster changes nothing. A test sets the skull
// and the stacks directly, or reads the stacks back after the code under test has written them.
class FakeBoosterManager : public IBoosterManager {
  public:
    int32_t AddObserver(const BoosterObserver&) override { return 0; }
    bool RemoveObserver(int32_t) override { return false; }
    void DispatchEvent(const std::function<void(const BoosterObserver&)>&) override {}

    std::optional<BoosterType> SkullBooster() const override { return skull; }
    int32_t GetStackableBooster(BoosterType type) const override {
        // A type that was never set counts as 0, and looking it up adds no entry, so `stacks`
        // holds only what was written.
        auto found = stacks.find(type);
        return found == stacks.end() ? 0 : found->second;
    }
    void SetStackableBooster(BoosterType type, int32_t value) override { stacks[type] = value; }
    void ApplyBooster(BoosterType) override {}
    std::optional<BoosterType> GenerateBooster() override { return std::nullopt; }

    std::optional<BoosterType> skull;
    std::map<BoosterType, int32_t> stacks;
};

/// A hero that is always there; records direction, position, plants, shields and abilities.
class FakeCharacterManager : public ICharacterManager {
  public:
    IBoosterManager& BoosterManager() const override { return boosters; }
    // The skins are fixed at the enum's zero value; setting one has no effect.
    CharacterSkin Skin() const override { return static_cast<CharacterSkin>(0); }
    void SetSkin(CharacterSkin) override {}
    game::BombSkin BombSkin() const override { return static_cast<game::BombSkin>(0); }
    void SetBombSkin(game::BombSkin) override {}
    // Derived from the last accepted duration: after EnableShield(5) it stays true, because
    // nothing here counts the time down. SetIsShieldActive does not change it either.
    bool IsShieldActive() const override { return shieldSeconds > 0.0f; }
    void SetIsShieldActive(bool) override {}
    bool IsInvincible() const override { return false; }
    void SetIsInvincible(bool) override {}
    bool IsGhosting() const override { return false; }
    void SetIsGhosting(bool) override {}
    bool IsStunning() const override { return false; }
    bool IsMoving() const override { return moving; }
    void SetIsMoving(bool value) override { moving = value; }
    engine::Vec2 Position() const override { return position; }
    void SetPosition(engine::Vec2 value) override { position = value; }
    engine::Vec2 Direction() const override { return direction; }
    void SetDirection(engine::Vec2 value) override { direction = value; }
    bool CanMoveThroughSoftBlock() const override { return throughSoftBlock; }
    void SetCanMoveThroughSoftBlock(bool value) override { throughSoftBlock = value; }
    bool CanMoveThroughBomb() const override { return throughBomb; }
    void SetCanMoveThroughBomb(bool value) override { throughBomb = value; }
    // There is no character object behind this hero, so code that needs one cannot be tested with
    // this class.
    game::Character* Character() const override { return nullptr; }
    void Push() override {}
    void Pop() override {}
    // Only the speed level can be chosen; every other stat reads 1.
    int32_t GetStats(CharacterStats stats) const override {
        return stats == CharacterStats::Speed ? speedLevel : 1;
    }
    // The call is counted even when planting is set to fail, so a test can tell a refused attempt
    // from none at all.
    bool Plant() override {
        ++plantCalls;
        return plantSucceeds;
    }
    // A refusal leaves the earlier duration as it was. An accepted call replaces it and does not
    // add to it: 3 and then 5 gives 5.
    bool EnableShield(float duration) override {
        if (!shieldAccepted) {
            return false;
        }
        shieldSeconds = duration;
        return true;
    }
    bool EnableInvincible(float) override { return true; }
    bool Stun() override { return true; }
    bool Jump() override { return true; }

    // Mutable because BoosterManager() is const yet hands out a reference that callers may change.
    mutable FakeBoosterManager boosters;
    engine::Vec2 position;
    engine::Vec2 direction;
    bool moving = false;
    bool throughSoftBlock = false;
    bool throughBomb = false;
    int32_t speedLevel = 1;
    int plantCalls = 0;
    bool plantSucceeds = true;
    float shieldSeconds = 0.0f;
    /// False plays a manager whose hero has just gone: EnableShield refuses.
    bool shieldAccepted = true;
};

// Unlike the booster stacks above, these counts change only through use or by the test writing to
// the map.
class FakeShopStock : public IShopBoosterStock {
  public:
    int32_t CountBooster(BoosterType type) const override {
        auto found = counts.find(type);
        return found == counts.end() ? 0 : found->second;
    }
    void UseBooster(BoosterType type, int32_t amount) override {
        auto found = counts.find(type);
        if (found != counts.end()) {
            // The count stops at zero: using 3 of 2 leaves 0. A type without an entry stays
            // without one.
            found->second = std::max(0, found->second - amount);
        }
    }

    std::map<BoosterType, int32_t> counts;
};

// Only PlaySound is mocked, so a test can set expectations on the sound ids; everything else comes
// from the base class.
class MockAudioManager : public testing_support::QuietAudio {
  public:
    MOCK_METHOD(void, PlaySound, (brenvik::AudioId id), (override));
};

}  // namespace game
