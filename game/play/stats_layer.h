// The level screen's statistics panel: five counters (hearts, bombs, fire length, speed and
// shields), each shown as "x<value>" beside its icon. A counter is redrawn whenever its value is
// written, and all five are drawn when the panel starts.
//
// The texts are drawn through the game's text renderer when the view has one; without it (headless
// runs) the panel still keeps its texts.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/engine/scene/behaviour.h"
#include "platform/engine/text/text_style.h"

namespace engine {
class TextLabelRenderer;
class ViewContext;
}  // namespace engine

namespace game {

class StatsLayer : public engine::Behaviour {
  public:
    enum class Counter : int32_t { Health = 0, Bomb = 1, Fire = 2, Speed = 3, Shield = 4 };

    /// One label node per counter, in Counter order, `spacing` logical pixels apart to the right.
    /// `view` may be null (no drawing).
    StatsLayer(engine::Node& node, const engine::ViewContext* view, const engine::TextStyle& style = {},
               float spacing = 96.0f);

    int32_t Health() const { return Value(Counter::Health); }
    void SetHealth(int32_t value) { SetValue(Counter::Health, value); }
    int32_t Bomb() const { return Value(Counter::Bomb); }
    void SetBomb(int32_t value) { SetValue(Counter::Bomb, value); }
    int32_t Fire() const { return Value(Counter::Fire); }
    void SetFire(int32_t value) { SetValue(Counter::Fire, value); }
    int32_t Speed() const { return Value(Counter::Speed); }
    void SetSpeed(int32_t value) { SetValue(Counter::Speed, value); }
    int32_t Shield() const { return Value(Counter::Shield); }
    void SetShield(int32_t value) { SetValue(Counter::Shield, value); }

    int32_t Value(Counter counter) const { return _values[Index(counter)]; }
    void SetValue(Counter counter, int32_t value);
    /// What the counter shows ("" before the panel started and before its first write).
    const std::string& Text(Counter counter) const { return _texts[Index(counter)]; }
    /// The node of the counter's label, for placing its icon beside it.
    engine::Node& Label(Counter counter) const { return *_nodes[Index(counter)]; }

    /// Draws all five.
    void Start() override;

  private:
    static constexpr std::size_t kCount = 5;
    static std::size_t Index(Counter counter) { return static_cast<std::size_t>(counter); }
    void Redraw(Counter counter);

    std::array<int32_t, kCount> _values{};
    std::array<std::string, kCount> _texts;
    std::array<engine::Node*, kCount> _nodes{};
    std::array<engine::TextLabelRenderer*, kCount> _labels{};
};

}  // namespace game
