/*
 * Balance changes announced by the store drive a count that runs on frame updates. The constructor
 * subscribes and takes the current balance as its first number; a change to the bar's own item
 * then sets start, target and clock and turns updates on. Update writes the numbers in between
 * through SetAmount until the time is up. OnDestroy must unsubscribe, because the observer holds a
 * plain pointer to the bar.
 */
#include "game/ui/currency_bar.h"

#include <cmath>
#include <utility>

#include "game/services/registered_service.h"
#include "game/services/store_manager.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/widget.h"

namespace game {

CurrencyBar::CurrencyBar(engine::Node& node, std::string itemId, std::shared_ptr<IStoreManager> store)
    : Behaviour(node), _itemId(std::move(itemId)), _storeManager(std::move(store)) {
    // Only a count in progress needs frames: a bar standing still costs nothing.
    SetReceivesUpdates(false);
    if (!_storeManager) {
        // A bar on a screen shown before the services start (a test scene) stays at 0.
        _storeManager = RegisteredService<IStoreManager>();
    }
    if (engine::Node* amount = node.FindDescendant("Amount")) {
        _amountText = amount->GetBehaviour<engine::Label>();
    }
    if (engine::Node* plus = node.FindDescendant("Plus")) {
        if (auto* button = plus->GetBehaviour<engine::Button>()) {
            button->SetOnClick([this] {
                if (_plusPressed) {
                    _plusPressed();
                }
            });
        }
    }
    if (_storeManager) {
        _handle = _storeManager->AddObserver(StoreObserver{
            .OnItemBalanceChanged = [this](const std::string& id, int32_t balance,
                                           int32_t /*change*/) { OnItemBalanceChanged(id, balance); },
        });
        // Set directly rather than counted, so the bar opens on the current balance.
        _amount = _storeManager->GetBalance(_itemId);
    }
    ShowAmount();
}

void CurrencyBar::SetAmount(int32_t amount) {
    // Spares the label on frames where the rounded number has not moved, as in a slow count over a
    // few units.
    if (amount == _amount) {
        return;
    }
    _amount = amount;
    ShowAmount();
}

void CurrencyBar::ShowAmount() {
    if (_amountText != nullptr) {
        _amountText->SetText(std::to_string(_amount));
    }
}

void CurrencyBar::OnItemBalanceChanged(const std::string& itemId, int32_t balance) {
    if (itemId != _itemId) {
        return;
    }
    // A newer change replaces the count in progress and goes on from the number shown now.
    _counting = true;
    _countFrom = _amount;
    // Taken from the argument because the store announces a change before storing it, when
    // GetBalance would still answer the old balance.
    _countTo = balance;
    _countElapsed = 0.0f;
    SetReceivesUpdates(true);
}

void CurrencyBar::Update(float dt) {
    if (!_counting) {
        SetReceivesUpdates(false);
        return;
    }
    _countElapsed += dt;
    if (_countElapsed >= CountSeconds) {
        _counting = false;
        SetReceivesUpdates(false);
        // Ends on the exact target, also when one long frame passes the whole duration.
        SetAmount(_countTo);
        return;
    }
    // In 64 bits: the distance between two 32-bit balances can exceed the 32-bit range.
    const auto distance = static_cast<double>(static_cast<int64_t>(_countTo) - _countFrom);
    // From 100 to 50 after 0.25 s: distance -50, times 0.25 is -12.5, which lround takes away from
    // zero to -13, so the bar shows 87.
    const auto step = static_cast<int64_t>(std::lround(distance * (_countElapsed / CountSeconds)));
    SetAmount(static_cast<int32_t>(_countFrom + step));
}

void CurrencyBar::OnDestroy() {
    // The handle stays -1 when there was no store to subscribe to.
    if (_storeManager && _handle >= 0) {
        _storeManager->RemoveObserver(_handle);
    }
    _handle = -1;
    _counting = false;
}

GoldBar& GoldBar::Show(engine::Node& parent, std::shared_ptr<IStoreManager> store) {
    engine::Widget& top = engine::Layout::Instantiate(Prefab, parent);
    return top.GetNode().AddBehaviour<GoldBar>(std::move(store));
}

GemBar& GemBar::Show(engine::Node& parent, std::shared_ptr<IStoreManager> store) {
    engine::Widget& top = engine::Layout::Instantiate(Prefab, parent);
    return top.GetNode().AddBehaviour<GemBar>(std::move(store));
}

}  // namespace game
