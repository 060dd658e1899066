// What a monster looks like: one skeleton per monster skin, of which only the monster's own is shown.
// A change of facing plays that facing's move animation (the side animations face left, so Right
// mirrors them); a dying monster plays the die animation of its facing once.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/actors/body/animation_helper.h"
#include "game/actors/body/move_direction.h"
#include "game/level/monster_skin.h"
#include "platform/engine/animation/skeleton_animation.h"
#include "platform/engine/scene/behaviour.h"

namespace engine {
class ViewContext;
}

namespace game {

/// The authored look of one monster skin: its skeleton, the skeleton's skin and animation names.
struct MonsterRendererSkin {
    std::shared_ptr<const engine::SkeletonData> Data;
    std::string Skin;
    std::string MoveSide;
    std::string MoveUp;
    std::string MoveDown;
    std::string DieSide;
    std::string DieUp;
    std::string DieDown;

    /// The names the monster art uses: skin "<name>", animations "<name> move side", "<name> die up"...
    static MonsterRendererSkin Named(std::shared_ptr<const engine::SkeletonData> data, std::string_view name);
};

/// The looks of every skin, indexed by skin value. Made once per factory and shared by every monster
/// it builds, so a new monster copies no strings.
using MonsterLooks = std::shared_ptr<const std::vector<MonsterRendererSkin>>;

class MonsterRenderer : public engine::Behaviour {
  public:
    /// One look per monster skin (0 to 13) from a single skeleton that holds every skin under its
    /// descriptive name ("MushRoom", "Bee", ...).
    static std::vector<MonsterRendererSkin> LooksFromSkeleton(
        const std::shared_ptr<const engine::SkeletonData>& data);

    /// `renderers` is indexed by MonsterSkin value; a skin without an entry (or without data) shows
    /// nothing. With a view the shown skeleton is drawn at a child node; without one it is only
    /// played (headless levels and tests).
    MonsterRenderer(engine::Node& node, const engine::ViewContext* view,
                    std::vector<MonsterRendererSkin> renderers);
    /// The same with looks shared with other renderers. std::invalid_argument "renderers" when null.
    MonsterRenderer(engine::Node& node, const engine::ViewContext* view, MonsterLooks renderers);

    MonsterSkin Skin() const { return _skin; }
    /// Shows only this skin's skeleton and plays its move animation of the current facing.
    void SetSkin(MonsterSkin skin);
    MoveDirection Direction() const { return _direction; }
    /// Plays the move animation of the new facing, looping; nothing when the facing is unchanged.
    void SetDirection(MoveDirection direction);
    /// Plays the move animation of the current facing from its start (a monster starting again).
    void Restart();
    /// Plays the die animation of the current facing once.
    void PlayDie();

    /// The player of the shown skin (a helper without a player when none is shown).
    const AnimationHelper& Animation() const;
    /// Whether the skeleton of `skin` is shown.
    bool IsShown(MonsterSkin skin) const;

  private:
    struct Slot {
        engine::Node* Node = nullptr;
        std::unique_ptr<engine::SkeletonAnimation> HeadlessPlayer;
        AnimationHelper Helper;
    };

    /// The slot of the current skin, made on first use; null when the skin has no look.
    Slot* CurrentSlot();
    void Play(const std::string& side, const std::string& up, const std::string& down, bool loop);

    const engine::ViewContext* _view;
    /// Never null.
    MonsterLooks _renderers;
    std::vector<Slot> _slots;
    MonsterSkin _skin = MonsterSkin::Skin0;
    MoveDirection _direction = MoveDirection::Down;
};

}  // namespace game
