// The hero's controller: once per simulation step it turns the player's input into the hero's
// facing, bomb plants, shield and pass-through uses. Uses come first from the boosters the hero
// picked up in this level, then from the player's shop stock.
#pragma once

#include <memory>

#include "game/actors/input/input_detector.h"
#include "game/level/controller.h"
#include "game/services/shop_booster_stock.h"

namespace brenvik {
class IAudioManager;
}

namespace game {

class IConfigManager;

class DefaultController : public IController {
  public:
    /// `configManager` gives the shield duration and must outlive the controller.
    /// std::invalid_argument naming the first null argument.
    DefaultController(std::shared_ptr<brenvik::IAudioManager> audioManager,
                      std::shared_ptr<IShopBoosterStock> shopBoosterManager,
                      const IConfigManager& configManager, std::shared_ptr<IInputDetector> inputDetector);

    bool IsEnabled() const override { return _isEnabled; }
    void SetIsEnabled(bool enabled) override { _isEnabled = enabled; }

    /// In this order: the direction; a plant (pressed, or on every step under the Dizzy curse),
    /// with the plant sound only when a bomb was placed; the shield; the bomb pass; the
    /// soft-block pass. Every button is read on every step, so a tap never outlives the step that
    /// sees it. A use is spent only when it took effect.
    void Process(ICharacterManager& characterManager, float delta) override;

  private:
    void ProcessBomb(ICharacterManager& manager);
    void ProcessShield(ICharacterManager& manager);
    void ProcessThroughBomb(ICharacterManager& manager);
    void ProcessThroughSoftBlock(ICharacterManager& manager);
    /// Takes one `booster` from the hero's stack, else from the shop stock; false when both are empty.
    bool SpendOne(ICharacterManager& manager, BoosterType booster);

    std::shared_ptr<brenvik::IAudioManager> _audioManager;
    std::shared_ptr<IShopBoosterStock> _shopBoosterManager;
    const IConfigManager& _configManager;
    std::shared_ptr<IInputDetector> _inputDetector;
    bool _isEnabled = true;
};

}  // namespace game
