// A page of the skin screen: one card per skin of its skin service, bought with gems, won by a
// rewarded ad or worn. The hero and bomb pages are twins; `Traits` gives the skin enumeration, the
// service, which skin each card position shows and how the portraits are posed.
//
// The page fills its cards the first time it becomes active and from then on changes them only
// through its own actions: a buy too dear for the gems held is ignored (no dialog, no sound), an ad
// not watched to the end changes nothing, and every change the services save at once.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/services/ads_manager.h"
#include "game/services/registered_service.h"
#include "game/services/store_item.h"
#include "game/services/store_manager.h"
#include "game/ui/rewarded_ad.h"
#include "game/ui/skin/skin_item.h"
#include "platform/engine/scene/behaviour.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/ui/alive_token.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas.h"

namespace game {

/// Where the cards of a page go: rows of four from the top of the page, a short last row centred.
struct SkinCardGrid {
    static constexpr std::size_t Columns = 4;
    static constexpr engine::Vec2 CardSize{270.0f, 272.0f};
    static constexpr engine::Vec2 Gap{24.0f, 16.0f};

    /// From the page's top middle to the card's centre.
    static engine::Vec2 Offset(std::size_t position, std::size_t count) {
        const std::size_t row = position / Columns;
        const std::size_t inRow = std::min(Columns, count - row * Columns);
        const auto column = static_cast<float>(position % Columns);
        const float middle = (static_cast<float>(inRow) - 1.0f) * 0.5f;
        return {(column - middle) * (CardSize.x + Gap.x),
                CardSize.y * 0.5f + static_cast<float>(row) * (CardSize.y + Gap.y)};
    }
};

/// What the screen asks of either page.
class SkinLayerBase : public engine::Behaviour {
  public:
    using Behaviour::Behaviour;

    /// Fills the page the first time it becomes active; later calls do nothing.
    virtual void Activate() = 0;
    virtual bool IsInitialized() const = 0;
};

template <class Traits>
class SkinLayer : public SkinLayerBase {
  public:
    using Skin = typename Traits::Skin;
    using Service = typename Traits::Service;

    /// Builds the page's cards under `node`, all coming soon until the page is filled. The cards draw
    /// their portraits with `view` and `skeleton` (either may be null: no portraits).
    SkinLayer(engine::Node& node, engine::Canvas& canvas, const engine::ViewContext* view,
              const std::shared_ptr<const engine::SkeletonData>& skeleton)
        : SkinLayerBase(node), _canvas(canvas) {
        SetReceivesUpdates(false);
        const std::size_t count = Traits::CardSkins.size();
        for (std::size_t position = 0; position < count; ++position) {
            SkinItem& card = SkinItem::Show(node, "Card" + std::to_string(position + 1), view, skeleton,
                                            Traits::PortraitStyle());
            auto* frame = card.GetNode().template GetBehaviour<engine::Widget>();
            frame->SetAnchor(engine::Anchor::Top);
            frame->SetOffset(SkinCardGrid::Offset(position, count));
            frame->SetSize(SkinCardGrid::CardSize);
            card.SetIsComingSoon(true);
            _items.push_back(&card);
        }
    }

    /// The first call resolves the services, builds the map from skins to cards, fills the cards and
    /// marks the worn skin's card as equipped; later calls do nothing.
    void Activate() override {
        if (_initialized) {
            return;
        }
        _initialized = true;
        _storeManager = RegisteredService<IStoreManager>();
        _adsManager = RegisteredService<IAdsManager>();
        _skinManager = RegisteredService<Service>();
        for (std::size_t position = 0; position < _items.size(); ++position) {
            _parser[Traits::CardSkins[position]] = _items[position];
        }
        Fill();
        if (_skinManager) {
            SetSelectedSkin(CardOf(_skinManager->CurrentSkin()));
        }
        if (_storeManager) {
            _storeHandle = _storeManager->AddObserver(StoreObserver{
                .OnItemBalanceChanged =
                    [this](const std::string& itemId, int32_t balance, int32_t /*change*/) {
                        if (itemId == StoreItemId::Gem) {
                            ShowAffordable(balance);
                        }
                    },
            });
            ShowAffordable(_storeManager->GetBalance(StoreItemId::Gem));
        }
    }
    bool IsInitialized() const override { return _initialized; }

    /// The cards in screen order.
    const std::vector<SkinItem*>& Items() const { return _items; }
    /// The card showing `skin`, or null when no card does.
    SkinItem* CardOf(Skin skin) const {
        const auto found = _parser.find(skin);
        return found != _parser.end() ? found->second : nullptr;
    }

