/*
 * Runs the game's store: a catalogue of items in memory and a saved record of balances. An
 * identifier in a cost or gain list is looked up in the catalogue first and counts as a balance
 * when no item has that name, so checking and granting both recurse through nested items until
 * they reach balances. RegisterItem keeps the catalogue free of loops, which is what lets those
 * recursions end. Initialize has to complete before the balances are the saved ones. StoreHelper
 * fills the catalogue and ties the in-app products to its items.
 */
#include "game/services/store_manager.h"

#include <stdexcept>
#include <utility>

#include "game/services/iap_item.h"
#include "game/services/iap_manager.h"
#include "game/services/saturated_int32.h"
#include "platform/store/store_simulator.h"

namespace game {

DefaultStoreManager::DefaultStoreManager(std::shared_ptr<brenvik::IDataManager> dataManager)
    : _dataManager(std::move(dataManager)) {
    if (!_dataManager) {
        throw std::invalid_argument("dataManager");
    }
}

engine::Task<bool> DefaultStoreManager::Initialize() {
    // Keeping the task makes every caller share one load, so a late call cannot replace balances
    // already changed in memory.
    if (!_initializer.IsValid()) {
        _initializer = RunInitialize();
    }
    return _initializer;
}

engine::Task<bool> DefaultStoreManager::RunInitialize() {
    co_await _dataManager->Initialize();
    _data = _dataManager->Get(std::string(DataKey), Data{});
    co_return true;
}

bool DefaultStoreManager::RegisterItem(std::shared_ptr<IStoreItem> item) {
    // The first item registered under an identifier stays; a null or a second one of the same name
    // is refused.
    if (!item || _items.contains(item->ItemId())) {
        return false;
    }
    // The catalogue registered so far has no loop, so a new one would have to pass through this item.
    if (Reaches(item->Costs(), item->ItemId(), &IStoreItem::Costs) ||
        Reaches(item->Gains(), item->ItemId(), &IStoreItem::Gains)) {
        return false;
    }
    // The identifier is copied out first because item is given away in the same call that needs
    // the key.
    std::string id = item->ItemId();
    _items.emplace(std::move(id), std::move(item));
    return true;
}

// Searches depth first for target along one kind of list, costs or gains. The two are followed
// apart because CanPurchase walks only costs and Grant only gains, so a path that mixes them is no
// loop. If A costs B and is registered first, B costing A is refused later: from B's costs the
// search finds A, and A's costs name B.
bool DefaultStoreManager::Reaches(const StoreAmounts& amounts, const std::string& target,
                                  AmountList list) const {
    for (const auto& [id, amount] : amounts) {
        if (id == target) {
            return true;
        }
        const auto found = _items.find(id);
        if (found != _items.end() && Reaches(((*found->second).*list)(), target, list)) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<IStoreItem> DefaultStoreManager::GetItem(std::string_view itemId) const {
    const auto found = _items.find(itemId);
    return found == _items.end() ? nullptr : found->second;
}

bool DefaultStoreManager::Purchase(std::string_view itemId) {
    return Purchase(itemId, 1);
}

bool DefaultStoreManager::Purchase(std::string_view itemId, int32_t count) {
    // Observers take a std::string, so the view is copied once for all the announcements. Each
    // purchase announces its start, even for an unknown item, and then either failure or success;
    // the balance changes are announced in between.
    const std::string id(itemId);
    Announce(&StoreObserver::OnItemPurchaseStarted, id);
    if (!CanPurchase(itemId, count)) {
        Announce(&StoreObserver::OnItemPurchaseFailed, id);
        return false;
    }
    // The lookup needs no check of its own, since CanPurchase answers true only for a registered
    // item.
    Grant(*_items.find(itemId)->second, count);
    Announce(&StoreObserver::OnItemPurchaseSucceeded, id);
    return true;
}

bool DefaultStoreManager::CanPurchase(std::string_view itemId) const {
    return CanPurchase(itemId, 1);
}

// Answers whether each cost, taken by itself, can be met for count units. Three of gold_pack_0
// need 3 * 40 = 120 gems, so a balance of 119 refuses. An item without costs passes at any
// balance, while a bare balance name such as "gem" is not in the catalogue and is refused.
bool DefaultStoreManager::CanPurchase(std::string_view itemId, int32_t count) const {
    const auto found = _items.find(itemId);
    if (found == _items.end()) {
        return false;
    }
    for (const auto& [costId, amount] : found->second->Costs()) {
        const int64_t needed = static_cast<int64_t>(amount) * count;
        // A balance is compared with the full 64-bit need: 100000000 units at 40 gems need
        // 4000000000, which no 32-bit balance reaches, whereas a need held to the 32-bit limit
        // would be met by a full balance.
        const bool affordable = _items.contains(costId) ? CanPurchase(costId, SaturatedInt32(needed))
                                                        : GetBalance(costId) >= needed;
        if (!affordable) {
            return false;
        }
    }
    return true;
}

// Multiplies count down through the gains: two of gold_pack_0 add 2 * 1000 = 2000 gold. A gain
// that is itself an item is opened with its total as the new count, and each balance reached is
// announced and saved separately.
void DefaultStoreManager::Grant(const IStoreItem& item, int32_t count) {
    for (const auto& [gainId, amount] : item.Gains()) {
        const int32_t total = SaturatedInt32(static_cast<int64_t>(amount) * count);
        const auto found = _items.find(gainId);
        if (found != _items.end()) {
            Grant(*found->second, total);
        } else {
            AddBalance(gainId, total);
        }
    }
}

int32_t DefaultStoreManager::GetBalance(std::string_view itemId) const {
    const auto found = _data.balances.find(itemId);
    return found == _data.balances.end() ? 0 : found->second;
}

void DefaultStoreManager::AddBalance(std::string_view itemId, int32_t amount) {
    const std::string id(itemId);
    // Adding 1000 to 2147483000 is held at 2147483647; observers still receive the 1000 that was
    // asked for as the amount.
    const int32_t balance = SaturatedInt32(static_cast<int64_t>(GetBalance(itemId)) + amount);
    // The dispatch comes before the record is written, so an observer has to take the new balance
    // from its argument; GetBalance would still answer the old one.
    DispatchEvent([&id, balance, amount](const StoreObserver& observer) {
        if (observer.OnItemBalanceChanged) {
            observer.OnItemBalanceChanged(id, balance, amount);
        }
    });
    _data.balances.insert_or_assign(id, balance);
    _dataManager->Set(std::string(DataKey), _data);
}

const StoreAmounts* DefaultStoreManager::GetCosts(std::string_view itemId) const {
    const auto found = _items.find(itemId);
    // Null means an unknown item, an empty list a free one. The pointer leads into the item itself
    // and is good only as long as that item lives.
    return found == _items.end() ? nullptr : &found->second->Costs();
}

const StoreAmounts* DefaultStoreManager::GetGains(std::string_view itemId) const {
    const auto found = _items.find(itemId);
    return found == _items.end() ? nullptr : &found->second->Gains();
}

// The pointer to member selects which callback of each observer is called, so the three purchase
// events share one dispatch. Callbacks left empty are skipped, as calling an empty std::function
// throws.
void DefaultStoreManager::Announce(std::function<void(const std::string&)> StoreObserver::*callback,
                                   const std::string& itemId) {
    DispatchEvent([callback, &itemId](const StoreObserver& observer) {
        if (observer.*callback) {
            (observer.*callback)(itemId);
        }
    });
}

std::shared_ptr<IStoreManager> StoreHelper::CreateStoreManager(
    std::shared_ptr<brenvik::IDataManager> dataManager) {
    struct Row {
        std::string_view item;
        std::string_view cost;
        int32_t costAmount;
        std::string_view gain;
        int32_t gainAmount;
    };
    static constexpr Row Catalogue[] = {
        {StoreItemId::FreeGem, {}, 0, StoreItemId::Gem, 40},
        {StoreItemId::GemPack0, {}, 0, StoreItemId::Gem, 80},
        {StoreItemId::GemPack1, {}, 0, StoreItemId::Gem, 400},
        {StoreItemId::GemPack2, {}, 0, StoreItemId::Gem, 1200},
        {StoreItemId::GemPack3, {}, 0, StoreItemId::Gem, 3000},
        {StoreItemId::GemPack4, {}, 0, StoreItemId::Gem, 6000},
        {StoreItemId::GemPack5, {}, 0, StoreItemId::Gem, 12000},
        {StoreItemId::RemoveAdsPack, {}, 0, StoreItemId::RemoveAds, 1},
        {StoreItemId::GoldPack0, StoreItemId::Gem, 40, StoreItemId::Gold, 1000},
        {StoreItemId::GoldPack1, StoreItemId::Gem, 200, StoreItemId::Gold, 5000},
        {StoreItemId::GoldPack2, StoreItemId::Gem, 300, StoreItemId::Gold, 10000},
        {StoreItemId::GoldPack3, StoreItemId::Gem, 400, StoreItemId::Gold, 20000},
        {StoreItemId::GoldPack4, StoreItemId::Gem, 600, StoreItemId::Gold, 30000},
        {StoreItemId::GoldPack5, StoreItemId::Gem, 1200, StoreItemId::Gold, 80000},
    };
    auto manager = std::make_shared<DefaultStoreManager>(std::move(dataManager));
    for (const Row& row : Catalogue) {
        auto item = std::make_shared<StoreItem>(std::string(row.item));
        // An empty cost name marks a row without a price; adding it anyway would make the item
        // depend on a balance with an empty name.
        if (!row.cost.empty()) {
            item->AddCost(std::string(row.cost), row.costAmount);
        }
        item->AddGain(std::string(row.gain), row.gainAmount);
        manager->RegisterItem(std::move(item));
    }
    return manager;
}

std::vector<IapItem> StoreHelper::GetGemPacks() {
    static constexpr std::string_view Packs[] = {IapItemId::GemPack0, IapItemId::GemPack1,
                                                 IapItemId::GemPack2, IapItemId::GemPack3,
                                                 IapItemId::GemPack4, IapItemId::GemPack5};
    std::vector<IapItem> items;
    for (const std::string_view pack : Packs) {
        items.push_back(IapItem{std::string(pack), "zephyl_" + std::string(pack), true});
    }
    return items;
}

IapItem StoreHelper::GetRemoveAds() {
    return IapItem{std::string(IapItemId::RemoveAds), "zephyl_remove_ads", false};
}

std::shared_ptr<IIapManager> StoreHelper::CreateIapManager(std::shared_ptr<brenvik::ILogManager> logManager,
                                                           std::shared_ptr<IStoreManager> storeManager) {
    std::vector<IapItem> items = GetGemPacks();
    items.push_back(GetRemoveAds());
    // The item list is moved away here, which is why the loop below asks GetGemPacks for a fresh
    // one.
    auto inner = std::make_shared<DefaultIapManager>(std::move(logManager), std::move(items),
                                                     store::StoreSimulator::Current());
    auto manager = std::make_shared<StoreIapManager>(std::move(inner), std::move(storeManager));
    // Each gem pack pays out the catalogue item of its own name.
    for (const IapItem& pack : GetGemPacks()) {
        // One identifier serves on both sides, so the pack names in IapItemId have to equal those
        // in StoreItemId.
        manager->AddLink(pack.Id, pack.Id);
    }
    // This product needs a link between two names: the catalogue item is remove_ads_pack, and
    // remove_ads is the balance it raises by 1, not an item that could be purchased.
    manager->AddLink(std::string(IapItemId::RemoveAds), std::string(StoreItemId::RemoveAdsPack));
    return manager;
}

}  // namespace game
