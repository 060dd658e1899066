#include "game/actors/hero/default_controller.h"

#include <stdexcept>

#include "framework/core/audio_manager.h"
#include "game/level/character_manager.h"
#include "game/level/config_manager.h"
#include "game/services/audio.h"

namespace game {

DefaultController::DefaultController(std::shared_ptr<brenvik::IAudioManager> audioManager,
                                     std::shared_ptr<IShopBoosterStock> shopBoosterManager,
                                     const IConfigManager& configManager,
                                     std::shared_ptr<IInputDetector> inputDetector)
    : _audioManager(std::move(audioManager)),
      _shopBoosterManager(std::move(shopBoosterManager)),
      _configManager(configManager),
      _inputDetector(std::move(inputDetector)) {
    if (!_audioManager) {
        throw std::invalid_argument("audioManager");
    }
    if (!_shopBoosterManager) {
        throw std::invalid_argument("shopBoosterManager");
    }
    if (!_inputDetector) {
        throw std::invalid_argument("inputDetector");
    }
}

void DefaultController::Process(ICharacterManager& characterManager, float /*delta*/) {
    if (!_isEnabled) {
        return;
    }
    characterManager.SetDirection(_inputDetector->GetDirection());
    ProcessBomb(characterManager);
    ProcessShield(characterManager);
    ProcessThroughBomb(characterManager);
    ProcessThroughSoftBlock(characterManager);
}

void DefaultController::ProcessBomb(ICharacterManager& manager) {
    // The button is read first so that a tap is consumed even while the curse plants anyway.
    const bool pressed = _inputDetector->IsPressed(ButtonControllerType::Bomb);
    const bool dizzy = manager.BoosterManager().SkullBooster() == BoosterType::Dizzy;
    if ((pressed || dizzy) && manager.Plant()) {
        _audioManager->PlaySound(Audio::BombPlant);
    }
}

void DefaultController::ProcessShield(ICharacterManager& manager) {
    if (!_inputDetector->IsPressed(ButtonControllerType::Shield)) {
        return;
    }
    IBoosterManager& boosters = manager.BoosterManager();
    const int32_t stack = boosters.GetStackableBooster(BoosterType::Shield);
    const bool fromStack = stack > 0;
    if (!fromStack && _shopBoosterManager->CountBooster(BoosterType::Shield) <= 0) {
        return;
    }
    // EnableShield refuses without a hero; a use must not be spent on a shield that never rose.
    if (!manager.EnableShield(_configManager.ShieldDuration())) {
        return;
    }
    if (fromStack) {
        boosters.SetStackableBooster(BoosterType::Shield, stack - 1);
    } else {
        _shopBoosterManager->UseBooster(BoosterType::Shield, 1);
    }
}

// The pass buttons are read before the ability is checked, so a press made while the ability is
// already on is cleared rather than left pending. Once on, an ability stays on for the hero's life.
void DefaultController::ProcessThroughBomb(ICharacterManager& manager) {
    if (_inputDetector->IsPressed(ButtonControllerType::ThroughBomb) && !manager.CanMoveThroughBomb() &&
        SpendOne(manager, BoosterType::ThroughBomb)) {
        manager.SetCanMoveThroughBomb(true);
    }
}

void DefaultController::ProcessThroughSoftBlock(ICharacterManager& manager) {
    if (_inputDetector->IsPressed(ButtonControllerType::ThroughSoftBlock) &&
        !manager.CanMoveThroughSoftBlock() && SpendOne(manager, BoosterType::ThroughSoftBlock)) {
        manager.SetCanMoveThroughSoftBlock(true);
    }
}

bool DefaultController::SpendOne(ICharacterManager& manager, BoosterType booster) {
    IBoosterManager& boosters = manager.BoosterManager();
    const int32_t stack = boosters.GetStackableBooster(booster);
    if (stack > 0) {
        boosters.SetStackableBooster(booster, stack - 1);
        return true;
    }
    if (_shopBoosterManager->CountBooster(booster) > 0) {
        _shopBoosterManager->UseBooster(booster, 1);
        return true;
    }
    return false;
}

}  // namespace game
