/*
 * Shows a boss's picture, name and health bar as a panel placed from its node. Given a view, the
 * constructor creates child nodes for picture and text; without one the object still tracks skin,
 * name and health but draws nothing. SetSkin looks up the avatar table and passes the result to
 * the renderers, while SetHealth works out the scale that Draw uses for the bar.
 */
#include "game/play/boss_stats.h"

#include <algorithm>
#include <optional>

#include "framework/core/record_fields.h"
#include "platform/engine/render/draw_queue.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/view/sprite_renderer.h"
#include "platform/engine/view/text_label_renderer.h"

namespace game {

namespace {

/// The panel's layout, in logical pixels from its node: the avatar on the left, the name and the
/// bar to its right.
constexpr engine::Vec2 kAvatarAt{0.0f, 0.0f};
constexpr engine::Vec2 kNameAt{48.0f, -22.0f};
// The middle of the bar's left edge, not its centre; Draw adds half a width to get the centre.
constexpr engine::Vec2 kBarAt{48.0f, 12.0f};
constexpr engine::Vec2 kBarSize{220.0f, 18.0f};
// Added on every side, so the frame measures 226 by 24 around a bar of 220 by 18.
constexpr float kBarBorder = 3.0f;

}  // namespace

std::vector<BossStats::Avatar> BossStats::DefaultAvatars() {
    return {
        {MonsterSkin::BossForest, "Bosses/BossForest/avatar", "Mushroom King"},
        {MonsterSkin::BossGalaxy, "Bosses/BossGalaxy/avatar", "Star Saucer"},
        {MonsterSkin::BossFire, "Bosses/BossFire/avatar", "Magma Brute"},
        {MonsterSkin::BossIce, "Bosses/BossIce/avatar", "Frost Yeti"},
    };
}

// An entry's skin must name an enum value, while a missing picture or name becomes an empty
// string. Duplicate skins are kept, and SetSkin then uses the first.
std::vector<BossStats::Avatar> BossStats::ReadAvatars(const JsonReader& data) {
    std::vector<Avatar> avatars;
    for (const JsonReader& entry : data.ObjectArray("avatars")) {
        const std::optional<MonsterSkin> skin = brenvik::EnumValueOf<MonsterSkin>(entry.String("skin"));
        if (!skin) {
            entry.Fail("skin", "must name a monster kind");
        }
        avatars.push_back({*skin, entry.Has("picture") ? entry.String("picture") : std::string(),
                           entry.Has("name") ? entry.String("name") : std::string()});
    }
    return avatars;
}

BossStats::BossStats(engine::Node& node, const engine::ViewContext* view, std::vector<Avatar> mapSkinAvatar)
    : Behaviour(node), _mapSkinAvatar(std::move(mapSkinAvatar)) {
    SetReceivesUpdates(false);
    if (view == nullptr) {
        return;
    }
    _draws = true;
    engine::Node& avatar = node.CreateChild("Avatar");
    avatar.SetLocalPosition(kAvatarAt.x, kAvatarAt.y, 0.0f);
    _avatarRenderer = &avatar.AddBehaviour<engine::SpriteRenderer>(*view);
    _avatarRenderer->SetLayer(engine::DrawLayer::Ui);
    engine::Node& name = node.CreateChild("Name");
    name.SetLocalPosition(kNameAt.x, kNameAt.y, 0.0f);
    engine::TextStyle style;
    style.font = "Fonts/LeagueSpartan-Bold";
    style.size = 22;
    style.outline.width = 2;
    _nameRenderer = &name.AddBehaviour<engine::TextLabelRenderer>(*view, std::string(), style);
}

void BossStats::SetSkin(MonsterSkin skin) {
    _skin = skin;
    const auto found = std::find_if(_mapSkinAvatar.begin(), _mapSkinAvatar.end(),
                                    [skin](const Avatar& avatar) { return avatar.Skin == skin; });
    // A skin without an entry clears both strings, so the previous boss's name and picture do not
    // linger.
    _name = found != _mapSkinAvatar.end() ? found->Name : std::string();
    _picture = found != _mapSkinAvatar.end() ? found->Picture : std::string();
    if (_avatarRenderer != nullptr) {
        _avatarRenderer->SetSpriteName(_picture);
    }
    if (_nameRenderer != nullptr) {
        _nameRenderer->SetText(_name);
    }
}

void BossStats::SetHealth(int32_t health) {
    if (health == _health) {
        return;
    }
    _health = health;
    // While no maximum is set, the first non-zero health becomes the full bar. With a maximum of
    // 5, health 4 gives a scale of 0.8 and health 8 is clamped to 1.
    if (_maxHealth == 0 && health != 0) {
        _maxHealth = health;
    }
    // A later boss with more health than the first one would overflow the frame: the bar stays full.
    _barScale = _maxHealth > 0
                    ? std::clamp(static_cast<float>(health) / static_cast<float>(_maxHealth), 0.0f, 1.0f)
                    : 0.0f;
}

void BossStats::Draw(engine::DrawQueue& queue) {
    if (!_draws) {
        return;
    }
    const engine::Vec3 at = GetNode().WorldPosition();
    const engine::Vec2 frameCentre{at.x + kBarAt.x + kBarSize.x / 2.0f, at.y + kBarAt.y};
    engine::DrawItem frame = engine::DrawItem::Rectangle(
        frameCentre, {kBarSize.x + 2.0f * kBarBorder, kBarSize.y + 2.0f * kBarBorder},
        engine::Color::FromBytes(40, 24, 32));
    frame.depth = at.z;
    queue.Submit(engine::DrawLayer::Ui, std::move(frame));
    // The bar empties towards its left edge: at scale 0.5 the width is 110 and the centre lies 48
    // + 55 = 103 from the node, which leaves the left edge at 48.
    const float width = kBarSize.x * _barScale;
    // At zero health only the frame is submitted.
    if (width > 0.0f) {
        engine::DrawItem bar =
            engine::DrawItem::Rectangle({at.x + kBarAt.x + width / 2.0f, at.y + kBarAt.y},
                                        {width, kBarSize.y}, engine::Color::FromBytes(230, 60, 60));
        // A slightly smaller depth keeps the bar from tying with the frame on the same layer.
        bar.depth = at.z - 0.001f;
        queue.Submit(engine::DrawLayer::Ui, std::move(bar));
    }
}

}  // namespace game
