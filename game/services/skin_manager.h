// The skin services: a catalogue of skins with names and gem prices, the skins the player owns
// (in the order they were acquired, each once) and the one worn, saved at every change. The hero
// and bomb services are twins over their own enumeration, catalogue and saved record; both are
// built from the templates here.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/data_manager.h"
#include "framework/core/record_fields.h"
#include "framework/core/service.h"
#include "game/services/skin_config.h"

namespace game {

/// A read view of one skin for the skin screen; every read asks the service, so it stays current.
class ISkinInfo {
  public:
    virtual ~ISkinInfo() = default;

    virtual const std::string& Name() const = 0;
    /// No skin has a description.
    virtual std::optional<std::string> Description() const = 0;
    virtual int32_t Cost() const = 0;
    virtual bool IsOwned() const = 0;
    /// Gives or takes the skin through the service's SetOwned.
    virtual void SetIsOwned(bool owned) = 0;
    /// Whether this is the skin worn now.
    virtual bool IsSelected() const = 0;
};

/// What the hero and bomb skin services share.
template <class Skin>
class ISkinManager : public brenvik::IService {
  public:
    /// The skin worn. Valid once Initialize has completed.
    virtual Skin CurrentSkin() const = 0;
    /// Wears `skin` and saves; the skin worn already writes nothing. Ownership is not checked: the
    /// skin screen offers only owned skins. std::out_of_range for a value outside the enumeration.
    virtual void SetCurrentSkin(Skin skin) = 0;
    /// Appends the skin to the owned ones or removes it, and saves; no change writes nothing.
    /// std::out_of_range for a value outside the enumeration.
    virtual void SetOwned(Skin skin, bool owned) = 0;
    virtual bool IsOwned(Skin skin) const = 0;
    /// Every skin, in the order the skin screen lists them.
    virtual const std::vector<Skin>& AllSkins() const = 0;
    /// A new view of `skin`. std::out_of_range for a value outside the enumeration.
    virtual std::shared_ptr<ISkinInfo> GetInfo(Skin skin) = 0;
};

/// The info object of one skin of one service. The service must outlive it (services live as long as
/// the program).
template <class Skin>
class DefaultSkinInfo : public ISkinInfo {
  public:
    DefaultSkinInfo(ISkinManager<Skin>& manager, Skin skin, SkinConfig config)
        : _manager(manager), _skin(skin), _config(std::move(config)) {}

    const std::string& Name() const override { return _config.name; }
    std::optional<std::string> Description() const override { return std::nullopt; }
    int32_t Cost() const override { return _config.cost; }
    bool IsOwned() const override { return _manager.IsOwned(_skin); }
    void SetIsOwned(bool owned) override { _manager.SetOwned(_skin, owned); }
    bool IsSelected() const override { return _manager.CurrentSkin() == _skin; }

  private:
    ISkinManager<Skin>& _manager;
    Skin _skin;
    SkinConfig _config;
};

/// One skin service. `Traits` names the interface, the record (with its two members), the data key,
/// the catalogue, the listing order and the name an out-of-range value is reported under.
template <class Traits>
class SkinManager : public Traits::Interface {
  public:
    using Skin = typename Traits::Skin;
    using Data = typename Traits::Data;

    /// Throws std::invalid_argument("dataManager") for null.
    explicit SkinManager(std::shared_ptr<brenvik::IDataManager> dataManager)
        : _dataManager(std::move(dataManager)), _allSkins(Traits::AllSkins.begin(), Traits::AllSkins.end()) {
        if (!_dataManager) {
            throw std::invalid_argument("dataManager");
        }
    }

    /// The first call awaits the data store's Initialize (a failure there fails this one), builds
    /// the catalogue and loads the record; later calls answer the same task. A stored skin this
    /// build does not know makes the record unreadable: the data store logs it under the key, keeps
    /// the text beside it and the service starts from the default.
    engine::Task<bool> Initialize() override {
        if (!_initializer.IsValid()) {
            _initializer = RunInitialize();
        }
        return _initializer;
    }
    /// Nothing to release: every change is already saved.
    void Destroy() override {}

    Skin CurrentSkin() const override { return _data.*Traits::Current; }

    void SetCurrentSkin(Skin skin) override {
        RequireNamed(skin);
        if (skin == _data.*Traits::Current) {
            return;
        }
        _data.*Traits::Current = skin;
        Save();
    }

    void SetOwned(Skin skin, bool owned) override {
        RequireNamed(skin);
        if (IsOwned(skin) == owned) {
            return;
        }
        std::vector<Skin>& list = _data.*Traits::Owned;
        if (owned) {
            list.push_back(skin);
        } else {
            std::erase(list, skin);
        }
        Save();
    }

    bool IsOwned(Skin skin) const override {
        const std::vector<Skin>& list = _data.*Traits::Owned;
        return std::find(list.begin(), list.end(), skin) != list.end();
    }

    const std::vector<Skin>& AllSkins() const override { return _allSkins; }

    std::shared_ptr<ISkinInfo> GetInfo(Skin skin) override {
        RequireNamed(skin);
        const auto id = brenvik::EnumNameOf(skin);
        const std::vector<SkinConfig>& skins = _config.skins;
        const auto entry = std::find_if(skins.begin(), skins.end(),
                                        [&id](const SkinConfig& config) { return config.id == *id; });
        if (entry == skins.end()) {
            throw std::out_of_range(std::string(Traits::ValueName));
        }
        return std::make_shared<DefaultSkinInfo<Skin>>(*this, skin, *entry);
    }

  private:
    engine::Task<bool> RunInitialize() {
        co_await _dataManager->Initialize();
        _config = Traits::Catalogue();
        _data = _dataManager->Get(std::string(Traits::DataKey), Data{});
        co_return true;
    }

    void Save() { _dataManager->Set(std::string(Traits::DataKey), _data); }

    /// A value outside the enumeration could not be saved; it is refused before anything changes.
    static void RequireNamed(Skin skin) {
        if (!brenvik::IsNamedValue(skin)) {
            throw std::out_of_range(std::string(Traits::ValueName));
        }
    }

    std::shared_ptr<brenvik::IDataManager> _dataManager;
    engine::Task<bool> _initializer;
    Config _config;
    Data _data;
    std::vector<Skin> _allSkins;
};

}  // namespace game
