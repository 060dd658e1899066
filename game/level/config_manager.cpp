/*
 * Turns the authored JSON into the tuning values the level reads. LoadAsset and Parse differ only
 * in where the text comes from: both pass a reader through ReadData, which checks ranges and fills
 * a plain record. The constructor then derives the ordered booster tables from that record once,
 * so the getters can hand out references to them.
 */
#include "game/level/config_manager.h"

#include "game/level/json_reader.h"

namespace game {
namespace {

// Zero passes and -0.5 is refused, with the field's name in the error.
float NonNegativeFloat(const JsonReader& reader, std::string_view field) {
    const float value = reader.Float(field);
    if (value < 0.0f) {
        reader.Fail(field, "must not be negative");
    }
    return value;
}

int32_t NonNegativeInt(const JsonReader& reader, std::string_view field) {
    const int32_t value = reader.Int(field);
    if (value < 0) {
        reader.Fail(field, "must not be negative");
    }
    return value;
}

// Fields are read in a fixed order, so with several bad values the error names the first one
// reached here.
DefaultConfigManager::Data ReadData(const JsonReader& reader) {
    DefaultConfigManager::Data data;
    data.minTimeStep = NonNegativeFloat(reader, "minTimeStep");
    data.maxTimeStep = reader.Float("maxTimeStep");
    // The negated comparison also refuses NaN, which a test for value <= 0 would let through.
    if (!(data.maxTimeStep > 0.0f)) {
        reader.Fail("maxTimeStep", "must be greater than 0");
    }
    data.baseMovementSpeed = NonNegativeFloat(reader, "baseMovementSpeed");
    // Read without a sign check, so a negative bonus is accepted and takes speed away at each
    // level above 1.
    data.bonusMovementSpeed = reader.Float("bonusMovementSpeed");
    data.monsterMovementSpeed = NonNegativeFloat(reader, "monsterMovementSpeed");
    data.bombExplosionTimeOut = NonNegativeFloat(reader, "bombExplosionTimeOut");
    data.initialFire = NonNegativeInt(reader, "initialFire");
    data.initialBomb = NonNegativeInt(reader, "initialBomb");
    data.initialSkate = NonNegativeInt(reader, "initialSkate");
    data.initialShield = NonNegativeInt(reader, "initialShield");
    data.initialHeart = NonNegativeInt(reader, "initialHeart");
    data.initialBossFire = NonNegativeInt(reader, "initialBossFire");
    data.initialBossBomb = NonNegativeInt(reader, "initialBossBomb");
    data.initialBossSkate = NonNegativeInt(reader, "initialBossSkate");
    data.initialBossShield = NonNegativeInt(reader, "initialBossShield");
    data.initialBossHeart = NonNegativeInt(reader, "initialBossHeart");
    // The rates stay in whole percent in the record. BoosterDropRate() divides by 100 on each
    // call, while the seven weights below are divided once, in the constructor.
    data.boosterDropRate = NonNegativeFloat(reader, "boosterDropRate");
    data.fireDropRate = NonNegativeFloat(reader, "fireDropRate");
    data.bombDropRate = NonNegativeFloat(reader, "bombDropRate");
    data.skateDropRate = NonNegativeFloat(reader, "skateDropRate");
    data.shieldDropRate = NonNegativeFloat(reader, "shieldDropRate");
    data.heartDropRate = NonNegativeFloat(reader, "heartDropRate");
    data.clockDropRate = NonNegativeFloat(reader, "clockDropRate");
    data.skullDropRate = NonNegativeFloat(reader, "skullDropRate");
    data.fireLimit = NonNegativeInt(reader, "fireLimit");
    data.bombLimit = NonNegativeInt(reader, "bombLimit");
    data.skateLimit = NonNegativeInt(reader, "skateLimit");
    // Whole seconds in the file; ShieldDuration() converts them to float.
    data.shieldDuration = NonNegativeInt(reader, "shieldDuration");
    return data;
}

}  // namespace

DefaultConfigManager DefaultConfigManager::LoadAsset(std::string_view assetPath) {
    // The temporary reader lasts until ReadData has returned, and the record holds only numbers,
    // so nothing refers back to the reader afterwards.
    return DefaultConfigManager(ReadData(JsonReader::LoadAsset(assetPath)));
}

DefaultConfigManager DefaultConfigManager::Parse(std::string_view text, std::string source) {
    return DefaultConfigManager(ReadData(JsonReader::Parse(text, std::move(source))));
}

// Does no range checks of its own: a record built by hand must already meet the rules ReadData
// enforces.
DefaultConfigManager::DefaultConfigManager(const Data& data) : _data(data) {
    // The tables' order is the order callers walk them in, whatever the values.
    _initialBoosters.Insert(BoosterType::Fire, data.initialFire);
    _initialBoosters.Insert(BoosterType::Bomb, data.initialBomb);
    _initialBoosters.Insert(BoosterType::Skate, data.initialSkate);
    _initialBoosters.Insert(BoosterType::Shield, data.initialShield);
    _initialBoosters.Insert(BoosterType::Heart, data.initialHeart);

    // Same keys in the same order as the table above, filled from the separate boss fields.
    _initialBossBoosters.Insert(BoosterType::Fire, data.initialBossFire);
    _initialBossBoosters.Insert(BoosterType::Bomb, data.initialBossBomb);
    _initialBossBoosters.Insert(BoosterType::Skate, data.initialBossSkate);
    _initialBossBoosters.Insert(BoosterType::Shield, data.initialBossShield);
    _initialBossBoosters.Insert(BoosterType::Heart, data.initialBossHeart);

    // Whole percent becomes a fraction, so 25 is stored as 0.25. The weights are not scaled to add
    // up to 1: 25 and 50 stay 0.25 and 0.5 whatever the others are.
    _boosterDropRates.Insert(BoosterType::Fire, data.fireDropRate / 100.0f);
    _boosterDropRates.Insert(BoosterType::Bomb, data.bombDropRate / 100.0f);
    _boosterDropRates.Insert(BoosterType::Skate, data.skateDropRate / 100.0f);
    _boosterDropRates.Insert(BoosterType::Shield, data.shieldDropRate / 100.0f);
    _boosterDropRates.Insert(BoosterType::Heart, data.heartDropRate / 100.0f);
    _boosterDropRates.Insert(BoosterType::Clock, data.clockDropRate / 100.0f);
    _boosterDropRates.Insert(BoosterType::Skull, data.skullDropRate / 100.0f);

    // Shield, Heart, Clock and Skull get no entry, so code that looks up a cap must allow for
    // there being none.
    _boosterLimits.Insert(BoosterType::Fire, data.fireLimit);
    _boosterLimits.Insert(BoosterType::Bomb, data.bombLimit);
    _boosterLimits.Insert(BoosterType::Skate, data.skateLimit);
}

}  // namespace game
