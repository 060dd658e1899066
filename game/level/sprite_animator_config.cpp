#include "game/level/sprite_animator_config.h"

#include <cmath>
#include <utility>

namespace game {

SpriteAnimatorConfig::SpriteAnimatorConfig(float duration, std::vector<std::string> sprites)
    : _duration(duration), _sprites(std::move(sprites)) {}

const std::string* SpriteAnimatorConfig::GetSprite(float time) const {
    const auto count = static_cast<int64_t>(_sprites.size());
    if (count == 0) {
        return nullptr;
    }
    if (!(_duration > 0.0f) || !std::isfinite(time)) {
        return &_sprites.front();
    }
    const double frameLength = static_cast<double>(_duration) / static_cast<double>(count);
    // Frame numbers of very long times are reduced in double before the modulo, so they never
    // overflow the integer they are read into.
    const double frame = std::floor(static_cast<double>(time) / frameLength);
    const double wrapped = std::fmod(frame, static_cast<double>(count));
    auto index = static_cast<int64_t>(wrapped);
    if (index < 0) {
        index += count;
    }
    return &_sprites[static_cast<std::size_t>(index)];
}

}  // namespace game
