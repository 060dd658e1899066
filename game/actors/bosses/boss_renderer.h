// How a boss looks: one authored animation set per boss kind (skeleton, skin, and the move, hit,
// attack, summon and death animations), of which only the active kind's is shown.
//
// The move animation loops and restarts whenever the boss turns; it is mirrored when the boss faces
// Right (the art faces left) and unmirrored for Left, Up and Down. Hit, attack, summon and death play
// once with the same mirroring; after hit, attack and summon the move animation resumes before the
// completion callback runs.
//
// Animations advance with the level's steps (Advance), not the frame, so a paused level holds its
// bosses still and the boss's activity ends exactly when its animation does. A boss kind without an
// animation set, or a set lacking an animation, shows nothing for it; a one-shot animation that
// cannot play counts as finished on the next Advance, so the boss never waits for art that is not
// there.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/actors/body/move_direction.h"
#include "game/level/json_reader.h"
#include "game/level/monster_skin.h"
#include "platform/engine/animation/skeleton_animation.h"
#include "platform/engine/scene/behaviour.h"

namespace engine {
class SkeletonRenderer;
class ViewContext;
}  // namespace engine

namespace game {

/// One boss kind's authored animation set and the player that shows it.
class BossRendererSkin {
  public:
    /// The authored part.
    struct Config {
        MonsterSkin Skin = MonsterSkin::BossForest;
        /// Null: nothing is shown for this kind.
        std::shared_ptr<const engine::SkeletonData> Data;
        /// The skeleton's skin ("" for none).
        std::string SkeletonSkin;
        std::string Move;
        std::string Die;
        std::string Hit;
        std::vector<std::string> Attacks;
        std::string Spawn;
    };

    /// Shows the set on `node` (drawn when `view` is given and the set has data).
    BossRendererSkin(engine::Node& node, const engine::ViewContext* view, Config config);
    BossRendererSkin(const BossRendererSkin&) = delete;
    BossRendererSkin& operator=(const BossRendererSkin&) = delete;

    const Config& GetConfig() const { return _config; }
    /// The animation state, or null when the set has no skeleton.
    engine::SkeletonAnimation* Player() const { return _player; }
    engine::Node& GetNode() const { return _node; }

    /// Plays `name` on the player; false (and nothing changes) when there is no player or no such
    /// animation.
    bool Play(std::string_view name, bool loop, float scaleX, std::function<void()> onComplete);
    void Advance(float delta);

  private:
    engine::Node& _node;
    Config _config;
    std::unique_ptr<engine::SkeletonAnimation> _ownPlayer;
    engine::SkeletonAnimation* _player = nullptr;
};

class BossRenderer : public engine::Behaviour {
  public:
    /// Loads a skeleton file by asset path ("Animations/Bosses/BossForest").
    using SkeletonLoader =
        std::function<std::shared_ptr<const engine::SkeletonData>(const std::string& assetPath)>;

    /// One child node per animation set. `view` may be null (nothing drawn).
    BossRenderer(engine::Node& node, const engine::ViewContext* view,
                 std::vector<BossRendererSkin::Config> skins);

    /// The sets of a template, read the first time they are asked for and then shared by every
    /// object made from it, so filling a pool parses the skeletons once.
    class SkinCache {
      public:
        explicit SkinCache(SkeletonLoader loader) : _loader(std::move(loader)) {}
        const std::vector<BossRendererSkin::Config>& Get(const JsonReader& data);

      private:
        SkeletonLoader _loader;
        std::optional<std::vector<BossRendererSkin::Config>> _skins;
    };

    /// Reads the "renderers" list of a boss template:
    ///     "renderers": [{"skin": "BossForest", "skeleton": "Animations/Bosses/BossForest",
    ///                    "skeletonSkin": "BossForest", "move": "BossForest move", "die": "...",
    ///                    "hit": "...", "attacks": ["...", "..."], "spawn": "..."}]
    /// A missing list gives none. Skeletons come from `loader` (none when it is empty), each file
    /// once; errors name the file and the field.
    static std::vector<BossRendererSkin::Config> ReadSkins(const JsonReader& data,
                                                           const SkeletonLoader& loader);
    /// Loads a skeleton from the game's assets.
    static std::shared_ptr<const engine::SkeletonData> LoadSkeletonAsset(const std::string& assetPath);

    /// Shows only the set of `skin` (none when there is no set for it) and starts its move animation.
    void SetSkin(MonsterSkin skin);
    MonsterSkin Skin() const { return _skin; }
    /// Turns the boss; the move animation restarts only when the facing changes (and nothing is
    /// interrupted while a one-shot animation plays: the move animation resumes facing the new way).
    void SetDirection(MoveDirection direction);
    MoveDirection Direction() const { return _direction; }
    /// The active set, or null.
    BossRendererSkin* ActiveSkin() const { return _rendererSkin; }

    /// Picks the attack animation: given the number of attacks, returns an index below it. Unset:
    /// the first one.
    void SetPicker(std::function<int32_t(int32_t count)> picker) { _picker = std::move(picker); }

    /// Starts the move animation of the current facing, looping.
    void PlayMove();
    /// One-shot animations; `onComplete` runs once when they end (after the move animation has
    /// resumed, except for death). Each replaces whatever was playing, whose callback is dropped.
    void PlayHit(std::function<void()> onComplete);
    void PlayAttack(std::function<void()> onComplete);
    void PlaySpawn(std::function<void()> onComplete);
    void PlayDie(std::function<void()> onComplete);

    /// Moves the animation on by `delta` seconds of level time, running completions that are due.
    void Advance(float delta);

    /// The animation on the active set's track ("" when none).
    std::string CurrentAnimation() const;
    /// The active set's mirroring (1 without a player).
    float ScaleX() const;

  private:
    float FacingScale() const { return _direction == MoveDirection::Right ? -1.0f : 1.0f; }
    void PlayOnce(std::string_view name, bool resumeMove, std::function<void()> onComplete);
    /// The end of one-shot play `id`: the move animation resumes (unless it was the death), then
    /// the callback runs. Nothing for a play that was superseded.
    void Finish(uint32_t id);

    std::vector<std::unique_ptr<BossRendererSkin>> _mapSkinRenderer;
    MonsterSkin _skin = MonsterSkin::BossForest;
    MoveDirection _direction = MoveDirection::Down;
    BossRendererSkin* _rendererSkin = nullptr;
    std::function<int32_t(int32_t)> _picker;
    /// The running one-shot animation's callback and whether the move animation resumes after it.
    std::function<void()> _onComplete;
    bool _resumeMove = false;
    /// The running one-shot animation could not play: it finishes on the next Advance.
    bool _pending = false;
    /// Counts one-shot plays, so a completion that was superseded never runs.
    uint32_t _playId = 0;
};

}  // namespace game
