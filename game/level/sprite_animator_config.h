// A looping frame animation by data: a list of pictures shown one after another over one cycle of
// Duration seconds (flames, monster deaths).
#pragma once

#include <string>
#include <vector>

namespace game {

class SpriteAnimatorConfig {
  public:
    SpriteAnimatorConfig() = default;
    SpriteAnimatorConfig(float duration, std::vector<std::string> sprites);

    /// Seconds of one full cycle.
    float Duration() const { return _duration; }
    /// Picture names, in order.
    const std::vector<std::string>& Sprites() const { return _sprites; }

    /// The picture to show `time` seconds after the animation started, or null when there are no
    /// pictures. The animation loops with period Duration; times before the start count backwards
    /// through the loop, and a cycle of 0 seconds (or less) shows the first picture.
    const std::string* GetSprite(float time) const;

  private:
    float _duration = 0.0f;
    std::vector<std::string> _sprites;
};

}  // namespace game
