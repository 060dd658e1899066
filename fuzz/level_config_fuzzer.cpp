// A level configuration (assets/Levels/*.json) as the level reads it, including the list of extra
// monsters it places.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "game/level/level_config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SilenceLog();
    const std::string source = "Levels/fuzz_level";
    fuzz::ReadsOrNamesSource(source, [&] {
        const game::LevelConfig config = game::LevelConfig::Parse(fuzz::Text(data, size), source);
        const size_t monsters = config.Monsters().size();
        (void)monsters;
        (void)config.Duration();
    });
    return 0;
}
