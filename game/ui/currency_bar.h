// The gold and gem bars: a currency's icon, its balance and a plus button. A bar follows its item's
// balance in the store from the moment it is made (shown on screen or not): on every change it counts
// from the number it shows now to the new balance over 1 s, so two changes within a second count on
// from wherever the first had got to. It stops following when its node is destroyed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/services/store_item.h"
#include "platform/engine/scene/behaviour.h"

namespace engine {
class Button;
class Label;
class Node;
}  // namespace engine

namespace game {

class IStoreManager;

class CurrencyBar : public engine::Behaviour {
  public:
    /// How long the count to a new balance takes.
    static constexpr float CountSeconds = 1.0f;

    /// Follows `itemId` in `store` (the registered store manager when null; a bar with no store at
    /// all shows 0 and never changes). The node's descendants "Amount" (a label) and "Plus" (a
    /// button) are the number and the plus button; either may be missing.
    CurrencyBar(engine::Node& node, std::string itemId, std::shared_ptr<IStoreManager> store = nullptr);

    /// The number shown; writing it refreshes the text when it changes.
    int32_t Amount() const { return _amount; }
    void SetAmount(int32_t amount);
    const std::string& ItemId() const { return _itemId; }
    /// Runs when the plus button is pressed (initially nothing).
    void SetPlusPressedCallback(std::function<void()> callback) { _plusPressed = std::move(callback); }

    void Update(float dt) override;
    void OnDestroy() override;

  private:
    void OnItemBalanceChanged(const std::string& itemId, int32_t balance);
    void ShowAmount();

    std::string _itemId;
    std::shared_ptr<IStoreManager> _storeManager;
    engine::Label* _amountText = nullptr;
    int32_t _handle = -1;
    int32_t _amount = 0;
    std::function<void()> _plusPressed = [] {};
    // The count in progress: from, to, and how far it has got.
    bool _counting = false;
    int32_t _countFrom = 0;
    int32_t _countTo = 0;
    float _countElapsed = 0.0f;
};

/// The gold bar, built from "Prefabs/UI/GoldBar".
class GoldBar : public CurrencyBar {
  public:
    static constexpr std::string_view Prefab = "Prefabs/UI/GoldBar";
    /// Builds the bar's layout under `parent` and attaches the bar.
    static GoldBar& Show(engine::Node& parent, std::shared_ptr<IStoreManager> store = nullptr);
    explicit GoldBar(engine::Node& node, std::shared_ptr<IStoreManager> store = nullptr)
        : CurrencyBar(node, std::string(StoreItemId::Gold), std::move(store)) {}
};

/// The gem bar, built from "Prefabs/UI/GemBar".
class GemBar : public CurrencyBar {
  public:
    static constexpr std::string_view Prefab = "Prefabs/UI/GemBar";
    static GemBar& Show(engine::Node& parent, std::shared_ptr<IStoreManager> store = nullptr);
    explicit GemBar(engine::Node& node, std::shared_ptr<IStoreManager> store = nullptr)
        : CurrencyBar(node, std::string(StoreItemId::Gem), std::move(store)) {}
};

}  // namespace game
