// The autoplay bot's hands: an input detector like the keyboard's, so the bot plays through the
// hero's ordinary controller. Each step it looks at the level (the occupancy grid, bombs with
// their fuses, flames, monsters, bosses and the hero), asks the planner where to go, and steers
// the hero from tile centre to tile centre with axis inputs only, lining up on the cross axis
// before it turns so that the hero's collider does not catch on corners.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "game/actors/autoplay/autoplay_planner.h"
#include "game/actors/input/input_detector.h"

namespace game {

class Bomb;
class BombFire;
class ILevelManager;
class IMapManager;
class LevelExit;

class AutoplayInputDetector : public IInputDetector {
  public:
    /// Hero closer than this to a tile centre (on each axis) counts as standing on it.
    static constexpr float kArriveDistance = 0.1f;
    /// Off the cross axis by more than this, the hero lines up before moving on.
    static constexpr float kAlignDistance = 0.08f;
    /// Steps between plans while nothing on the grid changes (monsters keep moving).
    static constexpr int32_t kReplanSteps = 6;
    /// The hero is planned to be this much slower than its speed, for the time lost lining up.
    static constexpr float kSpeedAllowance = 1.25f;
    /// Centre distances (tiles) at which a monster or a boss about to touch the hero makes the bot
    /// raise the shield.
    static constexpr float kMonsterDangerDistance = 1.2f;
    static constexpr float kBossDangerDistance = 1.8f;

    /// Plays the level of `levelManager`; `now` gives the level's running seconds (the bot times
    /// fuses and flames by it). Both must outlive the detector.
    AutoplayInputDetector(ILevelManager& levelManager, std::function<float()> now);

    /// The axis step towards the planned tile, or (0, 0).
    engine::Vec2 GetDirection() override;
    /// Bomb: once, right after a plan to plant. Shield: while a monster or a boss is about to
    /// touch an unprotected hero. The passes: never.
    bool IsPressed(ButtonControllerType type) override;

    /// The picture of the level the planner sees now; valid until the next call.
    const AutoplayWorld& Observe();
    /// The last plan.
    const AutoplayDecision& LastDecision() const { return _decision; }

  private:
    struct Seen {
        uint32_t generation;
        float since;
    };

    void Plan(Vec2Int heroCell);
    /// Reads every cell of the grid into the picture, and notes the revision it read.
    void ReadCells(const IMapManager& map);
    bool InDanger() const;
    int64_t Signature();

    ILevelManager& _levelManager;
    std::function<float()> _now;
    AutoplayDecision _decision;
    std::optional<Vec2Int> _target;
    bool _plant = false;
    int32_t _stepsSincePlan = 0;
    int64_t _signature = -1;
    // Kept between plans, so observing allocates nothing once they have grown. A level has a few
    // bombs and flames at a time: a flat list searched from the front beats a hash map here.
    AutoplayWorld _world;
    // The grid part of the picture is read again only when the map's revision moves; exits can
    // open without it moving, so they are looked at on every observation.
    std::optional<uint64_t> _cellsRevision;
    std::vector<std::pair<Vec2Int, const LevelExit*>> _exits;
    std::vector<std::pair<const Bomb*, Seen>> _bombs;
    std::vector<std::pair<const Bomb*, Seen>> _bombsSeenNow;
    std::vector<std::pair<const BombFire*, float>> _flames;
    std::vector<std::pair<const BombFire*, float>> _flamesSeenNow;
};

}  // namespace game
