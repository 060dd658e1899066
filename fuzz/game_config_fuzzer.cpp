// The game-wide tuning file (assets/Configs/game_config.json), with every property it derives.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "game/level/config_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SilenceLog();
    const std::string source = "Configs/fuzz_game_config";
    // The answer is ignored because a refusal that names the source is as good as a successful
    // read. The getters run inside the lambda too, so a std::runtime_error from one of them must
    // also name the source.
    fuzz::ReadsOrNamesSource(source, [&] {
        const game::DefaultConfigManager config =
            game::DefaultConfigManager::Parse(fuzz::Text(data, size), source);
        // The sum itself means nothing; it makes every value be computed and read.
        float sum = config.MinTimeStep() + config.MaxTimeStep() + config.BaseMovementSpeed() +
                    config.BonusMovementSpeed() + config.MonsterMovementSpeed() +
                    config.BombExplosionTimeOut() + config.BoosterDropRate() + config.ShieldDuration();
        // Counts are added as floats, so large ones cannot overflow an integer total.
        for (const auto& [type, count] : config.InitialBoosters()) {
            sum += static_cast<float>(count);
        }
        for (const auto& [type, count] : config.InitialBossBoosters()) {
            sum += static_cast<float>(count);
        }
        for (const auto& [type, rate] : config.BoosterDropRates()) {
            sum += rate;
        }
        for (const auto& [type, limit] : config.BoosterLimits()) {
            sum += static_cast<float>(limit);
        }
        (void)sum;
    });
    return 0;
}