    /// The card shown as equipped.
    SkinItem* SelectedSkin() const { return _selectedSkin; }
    /// Shows `card` as equipped and the one before (if it was) as owned; the same card does nothing.
    void SetSelectedSkin(SkinItem* card) {
        if (card == _selectedSkin) {
            return;
        }
        if (_selectedSkin != nullptr && _selectedSkin->IsEquipped()) {
            _selectedSkin->SetIsEquipped(false);
        }
        _selectedSkin = card;
        if (_selectedSkin != nullptr) {
            _selectedSkin->SetIsEquipped(true);
        }
    }

    void OnDestroy() override {
        _alive.End();
        if (_storeManager && _storeHandle >= 0) {
            _storeManager->RemoveObserver(_storeHandle);
        }
        _storeHandle = -1;
    }

  private:
    void Fill() {
        const std::vector<Skin> none;
        const std::vector<Skin>& skins = _skinManager ? _skinManager->AllSkins() : none;
        for (std::size_t position = 0; position < _items.size(); ++position) {
            if (position >= skins.size()) {
                _items[position]->SetIsComingSoon(true);
                continue;
            }
            const Skin skin = skins[position];
            SkinItem* card = CardOf(skin);
            if (card == nullptr) {
                continue;
            }
            const std::shared_ptr<ISkinInfo> info = _skinManager->GetInfo(skin);
            card->SetIsComingSoon(false);
            card->SetIconIndex(position);
            card->SetIsFree(info->Cost() == 0);
            card->SetIsEquipped(info->IsSelected());
            card->SetIsOwned(info->IsOwned());
            card->SetName(info->Name());
            card->SetCost(info->Cost());
            card->SetPressedBuyCallback([this, skin, card] { Buy(skin, *card); });
            card->SetPressedBtnWatchAdsCallback([this, skin, card] { WatchAds(skin, *card); });
            card->SetPressBtnEquipCallback([this, skin, card] { Equip(skin, *card); });
        }
    }

    void Buy(Skin skin, SkinItem& card) {
        if (!_storeManager || !_skinManager) {
            return;
        }
        if (_storeManager->GetBalance(StoreItemId::Gem) < card.Cost()) {
            return;
        }
        _storeManager->AddBalance(StoreItemId::Gem, -card.Cost());
        _skinManager->SetOwned(skin, true);
        TurnOwned(card);
    }

    void WatchAds(Skin skin, SkinItem& card) {
        if (!_skinManager) {
            return;
        }
        RewardedAd::Play(_canvas, _alive.Token(), _adsManager, [this, skin, &card] {
            _skinManager->SetOwned(skin, true);
            TurnOwned(card);
        });
    }

    void Equip(Skin skin, SkinItem& card) {
        if (!_skinManager) {
            return;
        }
        SkinItem* before = _selectedSkin;
        const bool followFocus = FocusIsOn(card);
        _skinManager->SetCurrentSkin(skin);
        SetSelectedSkin(&card);
        // The equip button just went: a keyboard or pad player lands on the card worn until now.
        if (followFocus && before != nullptr) {
            _canvas.SetFocus(before->OfferedButton());
        }
    }

    void TurnOwned(SkinItem& card) {
        const bool followFocus = FocusIsOn(card);
        card.SetIsOwned(true);
        // The pressed button made way for the equip button; the focus moves there with it.
        if (followFocus) {
            _canvas.SetFocus(card.OfferedButton());
        }
    }

    /// Whether the focus is on the card's button, or on nothing that can still hold it.
    bool FocusIsOn(const SkinItem& card) const {
        const engine::Widget* focused = _canvas.Focused();
        return focused == nullptr || !focused->IsShown() || focused == card.OfferedButton();
    }

    void ShowAffordable(int32_t gems) {
        for (SkinItem* card : _items) {
            card->SetCanAfford(gems >= card->Cost());
        }
    }

    engine::Canvas& _canvas;
    std::vector<SkinItem*> _items;
    bool _initialized = false;
    std::shared_ptr<IStoreManager> _storeManager;
    std::shared_ptr<IAdsManager> _adsManager;
    std::shared_ptr<Service> _skinManager;
    SkinItem* _selectedSkin = nullptr;
    std::map<Skin, SkinItem*> _parser;
    int32_t _storeHandle = -1;
    // A pending ad checks this before it touches the page again.
    engine::AliveFlag _alive;
};

}  // namespace game
