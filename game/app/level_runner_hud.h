// The level runner's head-up display: the level clock, the hero's hearts, bombs, fire, speed and
// shield, the boss's health on a boss level, and the end banner with the run's counts. Drawn on the
// UI canvas with the sprite and text view behaviours.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/scene/behaviour.h"

namespace engine {
class SpriteRenderer;
class TextLabelRenderer;
class ViewContext;
}  // namespace engine

namespace game {

class LevelView;
struct RunReport;

class LevelRunnerHud : public engine::Behaviour {
  public:
    /// The clock text for `seconds` left: "{0:0}:{1:00}" of whole minutes and seconds.
    static std::string ClockText(float seconds);

    LevelRunnerHud(engine::Node& node, const engine::ViewContext& view, LevelView& level);

    /// The boss's health, shown from the first report on.
    void SetBossHealth(int32_t health) { _bossHealth = health; }
    /// Shows the end banner with the run's counts; nothing: hides it.
    void ShowEnd(const RunReport* report);

    /// Shows the level as it stands now. The runner calls it after each step of the level, so every
    /// frame shows the clock and counts of that frame, the first one included.
    void Refresh();
    /// The clock as shown.
    const std::string& Clock() const;

  private:
    engine::TextLabelRenderer& Label(engine::Node& parent, float x, float y, int size);
    void Counter(int index, const char* icon, engine::TextLabelRenderer*& label);

    const engine::ViewContext& _view;
    LevelView& _level;
    std::optional<int32_t> _bossHealth;
    engine::TextLabelRenderer* _clock = nullptr;
    engine::TextLabelRenderer* _hearts = nullptr;
    engine::TextLabelRenderer* _bombs = nullptr;
    engine::TextLabelRenderer* _fire = nullptr;
    engine::TextLabelRenderer* _speed = nullptr;
    engine::TextLabelRenderer* _shield = nullptr;
    engine::TextLabelRenderer* _boss = nullptr;
    engine::Node* _banner = nullptr;
    engine::TextLabelRenderer* _bannerTitle = nullptr;
    engine::TextLabelRenderer* _bannerCounts = nullptr;
};

}  // namespace game
