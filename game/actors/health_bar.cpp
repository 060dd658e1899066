/*
 * Keeps a health value and its maximum and shows their ratio by scaling and shifting a child node.
 * Pictures are attached only when a view is given and their names are not empty, yet the bar's
 * node is made in every case, so Redraw can rely on it. The setters skip changes too small to
 * matter, and the others go through Redraw.
 */
#include "game/actors/health_bar.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene/node.h"
#include "platform/engine/view/sprite_renderer.h"

namespace game {

namespace {

/// Health values are whole numbers held as floats; anything closer than this is the same value.
bool Approximately(float a, float b) {
    // Relative above 1 and absolute below it: 2 and 3 differ by far more than the 0.00003 allowed
    // there.
    return std::abs(a - b) <= 1e-5f * std::max({1.0f, std::abs(a), std::abs(b)});
}

/// In front of the boss it hangs over.
constexpr float kDepthOffset = -0.01f;

}  // namespace

HealthBar::Config HealthBar::ReadConfig(const JsonReader& data) {
    Config config;
    if (!data.Has("healthBar")) {
        return config;
    }
    const JsonReader bar = data.Object("healthBar");
    if (bar.Has("width")) {
        config.Width = bar.Float("width");
        // NaN is caught by the negated comparison, infinity by the second test.
        if (!(config.Width > 0.0f) || !std::isfinite(config.Width)) {
            bar.Fail("width", "must be a positive number");
        }
    }
    if (bar.Has("offset")) {
        const nlohmann::json& offset = bar.Json().at("offset");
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

// Without a view no picture is made, but the widths are computed just the same.
HealthBar::HealthBar(engine::Node& node) : HealthBar(node, nullptr, Config{}) {}

HealthBar::HealthBar(engine::Node& node, const engine::ViewContext* view, Config config) : EntityBase(node) {
    node.SetLocalPosition(config.Offset.x, config.Offset.y, kDepthOffset);
    if (view != nullptr && !config.FrameSprite.empty()) {
        node.CreateChild("Frame").AddBehaviour<engine::SpriteRenderer>(*view, config.FrameSprite);
    }
    _bar = &node.CreateChild("Bar");
    _bar->SetLocalPosition(0.0f, 0.0f, -0.001f);
    if (view != nullptr && !config.BarSprite.empty()) {
        _bar->AddBehaviour<engine::SpriteRenderer>(*view, config.BarSprite);
    }
    // The bar's full width is known once its picture is there: here, from the authored width.
    _healthWidth = config.Width;
    // Raised only once the node and the full width are set, the two things Redraw works with.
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
    // Only the horizontal scale is touched; the vertical one is read back and kept.
    GetNode().SetLocalScale({1.0f, GetNode().LocalScale().y});
}

void HealthBar::Hide() {
    GetNode().SetLocalScale({0.0f, GetNode().LocalScale().y});
}

float HealthBar::BarWidth() const {
    // For a full width of 2 and health 1 of 4 the result is 0.5. A maximum below 1 counts as 1,
    // and negative health gives 0.
    return std::max(0.0f, _healthWidth * _health / std::max(_maxHealth, 1.0f));
}

void HealthBar::Redraw() {
    if (!_initialized) {
        return;
    }
    const float width = BarWidth();
    // The scale is the shown share of the full width; the test avoids dividing by a width of 0.
    _bar->SetLocalScale({_healthWidth > 0.0f ? width / _healthWidth : 0.0f, 1.0f});
    const engine::Vec3 at = _bar->LocalPosition();
    _bar->SetLocalPosition(-BarShift(), at.y, at.z);
}

}  // namespace game
