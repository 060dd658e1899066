// The bar drawn above a boss: a frame and a bar that shrinks towards its left end as the boss loses
// health. It lives on a child of its boss's node and is never registered with the level's entity
// manager.
//
// Authored in the boss template (every member optional):
//     "healthBar": {"width": 1.6, "offset": [0, 1.4], "frame": "UI/boss_bar_frame", "bar": "UI/boss_bar"}
// Without pictures it draws itself as two plain rectangles, a dark frame and a red bar.
#pragma once

#include <string>

#include "game/level/entity.h"
#include "game/level/json_reader.h"
#include "platform/engine/render/geometry.h"

namespace engine {
class ViewContext;
}

namespace game {

class HealthBar : public EntityBase<HealthBar> {
  public:
    struct Config {
        /// The full width of the bar picture, in tiles.
        float Width = 1.5f;
        /// Where the bar sits above the boss.
        engine::Vec2 Offset{0.0f, 1.4f};
        std::string FrameSprite;
        std::string BarSprite;
    };

    /// Reads "healthBar" of a boss template (defaults when missing).
    static Config ReadConfig(const JsonReader& data);

    /// The state only, nothing drawn.
    explicit HealthBar(engine::Node& node);
    /// Draws the frame and the bar when `view` is given.
    HealthBar(engine::Node& node, const engine::ViewContext* view, const Config& config);

    float MaxHealth() const { return _maxHealth; }
    /// Ignored when approximately equal to the current value; otherwise stored and redrawn.
    void SetMaxHealth(float maxHealth);
    float Health() const { return _health; }
    /// Ignored when approximately equal to the current value; otherwise stored and redrawn.
    void SetHealth(float health);

    /// Horizontal scale of the whole bar: 1.
    void Show();
    /// Horizontal scale of the whole bar: 0.
    void Hide();

    /// The full width of the bar picture.
    float HealthWidth() const { return _healthWidth; }
    /// The width of the bar now: full width × health ÷ max(maximum, 1), never below 0.
    float BarWidth() const;
    /// How far the bar is shifted left so that it shrinks towards its left end.
    float BarShift() const { return (_healthWidth - BarWidth()) / 2.0f; }
    /// The node of the bar picture (scaled to BarWidth).
    engine::Node& BarNode() const { return *_bar; }

    /// The plain rectangles, when there are no pictures.
    void Draw(engine::DrawQueue& queue) override;

  private:
    void Redraw();

    float _maxHealth = 0.0f;
    float _health = 0.0f;
    float _healthWidth = 0.0f;
    bool _initialized = false;
    engine::Node* _bar = nullptr;
    bool _drawShapes = false;
};

}  // namespace game
