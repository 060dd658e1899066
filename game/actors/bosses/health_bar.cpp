/*
 * Keeps a boss's health and maximum and turns them into the width and place of a bar. Each setter
 * that sees a real change calls Redraw, which scales and shifts the bar's node; Draw instead
 * computes the same width afresh and submits two rectangles, but only when a view was given and
 * neither picture was named. Hiding works through the node's horizontal scale, which Draw checks
 * as well.
 */
#include "game/actors/bosses/health_bar.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/render/draw_queue.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/view/sprite_renderer.h"

namespace game {

namespace {

/// Health values are whole numbers held as floats; anything closer than this is the same value.
bool Approximately(float a, float b) {
    // The tolerance grows with the values: up to 1 it is 0.00001, at 100 it is 0.001, so a change
    // of one whole point still counts.
    return std::abs(a - b) <= 1e-5f * std::max({1.0f, std::abs(a), std::abs(b)});
}

/// In front of the boss it hangs over.
constexpr float kBarDepthOffset = -0.01f;

}  // namespace

HealthBar::Config HealthBar::ReadConfig(const JsonReader& data) {
    Config config;
    if (!data.Has("healthBar")) {
        return config;
    }
    const JsonReader bar = data.Object("healthBar");
    if (bar.Has("width")) {
        config.Width = bar.Float("width");
        // Written as a negated comparison so that NaN fails too; the second test rejects infinity.
        if (!(config.Width > 0.0f) || !std::isfinite(config.Width)) {
            bar.Fail("width", "must be a positive number");
        }
    }
    if (bar.Has("offset")) {
        const nlohmann::json& offset = bar.Json().at("offset");
        // Checked in full before the conversion below: [0, 1.4] passes, while [0] or ["0", 1.4] is
        // reported.
        if (!offset.is_array() || offset.size() != 2 || !offset[0].is_number() || !offset[1].is_number()) {
            bar.Fail("offset", "must be an array of two numbers");
        }
        config.Offset = {offset[0].get<float>(), offset[1].get<float>()};
    }
    if (bar.Has("frame")) {
        config.FrameSprite = bar.String("frame");
    }
    if (bar.Has("bar")) {
        config.BarSprite = bar.String("bar");
    }
    return config;
}

HealthBar::HealthBar(engine::Node& node) : HealthBar(node, nullptr, Config{}) {}

HealthBar::HealthBar(engine::Node& node, const engine::ViewContext* view, const Config& config)
    : EntityBase(node) {
    // This moves the node that was passed in, so it must be a node of the bar's own and not the
    // boss's.
    node.SetLocalPosition(config.Offset.x, config.Offset.y, kBarDepthOffset);
    if (view != nullptr && !config.FrameSprite.empty()) {
        node.CreateChild("Frame").AddBehaviour<engine::SpriteRenderer>(*view, config.FrameSprite);
    }
    _bar = &node.CreateChild("Bar");
    _bar->SetLocalPosition(0.0f, 0.0f, -0.001f);
    if (view != nullptr && !config.BarSprite.empty()) {
        _bar->AddBehaviour<engine::SpriteRenderer>(*view, config.BarSprite);
    }
    // One named picture is enough to turn the rectangles off; the other part then stays undrawn.
    _drawShapes = view != nullptr && config.FrameSprite.empty() && config.BarSprite.empty();
    // The bar's full width is known once its picture is there: here, from the authored width.
    _healthWidth = config.Width;
    _initialized = true;
    Redraw();
}

void HealthBar::SetMaxHealth(float maxHealth) {
    if (Approximately(maxHealth, _maxHealth)) {
        return;
    }
    _maxHealth = maxHealth;
    Redraw();
}

void HealthBar::SetHealth(float health) {
    if (Approximately(health, _health)) {
        return;
    }
    _health = health;
    Redraw();
}

void HealthBar::Show() {
    GetNode().SetLocalScale({1.0f, GetNode().LocalScale().y});
}

void HealthBar::Hide() {
    GetNode().SetLocalScale({0.0f, GetNode().LocalScale().y});
}

float HealthBar::BarWidth() const {
    // With width 1.6 and health 3 of 4 this gives 1.2. The inner max avoids a division by zero
    // before a maximum is set. Nothing limits the upper end, so health above the maximum gives a
    // bar wider than full.
    return std::max(0.0f, _healthWidth * _health / std::max(_maxHealth, 1.0f));
}

void HealthBar::Draw(engine::DrawQueue& queue) {
    if (!_drawShapes) {
        return;
    }
    constexpr float kHeight = 0.18f;
    constexpr float kBorder = 0.04f;
    const engine::Vec3 at = GetNode().WorldPosition();
    const float scale = GetNode().WorldScale().x;
    if (scale <= 0.0f) {
        return;
    }
    // The border is added on both sides: a width of 1.6 gives a frame 1.68 wide and 0.26 high at
    // scale 1. Only the horizontal sizes follow the scale.
    engine::DrawItem frame = engine::DrawItem::Rectangle(
        {at.x, at.y}, {(_healthWidth + 2.0f * kBorder) * scale, kHeight + 2.0f * kBorder},
        engine::Color::FromBytes(40, 24, 32));
    frame.depth = at.z;
    queue.Submit(engine::DrawLayer::World, std::move(frame));
    const float width = BarWidth() * scale;
    if (width > 0.0f) {
        // At half health a bar of 1.6 is 0.8 wide and shifted by 0.4, so its left edge stays 0.8
        // left of the centre, where the full bar's edge is.
        engine::DrawItem bar = engine::DrawItem::Rectangle(
            {at.x - BarShift() * scale, at.y}, {width, kHeight}, engine::Color::FromBytes(230, 60, 60));
        bar.depth = at.z - 0.001f;
        queue.Submit(engine::DrawLayer::World, std::move(bar));
    }
}

void HealthBar::Redraw() {
    if (!_initialized) {
        return;
    }
    const float width = BarWidth();
    _bar->SetLocalScale({_healthWidth > 0.0f ? width / _healthWidth : 0.0f, 1.0f});
    const engine::Vec3 at = _bar->LocalPosition();
    // Only x changes; z still carries the small offset that keeps the bar in front of the frame.
    _bar->SetLocalPosition(-BarShift(), at.y, at.z);
}

}  // namespace game
