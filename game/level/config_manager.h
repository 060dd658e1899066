// The game-wide tuning of the simulation: time steps, speeds, the bomb fuse, the boosters the hero
// starts with, which boosters blocks drop and how often, booster caps and the shield's duration.
// One authored asset (assets/Configs/game_config.json), read-only during play.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/level/ordered_map.h"
#include "game/services/booster_type.h"

namespace game {

class JsonReader;

/// Booster counts in a fixed order.
using BoosterCounts = OrderedMap<BoosterType, int32_t>;
/// Booster weights or probabilities (0 to 1) in a fixed order.
using BoosterRates = OrderedMap<BoosterType, float>;

class IConfigManager {
  public:
    virtual ~IConfigManager() = default;

    /// Seconds; a frame rest below this waits for the next frame.
    virtual float MinTimeStep() const = 0;
    /// Seconds; the length of a full simulation step.
    virtual float MaxTimeStep() const = 0;
    /// Hero speed in tiles per second at speed level 1.
    virtual float BaseMovementSpeed() const = 0;
    /// Tiles per second added per hero speed level above 1.
    virtual float BonusMovementSpeed() const = 0;
    /// Tiles per second of a monster or boss whose skin speed is 1.
    virtual float MonsterMovementSpeed() const = 0;
    /// Seconds from planting to explosion.
    virtual float BombExplosionTimeOut() const = 0;
    /// Stacks at level start: Fire, Bomb, Skate, Shield, Heart.
    virtual const BoosterCounts& InitialBoosters() const = 0;
    /// Stacks at the start of a boss level: Fire, Bomb, Skate, Shield, Heart.
    virtual const BoosterCounts& InitialBossBoosters() const = 0;
    /// Probability (0 to 1) that a destroyed block drops a booster.
    virtual float BoosterDropRate() const = 0;
    /// Weights of the dropped booster: Fire, Bomb, Skate, Shield, Heart, Clock, Skull.
    virtual const BoosterRates& BoosterDropRates() const = 0;
    /// Caps of the stacks: Fire, Bomb, Skate.
    virtual const BoosterCounts& BoosterLimits() const = 0;
    /// Seconds the shield stays up.
    virtual float ShieldDuration() const = 0;
};

class DefaultConfigManager : public IConfigManager {
  public:
    /// The authored asset path of the game configuration.
    static constexpr std::string_view kAssetPath = "Configs/game_config";

    /// The stored fields, as authored. Percentages are whole percent (25 means 0.25).
    struct Data {
        float minTimeStep = 0.005f;
        float maxTimeStep = 0.02f;
        float baseMovementSpeed = 0.0f;
        float bonusMovementSpeed = 0.0f;
        float monsterMovementSpeed = 0.0f;
        float bombExplosionTimeOut = 0.0f;
        int32_t initialFire = 0;
        int32_t initialBomb = 0;
        int32_t initialSkate = 0;
        int32_t initialShield = 0;
        int32_t initialHeart = 0;
        int32_t initialBossFire = 0;
        int32_t initialBossBomb = 0;
        int32_t initialBossSkate = 0;
        int32_t initialBossShield = 0;
        int32_t initialBossHeart = 0;
        float boosterDropRate = 0.0f;
        float fireDropRate = 0.0f;
        float bombDropRate = 0.0f;
        float skateDropRate = 0.0f;
        float shieldDropRate = 0.0f;
        float heartDropRate = 0.0f;
        float clockDropRate = 0.0f;
        float skullDropRate = 0.0f;
        int32_t fireLimit = 0;
        int32_t bombLimit = 0;
        int32_t skateLimit = 0;
        int32_t shieldDuration = 0;
    };

    /// Reads assets/Configs/game_config.json. Errors name the file and the field.
    static DefaultConfigManager LoadAsset(std::string_view assetPath = kAssetPath);
    /// Reads the fields from authored JSON text; `source` names it in errors. Every field is
    /// required; std::runtime_error names a missing or mistyped one, and one whose value makes no
    /// sense (maxTimeStep must be positive, minTimeStep not negative, percentages and counts not
    /// negative).
    static DefaultConfigManager Parse(std::string_view text, std::string source);

    explicit DefaultConfigManager(const Data& data);

    float MinTimeStep() const override { return _data.minTimeStep; }
    float MaxTimeStep() const override { return _data.maxTimeStep; }
    float BaseMovementSpeed() const override { return _data.baseMovementSpeed; }
    float BonusMovementSpeed() const override { return _data.bonusMovementSpeed; }
    float MonsterMovementSpeed() const override { return _data.monsterMovementSpeed; }
    float BombExplosionTimeOut() const override { return _data.bombExplosionTimeOut; }
    const BoosterCounts& InitialBoosters() const override { return _initialBoosters; }
    const BoosterCounts& InitialBossBoosters() const override { return _initialBossBoosters; }
    float BoosterDropRate() const override { return _data.boosterDropRate / 100.0f; }
    const BoosterRates& BoosterDropRates() const override { return _boosterDropRates; }
    const BoosterCounts& BoosterLimits() const override { return _boosterLimits; }
    float ShieldDuration() const override { return static_cast<float>(_data.shieldDuration); }

    const Data& Fields() const { return _data; }

  private:
    Data _data;
    // Built once from the fields, in their fixed order.
    BoosterCounts _initialBoosters;
    BoosterCounts _initialBossBoosters;
    BoosterRates _boosterDropRates;
    BoosterCounts _boosterLimits;
};

}  // namespace game
