// The level service: the index of the level the player plays next, kept in the data store so a
// player resumes where they stopped. It knows nothing of level content; the level screen turns the
// number into a level and a stage label.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <tuple>

#include "framework/core/data_manager.h"
#include "framework/core/record_fields.h"
#include "framework/core/service.h"

namespace game {

/// The level service interface.
class ILevelService : public brenvik::IService {
  public:
    static constexpr std::string_view ServiceName = "ILevelService";

    /// Zero-based index of the next level to play. Valid once Initialize has completed.
    virtual int32_t CurrentLevel() const = 0;
    /// Stores and saves a new index; the stored value again writes nothing. Any value is kept: the
    /// service neither clamps it to the levels that exist nor lowers it on its own.
    virtual void SetCurrentLevel(int32_t level) = 0;
};

/// The game's level service over the data store, under "level_data".
class DefaultLevelService : public ILevelService {
  public:
    static constexpr std::string_view DataKey = "level_data";

    struct Data {
        int32_t currentLevel = 0;
        static constexpr auto Fields = std::tuple{brenvik::Field{"currentLevel", &Data::currentLevel}};
    };

    /// Throws std::invalid_argument("dataManager") for null.
    explicit DefaultLevelService(std::shared_ptr<brenvik::IDataManager> dataManager);

    /// Awaits the data store's Initialize (a failure there fails this one), then loads the record;
    /// a player without one starts at level 0. Every call loads afresh.
    engine::Task<bool> Initialize() override;
    /// Nothing to release: every change is already saved.
    void Destroy() override {}

    int32_t CurrentLevel() const override { return _data.currentLevel; }
    void SetCurrentLevel(int32_t level) override;

  private:
    std::shared_ptr<brenvik::IDataManager> _dataManager;
    Data _data;
};

}  // namespace game
