// The boss panel of the level screen: the boss's avatar, its name and a health bar. The level
// screen shows it when the level view announces a boss's skin or health.
//
// The bar's maximum is the first non-zero health ever written, so a panel that follows one boss
// through a level shows its health against the health it started with.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/level/json_reader.h"
#include "game/level/monster_skin.h"
#include "platform/engine/render/geometry.h"
#include "platform/engine/scene/behaviour.h"

namespace engine {
class SpriteRenderer;
class TextLabelRenderer;
class ViewContext;
}  // namespace engine

namespace game {

class BossStats : public engine::Behaviour {
  public:
    /// The picture and name of one boss kind.
    struct Avatar {
        MonsterSkin Skin = MonsterSkin::BossForest;
        std::string Picture;
        std::string Name;
    };

    /// The four bosses with the avatars the game draws for them.
    static std::vector<Avatar> DefaultAvatars();
    /// Reads an "avatars" list ([{"skin": "BossForest", "picture": "...", "name": "..."}]); errors
    /// name the file and the field.
    static std::vector<Avatar> ReadAvatars(const JsonReader& data);

    /// The panel on a UI node (positions in logical pixels); `view` may be null (nothing drawn).
    BossStats(engine::Node& node, const engine::ViewContext* view, std::vector<Avatar> mapSkinAvatar);

    MonsterSkin Skin() const { return _skin; }
    /// Shows the avatar and name of the first matching entry (none: no picture and no name).
    void SetSkin(MonsterSkin skin);
    /// The shown boss's name ("" when it has no entry).
    const std::string& Name() const { return _name; }
    /// The shown avatar picture ("" when none).
    const std::string& Picture() const { return _picture; }

    int32_t Health() const { return _health; }
    int32_t MaxHealth() const { return _maxHealth; }
    /// Ignored when unchanged. The first non-zero value ever written becomes the maximum; the bar
    /// is scaled to health ÷ maximum.
    void SetHealth(int32_t health);
    /// The bar's horizontal scale, from 0 (empty) to 1 (full).
    float BarScale() const { return _barScale; }

    /// The bar, drawn as two rectangles beside the avatar.
    void Draw(engine::DrawQueue& queue) override;

  private:
    std::vector<Avatar> _mapSkinAvatar;
    MonsterSkin _skin = MonsterSkin::BossForest;
    int32_t _health = 0;
    int32_t _maxHealth = 0;
    std::string _name;
    std::string _picture;
    float _barScale = 0.0f;
    bool _draws = false;
    engine::SpriteRenderer* _avatarRenderer = nullptr;
    engine::TextLabelRenderer* _nameRenderer = nullptr;
};

}  // namespace game
