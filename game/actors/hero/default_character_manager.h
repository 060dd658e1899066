// The level's character manager: the only way the rest of the level reaches the hero. It keeps the
// hero's last known state so that a hero made at a revival goes on from where the last one stopped,
// owns the level's booster manager, turns booster stacks into the hero's statistics, plants bombs,
// and applies the damage rule when a contact says the hero was hurt.
//
// Heroes are kept as a stack: the last one is current, dead ones are dropped from the end before
// every use. Reads of position and direction first refresh the cache from the hero when its node
// has moved since the last look.
#pragma once

#include <memory>
#include <vector>

#include "game/level/booster_manager.h"
#include "game/level/character_manager.h"
#include "game/level/level_services.h"
#include "game/services/bomb_skin.h"

namespace brenvik {
class IAudioManager;
}

namespace engine {
class Node;
}

namespace game {

enum class Audio : int32_t;
class ILevelManager;
class LevelExit;

class DefaultCharacterManager : public ICharacterManager {
  public:
    /// Heroes are placed under `container`, whose position is the first cached position.
    /// `boosterManager` is owned by this manager; when null a DefaultBoosterManager over the same
    /// level is made. A null `audioManager` plays nothing.
    DefaultCharacterManager(ILevelManager& levelManager, engine::Node& container,
                            std::shared_ptr<IBoosterManager> boosterManager,
                            std::shared_ptr<brenvik::IAudioManager> audioManager);

    /// How the level assembly makes the game's character manager: over the level's render layer,
    /// with its own DefaultBoosterManager and the level's audio service. The level view gives it
    /// the worn hero and bomb skins right after.
    static CharacterManagerFactory Factory();

    IBoosterManager& BoosterManager() const override { return *_boosterManager; }
    CharacterSkin Skin() const override { return _skin; }
    void SetSkin(CharacterSkin skin) override;
    game::BombSkin BombSkin() const override { return _bombSkin; }
    void SetBombSkin(game::BombSkin skin) override { _bombSkin = skin; }
    /// While there is a hero, its own shield (which EnableShield raises and a hit takes down);
    /// otherwise the cached value.
    bool IsShieldActive() const override;
    void SetIsShieldActive(bool active) override;
    /// While there is a hero, its own flag (EnableInvincible sets it); otherwise the cached value.
    bool IsInvincible() const override;
    void SetIsInvincible(bool invincible) override;
    bool IsGhosting() const override;
    void SetIsGhosting(bool ghosting) override;
    bool IsStunning() const override;
    bool IsMoving() const override;
    void SetIsMoving(bool moving) override;
    engine::Vec2 Position() const override;
    void SetPosition(engine::Vec2 position) override;
    engine::Vec2 Direction() const override;
    void SetDirection(engine::Vec2 direction) override;
    bool CanMoveThroughSoftBlock() const override { return _canMoveThroughSoftBlock; }
    void SetCanMoveThroughSoftBlock(bool canMove) override;
    bool CanMoveThroughBomb() const override { return _canMoveThroughBomb; }
    void SetCanMoveThroughBomb(bool canMove) override;
    game::Character* Character() const override;
    void Push() override;
    void Pop() override;
    int32_t GetStats(CharacterStats stats) const override;
    bool Plant() override;
    bool EnableShield(float duration) override;
    bool EnableInvincible(float duration) override;
    bool Stun() override;
    bool Jump() override;

    /// The damage rule: nothing while the hero is invincible or stunned; else a raised shield goes
    /// down; else the hit sound, one heart less, and the level fails at 0 hearts or the hero is
    /// stunned.
    void Damage();
    /// The hero touched the exit: if it is open, the door sound, the jump and the level completed.
    void EnterDoor(const LevelExit& exit);

  private:
    /// Drops dead heroes from the end of the stack.
    void DropDead() const;
    /// Drops dead heroes, then copies the hero's position and direction if its node has moved.
    void Refresh() const;
    /// Gives `hero` the cached state, in the order skin, shield, invincible, ghosting, moving,
    /// position, direction, bomb pass, soft-block pass.
    void Apply(game::Character& hero) const;
    game::Character* Current() const;
    void PlaySound(Audio audio) const;

    ILevelManager& _levelManager;
    engine::Node& _container;
    std::shared_ptr<IBoosterManager> _boosterManager;
    std::shared_ptr<brenvik::IAudioManager> _audioManager;
    mutable std::vector<game::Character*> _characters;
    CharacterSkin _skin{};
    game::BombSkin _bombSkin = game::BombSkin::Default;
    bool _shieldActive = false;
    bool _invincible = false;
    bool _ghosting = false;
    bool _moving = false;
    mutable engine::Vec2 _currentPosition;
    mutable engine::Vec2 _currentDirection;
    bool _canMoveThroughSoftBlock = false;
    bool _canMoveThroughBomb = false;
};

}  // namespace game
