/*
 * Keeps a stack of heroes and a cache of their state, so that the state outlasts a single hero
 * object. Setters write both the cache and the current hero, and Refresh reads position and
 * direction back once the hero's node has changed. Push and Pop exchange heroes and use Apply to
 * hand the cached state to the one taking over. Planting, damage and the exit door work from there
 * on the map, booster and state managers. Dead heroes are dropped from the top of the stack before
 * the top is used.
 */
#include "game/actors/hero/default_character_manager.h"

#include <cmath>
#include <stdexcept>

#include "framework/core/audio_manager.h"
#include "game/actors/blocks/default_booster_manager.h"
#include "game/actors/blocks/level_exit.h"
#include "game/actors/bombs/bomb.h"
#include "game/actors/hero/character.h"
#include "game/level/entity_manager.h"
#include "game/level/level_manager.h"
#include "game/level/map_manager.h"
#include "game/level/pool_manager.h"
#include "game/level/state_manager.h"
#include "game/services/audio.h"
#include "platform/engine/scene/node.h"

namespace game {

// A null booster manager is replaced by a DefaultBoosterManager for the same level; a null audio
// manager is kept and means silence. The cached position starts at the container's, so a first
// hero pushed without SetPosition stands at those coordinates.
DefaultCharacterManager::DefaultCharacterManager(ILevelManager& levelManager, engine::Node& container,
                                                 std::shared_ptr<IBoosterManager> boosterManager,
                                                 std::shared_ptr<brenvik::IAudioManager> audioManager)
    : _levelManager(levelManager),
      _container(container),
      _boosterManager(boosterManager ? std::move(boosterManager)
                                     : std::make_shared<DefaultBoosterManager>(levelManager)),
      _audioManager(std::move(audioManager)) {
    const engine::Vec3 at = container.LocalPosition();
    _currentPosition = {at.x, at.y};
    // Push and Pop rarely nest more than two heroes deep.
    _characters.reserve(4);
}

CharacterManagerFactory DefaultCharacterManager::Factory() {
    return [](ILevelManager& levelManager, engine::Node& renderLayer, const LevelServices& services) {
        return std::make_shared<DefaultCharacterManager>(levelManager, renderLayer, nullptr,
                                                         services.AudioManager);
    };
}

// Removes dead heroes from the top only. One lying under a living hero stays until it reaches the
// top, and Pop relies on this to find a hero to replace. Const getters call it, so reading a value
// can shorten the stack.
void DefaultCharacterManager::DropDead() const {
    while (!_characters.empty() && !_characters.back()->IsAlive()) {
        _characters.pop_back();
    }
}

void DefaultCharacterManager::Refresh() const {
    DropDead();
    if (_characters.empty()) {
        return;
    }
    game::Character& hero = *_characters.back();
    engine::Node& node = hero.GetNode();
    // The node's change flag decides when to copy, and clearing it makes the next call cheap.
    // Position and direction are taken together, so the cache holds a matching pair. With no hero
    // left the last values stay.
    if (node.HasChanged()) {
        node.ClearChanged();
        _currentPosition = hero.Position();
        _currentDirection = hero.Direction();
    }
}

game::Character* DefaultCharacterManager::Current() const {
    DropDead();
    return _characters.empty() ? nullptr : _characters.back();
}

game::Character* DefaultCharacterManager::Character() const {
    return Current();
}

void DefaultCharacterManager::PlaySound(Audio audio) const {
    if (_audioManager != nullptr) {
        _audioManager->PlaySound(audio);
    }
}

void DefaultCharacterManager::SetSkin(CharacterSkin skin) {
    _skin = skin;
    if (game::Character* hero = Current()) {
        hero->SetSkin(skin);
    }
}

bool DefaultCharacterManager::IsShieldActive() const {
    Refresh();
    // The hero's own flag: its shield is raised by EnableShield and taken down by a hit, neither of
    // which goes through the cache, and a display of the shield must not say "down" while it is up.
    const game::Character* hero = Current();
    return hero != nullptr ? hero->IsShieldActive() : _shieldActive;
}

void DefaultCharacterManager::SetIsShieldActive(bool active) {
    _shieldActive = active;
    if (game::Character* hero = Current()) {
        hero->SetIsShieldActive(active);
    }
}

bool DefaultCharacterManager::IsInvincible() const {
    Refresh();
    // As for the shield: a revived hero blinks through EnableInvincible, and monsters asking must see it.
    const game::Character* hero = Current();
    return hero != nullptr ? hero->IsInvincible() : _invincible;
}

void DefaultCharacterManager::SetIsInvincible(bool invincible) {
    _invincible = invincible;
    if (game::Character* hero = Current()) {
        hero->SetIsInvincible(invincible);
    }
}

bool DefaultCharacterManager::IsGhosting() const {
    Refresh();
    return _ghosting;
}

void DefaultCharacterManager::SetIsGhosting(bool ghosting) {
    _ghosting = ghosting;
    if (game::Character* hero = Current()) {
        hero->SetIsGhosting(ghosting);
    }
}

// Stun belongs to the hero alone and is not cached: with no hero the answer is false, and a
// replacement does not inherit it through Apply.
bool DefaultCharacterManager::IsStunning() const {
    const game::Character* hero = Current();
    return hero != nullptr && hero->IsStunning();
}

bool DefaultCharacterManager::IsMoving() const {
    Refresh();
    return _moving;
}

void DefaultCharacterManager::SetIsMoving(bool moving) {
    _moving = moving;
    if (game::Character* hero = Current()) {
        hero->SetIsMoving(moving);
    }
}

engine::Vec2 DefaultCharacterManager::Position() const {
    Refresh();
    return _currentPosition;
}

// The cache is written first and even without a hero, so a start position set before Push reaches
// the new hero through Apply.
void DefaultCharacterManager::SetPosition(engine::Vec2 position) {
    _currentPosition = position;
    if (game::Character* hero = Current()) {
        hero->SetPosition(position);
    }
}

engine::Vec2 DefaultCharacterManager::Direction() const {
    Refresh();
    return _currentDirection;
}

void DefaultCharacterManager::SetDirection(engine::Vec2 direction) {
    _currentDirection = direction;
    if (game::Character* hero = Current()) {
        hero->SetDirection(direction);
    }
}

void DefaultCharacterManager::SetCanMoveThroughSoftBlock(bool canMove) {
    _canMoveThroughSoftBlock = canMove;
    if (game::Character* hero = Current()) {
        hero->SetCanMoveThroughSoftBlock(canMove);
    }
}

void DefaultCharacterManager::SetCanMoveThroughBomb(bool canMove) {
    _canMoveThroughBomb = canMove;
    if (game::Character* hero = Current()) {
        hero->SetCanMoveThroughBomb(canMove);
    }
}

// Gives a hero the complete cached state, overwriting what a pooled object may still carry from
// earlier use. A shield or invincibility started by EnableShield or EnableInvincible is not
// written to the cache here, so it does not pass to the next hero this way.
void DefaultCharacterManager::Apply(game::Character& hero) const {
    hero.SetSkin(_skin);
    hero.SetIsShieldActive(_shieldActive);
    hero.SetIsInvincible(_invincible);
    hero.SetIsGhosting(_ghosting);
    hero.SetIsMoving(_moving);
    hero.SetPosition(_currentPosition);
    hero.SetDirection(_currentDirection);
    hero.SetCanMoveThroughBomb(_canMoveThroughBomb);
    hero.SetCanMoveThroughSoftBlock(_canMoveThroughSoftBlock);
}

// Puts a new hero on top and ends the one before it, which stays in the stack as a dead entry. The
// newcomer takes over the cached state, including the place where the previous hero stood.
void DefaultCharacterManager::Push() {
    game::Character& hero = _levelManager.PoolManager().Create<game::Character>();
    DropDead();
    engine::Node& node = hero.GetNode();
    if (node.Parent() != &_container) {
        node.SetParent(_container);
    }
    hero.SetCharacterManager(this);
    if (!_characters.empty()) {
        game::Character& previous = *_characters.back();
        // Must come before the kill: it saves the old hero's last position and direction for
        // Apply, and DropDead inside it would remove a hero that is already dead.
        Refresh();
        previous.GetNode().SetActive(false);
        previous.Kill();
    }
    Apply(hero);
    // Added after Apply, so the hero joins the level with its state already set.
    _levelManager.EntityManager().AddEntity(hero);
    _characters.push_back(&hero);
}

// Ends the top hero and brings back the one below, if there is one. With A pushed and then B, A is
// already dead: B is removed, A's entry is dropped and a fresh hero takes over B's last state.
void DefaultCharacterManager::Pop() {
    DropDead();
    if (!_characters.empty()) {
        game::Character& hero = *_characters.back();
        // Saves the position while the hero is alive. After the kill, DropDead could remove this
        // entry, and the pop_back below would then take the wrong one.
        Refresh();
        hero.GetNode().SetActive(false);
        hero.Kill();
        hero.SetCharacterManager(nullptr);
        _characters.pop_back();
    }
    if (_characters.empty()) {
        return;
    }
    game::Character* previous = _characters.back();
    if (!previous->IsAlive()) {
        // A hero killed by an earlier Push is already back in its pool, which may hand it out
        // again: bringing that very object back to life here would give one hero two owners. A
        // fresh hero from the pool takes its place instead; it gets the same state.
        _characters.pop_back();
        previous = &_levelManager.PoolManager().Create<game::Character>();
        if (previous->GetNode().Parent() != &_container) {
            previous->GetNode().SetParent(_container);
        }
        previous->SetCharacterManager(this);
        _characters.push_back(previous);
    }
    previous->GetNode().SetActive(true);
    Apply(*previous);
    _levelManager.EntityManager().AddEntity(*previous);
}

// Gives the values in force, with a curse overriding the collected boosters: three Skate boosters
// under Slow still give speed 1, and under MegaSpeed 5. The bomb count is not affected by a curse.
int32_t DefaultCharacterManager::GetStats(CharacterStats stats) const {
    const std::optional<BoosterType> curse = _boosterManager->SkullBooster();
    switch (stats) {
        case CharacterStats::BombFireLength:
            return curse == BoosterType::Exhausted ? 1
                                                   : _boosterManager->GetStackableBooster(BoosterType::Fire);
        case CharacterStats::MaxBombCount:
            return _boosterManager->GetStackableBooster(BoosterType::Bomb);
        case CharacterStats::Speed:
            if (curse == BoosterType::MegaSpeed) {
                return 5;
            }
            if (curse == BoosterType::Slow) {
                return 1;
            }
            return _boosterManager->GetStackableBooster(BoosterType::Skate);
    }
    // Reached only by a value outside the listed cases, such as a cast integer.
    throw std::invalid_argument("Invalid stats");
}

// Places a bomb on the tile nearest the hero and returns whether the map accepted it. It refuses
// without a hero or when the allowed number of bombs is already live.
bool DefaultCharacterManager::Plant() {
    if (Current() == nullptr) {
        return false;
    }
    Refresh();
    // std::nearbyint in the default rounding mode sends halves to the even neighbour.
    const auto x = static_cast<int32_t>(std::nearbyint(_currentPosition.x));
    const auto y = static_cast<int32_t>(std::nearbyint(_currentPosition.y));
    int32_t live = 0;
    for (const Bomb* bomb : _levelManager.EntityManager().FindEntities<Bomb>()) {
        // Bombs are counted by manager, not by hero, so those planted before a Push still use up
        // the limit afterwards.
        if (bomb->CharacterManager() == this) {
            ++live;
        }
    }
    // The plain stacks: a curse changes what the statistics show, not what a bomb gets.
    if (live >= _boosterManager->GetStackableBooster(BoosterType::Bomb)) {
        return false;
    }
    return _levelManager.MapManager().AddBomb(x, y, _boosterManager->GetStackableBooster(BoosterType::Fire),
                                              *this);
}

// Goes straight to the hero, which runs the timer. The result is false when there is no hero, and
// nothing is kept for a later one.
bool DefaultCharacterManager::EnableShield(float duration) {
    game::Character* hero = Current();
    if (hero == nullptr) {
        return false;
    }
    hero->EnableShield(duration);
    return true;
}

bool DefaultCharacterManager::EnableInvincible(float duration) {
    game::Character* hero = Current();
    if (hero == nullptr) {
        return false;
    }
    hero->EnableInvincible(duration);
    return true;
}

bool DefaultCharacterManager::Stun() {
    game::Character* hero = Current();
    if (hero == nullptr) {
        return false;
    }
    hero->Stun();
    return true;
}

bool DefaultCharacterManager::Jump() {
    game::Character* hero = Current();
    if (hero == nullptr) {
        return false;
    }
    hero->Jump();
    return true;
}

// The order of the checks sets the price of a hit. Invincible or stunned heroes ignore it before
// the shield is looked at, so it costs them no shield; a raised shield then takes the whole hit
// without sound or heart loss; only after that is a heart spent.
void DefaultCharacterManager::Damage() {
    game::Character* hero = Current();
    if (hero == nullptr || hero->IsInvincible() || hero->IsStunning()) {
        return;
    }
    if (hero->IsShieldActive()) {
        // The shield's timer still runs and will set it down again later, which changes nothing.
        hero->SetIsShieldActive(false);
        return;
    }
    PlaySound(Audio::CharacterHit);
    const int32_t hearts = _boosterManager->GetStackableBooster(BoosterType::Heart) - 1;
    _boosterManager->SetStackableBooster(BoosterType::Heart, hearts);
    // With two hearts a hit leaves one and stuns, and the stun itself wards off further hits until
    // it ends. With one heart it leaves zero and the level fails without a stun.
    if (hearts <= 0) {
        _levelManager.StateManager().Fail(FailureReason::Killed);
    } else {
        hero->Stun();
    }
}

// Does nothing until the exit is triggered. The level still completes if there is no hero to jump,
// because the result of Jump is not used.
void DefaultCharacterManager::EnterDoor(const LevelExit& exit) {
    if (!exit.IsTriggered()) {
        return;
    }
    PlaySound(Audio::EnterDoor);
    Jump();
    _levelManager.StateManager().Complete(CompleteReason::EnterDoor);
}

}  // namespace game
