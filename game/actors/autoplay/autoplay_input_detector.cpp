/*
 * Turns the live level into axis steps and button presses for the hero. GetDirection runs the
 * loop: it decides whether the current plan still holds, and if not, Plan has Observe refresh the
 * shared picture in _world, hands it to the planner and stores the target tile and a pending bomb
 * press. IsPressed spends that press, so a bomb is reported only after GetDirection has planned
 * one. Shield presses bypass the plan and look at the monsters and bosses directly.
 */
#include "game/actors/autoplay/autoplay_input_detector.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/actors/blocks/block.h"
#include "game/actors/blocks/level_exit.h"
#include "game/actors/bombs/bomb.h"
#include "game/actors/bombs/bomb_fire.h"
#include "game/actors/bosses/boss.h"
#include "game/actors/monsters/monster.h"
#include "game/level/character_manager.h"
#include "game/level/config_manager.h"
#include "game/level/entity_manager.h"
#include "game/level/level_manager.h"
#include "game/level/map_manager.h"
#include "game/level/monster_config.h"
#include "platform/engine/scene/node.h"

namespace game {

namespace {

// Rounds to the nearest whole tile, halves away from zero: 2.5 gives 3 and -0.6 gives -1, where a
// plain cast would give 0.
Vec2Int NearestCell(engine::Vec2 position) {
    return Vec2Int{static_cast<int32_t>(std::lround(position.x)),
                   static_cast<int32_t>(std::lround(position.y))};
}

// Zero gives -1, so callers ask only once the distance is known not to be zero.
float Sign(float value) {
    return value > 0.0f ? 1.0f : -1.0f;
}

}  // namespace

AutoplayInputDetector::AutoplayInputDetector(ILevelManager& levelManager, std::function<float()> now)
    : _levelManager(levelManager), _now(std::move(now)) {
    // Room for more than a level usually holds at once, so the first bombs do not grow the lists.
    constexpr size_t kBombs = 32;
    _world.Bombs.reserve(kBombs);
    _world.Flames.reserve(kBombs * 8);
    _world.Monsters.reserve(kBombs * 2);
    _bombs.reserve(kBombs);
    _bombsSeenNow.reserve(kBombs);
    _flames.reserve(kBombs * 8);
    _flamesSeenNow.reserve(kBombs * 8);
}

// Cells start as Free, so one without a record needs no write. The order of the tests matters:
// boss walls come before the tile lookup, and blocks and exits are told by their entity before the
// record's type is tried. Whatever is not recognised becomes Wall, which the planner neither walks
// through nor sends a blast through.
void AutoplayInputDetector::ReadCells(const IMapManager& map) {
    AutoplayWorld& world = _world;
    _cellsRevision = map.Revision();
    _exits.clear();
    world.Width = map.Width();
    world.Height = map.Height();
    world.Cells.assign(static_cast<size_t>(std::max(0, world.Width * world.Height)),
                       AutoplayWorld::Cell::Free);
    for (int32_t y = 0; y < world.Height; ++y) {
        for (int32_t x = 0; x < world.Width; ++x) {
            const Vec2Int cell{x, y};
            if (map.IsBossWall(x, y)) {
                world.Set(cell, AutoplayWorld::Cell::Wall);
                continue;
            }
            const std::optional<TileRecord> record = map.GetTile(x, y);
            if (!record) {
                continue;
            }
            if (const auto* block = dynamic_cast<const Block*>(record->Entity)) {
                world.Set(cell,
                          block->IsDestroyable() ? AutoplayWorld::Cell::Soft : AutoplayWorld::Cell::Wall);
            } else if (const auto* exit = dynamic_cast<const LevelExit*>(record->Entity)) {
                world.Set(cell, exit->IsTriggered() ? AutoplayWorld::Cell::ExitOpen
                                                    : AutoplayWorld::Cell::ExitClosed);
                // The pointer is kept so that Observe can ask the exit again without a full read;
                // the list lasts until the next ReadCells.
                _exits.emplace_back(cell, exit);
            } else if (record->Type == TileType::Booster) {
                world.Set(cell, AutoplayWorld::Cell::Booster);
            } else if (record->Type == TileType::Bomb) {
                world.Set(cell, AutoplayWorld::Cell::Bomb);
            } else {
                world.Set(cell, AutoplayWorld::Cell::Wall);
            }
        }
    }
}

const AutoplayWorld& AutoplayInputDetector::Observe() {
    AutoplayWorld& world = _world;
    world.Bombs.clear();
    world.Flames.clear();
    world.Monsters.clear();
    IMapManager& map = _levelManager.MapManager();
    IEntityManager& entities = _levelManager.EntityManager();
    ICharacterManager& hero = _levelManager.CharacterManager();
    const IConfigManager& config = _levelManager.ConfigManager();
    const float now = _now();

    // An empty _cellsRevision differs from every revision, so the first look always reads the
    // grid.
    if (map.Revision() != _cellsRevision || map.Width() != world.Width || map.Height() != world.Height) {
        ReadCells(map);
    } else {
        // Nothing on the grid changed since the last look; only an exit may have opened.
        for (const auto& [cell, exit] : _exits) {
            world.Set(cell,
                      exit->IsTriggered() ? AutoplayWorld::Cell::ExitOpen : AutoplayWorld::Cell::ExitClosed);
        }
    }

    // Fuses and flames are timed from the moment the bot first saw them.
    const float fuse = config.BombExplosionTimeOut();
    int32_t ownBombs = 0;
    _bombsSeenNow.clear();
    for (Bomb* bomb : entities.FindEntities<Bomb>()) {
        // The generation tells a bomb from an earlier one at the same address: if it differs,
        // timing starts again from now. Remembered pointers are only compared, never followed, so
        // entries for bombs that are gone do no harm.
        Seen seen{bomb->Generation(), now};
        const auto found = std::find_if(_bombs.begin(), _bombs.end(),
                                        [bomb](const auto& known) { return known.first == bomb; });
        if (found != _bombs.end() && found->second.generation == seen.generation) {
            seen = found->second;
        }
        _bombsSeenNow.emplace_back(bomb, seen);
        const engine::Vec3 at = bomb->GetNode().LocalPosition();
        // With a fuse of 3 s, a bomb first seen at 10.0 has 1.8 s left at 11.2. The result can
        // drop below zero; the planner treats that as going off at once.
        world.Bombs.push_back(AutoplayWorld::BombInfo{NearestCell({at.x, at.y}), bomb->FireLength(),
                                                      fuse - (now - seen.since)});
        if (bomb->CharacterManager() == &hero) {
            ++ownBombs;
        }
    }
    // Only bombs found in this look are carried over, so vanished ones are forgotten, and both
    // lists keep their capacity.
    _bombs.swap(_bombsSeenNow);

    _flamesSeenNow.clear();
    for (BombFire* flame : entities.FindEntities<BombFire>()) {
        float since = now;
        const auto found = std::find_if(_flames.begin(), _flames.end(),
                                        [flame](const auto& known) { return known.first == flame; });
        if (found != _flames.end()) {
            since = found->second;
        }
        _flamesSeenNow.emplace_back(flame, since);
        const engine::Vec3 at = flame->GetNode().LocalPosition();
        world.Flames.push_back(
            AutoplayWorld::FlameInfo{NearestCell({at.x, at.y}), world.FlameSeconds - (now - since)});
    }
    _flames.swap(_flamesSeenNow);

    const float monsterSpeed = config.MonsterMovementSpeed();
    for (Monster* monster : entities.FindEntities<Monster>()) {
        const float speed = monster->Config() ? monster->Config()->Speed() * monsterSpeed : monsterSpeed;
        world.Monsters.push_back({monster->Position(), speed});
    }
    for (Boss* boss : entities.FindEntities<Boss>()) {
        // A boss is big: keep clear of the cells round its centre as well.
        const engine::Vec2 centre = boss->Model().Position();
        const float speed = boss->Config() ? boss->Config()->Speed() * monsterSpeed : monsterSpeed;
        world.Monsters.push_back({centre, speed});
        // The planner spreads a position halfway between tiles over both. For a boss at (5, 5),
        // this point marks columns and rows 5 to 6, and the next one 4 to 5.
        world.Monsters.push_back({{centre.x + 0.5f, centre.y + 0.5f}, speed});
        world.Monsters.push_back({{centre.x - 0.5f, centre.y - 0.5f}, speed});
    }

    world.Hero = NearestCell(hero.Position());
    world.FireLength = hero.GetStats(CharacterStats::BombFireLength);
    world.CanPlant = ownBombs < hero.GetStats(CharacterStats::MaxBombCount);
    // The first speed level adds no bonus. With a base of 3, a bonus of 0.5 and level 3, the speed
    // is 4 tiles a second, and 1.25 / 4 plans about 0.31 s per tile.
    const float speed =
        config.BaseMovementSpeed() +
        config.BonusMovementSpeed() * static_cast<float>(hero.GetStats(CharacterStats::Speed) - 1);
    world.SecondsPerTile = speed > 0.0f ? kSpeedAllowance / speed : 1.0f;
    world.FuseSeconds = fuse;
    return world;
}

// Packs three counts into one number: 2 bombs, 5 flames and 140 entities give 2005140. It is never
// negative, so the initial -1 matches nothing.
int64_t AutoplayInputDetector::Signature() {
    IEntityManager& entities = _levelManager.EntityManager();
    // Anything appearing or going on the grid changes one of these counts.
    return static_cast<int64_t>(entities.FindEntities<Bomb>().size()) * 1'000'000 +
           static_cast<int64_t>(entities.FindEntities<BombFire>().size()) * 1'000 +
           static_cast<int64_t>(entities.Entities().size());
}

// Replaces any press not yet spent. Without a next step the hero's own cell becomes the target, so
// _target always holds a value afterwards.
void AutoplayInputDetector::Plan(Vec2Int heroCell) {
    _decision = AutoplayPlanner::Decide(Observe());
    _stepsSincePlan = 0;
    _plant = _decision.Plant;
    _target = _decision.Next ? _decision.Next : std::optional<Vec2Int>(heroCell);
}

engine::Vec2 AutoplayInputDetector::GetDirection() {
    ICharacterManager& hero = _levelManager.CharacterManager();
    if (hero.Character() == nullptr) {
        // Without a target, the first call after a character is back has to plan afresh.
        _target.reset();
        return {};
    }
    const engine::Vec2 position = hero.Position();
    const Vec2Int heroCell = NearestCell(position);
    const engine::Vec2 offset{position.x - static_cast<float>(heroCell.x),
                              position.y - static_cast<float>(heroCell.y)};
    const bool centred = std::abs(offset.x) < kArriveDistance && std::abs(offset.y) < kArriveDistance;

    const int64_t signature = Signature();
    // The counter goes up only when the first two tests fail, and Plan resets it, so an
    // undisturbed plan is renewed on the sixth call after it.
    bool replan = !_target || signature != _signature || ++_stepsSincePlan >= kReplanSteps;
    if (_target && *_target != heroCell && centred) {
        // At a tile centre that is not the target: either arrived early at a new tile, or moved
        // off course; decide again from here.
        const Vec2Int delta = *_target - heroCell;
        // A distance of 1 is the normal start of a move: from (5, 2) to (5, 3) the plan stands.
        // Two tiles away or diagonal, it no longer fits.
        if (std::abs(delta.x) + std::abs(delta.y) != 1) {
            replan = true;
        }
    }
    // Arrived, or resting on the centre: the next step is chosen at once, so a waiting hero plans
    // on every call.
    if (_target && *_target == heroCell && centred) {
        replan = true;
    }
    if (replan) {
        _signature = signature;
        Plan(heroCell);
    }

    const Vec2Int target = *_target;
    const engine::Vec2 toTarget{static_cast<float>(target.x) - position.x,
                                static_cast<float>(target.y) - position.y};
    // The hero's cell changes halfway through a move, so this branch also finishes it: heading for
    // (5, 3), at y = 2.6 it keeps going up until less than 0.1 remains.
    if (target == heroCell) {
        // Stay: settle on the centre, so the next move starts lined up.
        if (std::abs(toTarget.x) >= kArriveDistance) {
            return {Sign(toTarget.x), 0.0f};
        }
        if (std::abs(toTarget.y) >= kArriveDistance) {
            return {0.0f, Sign(toTarget.y)};
        }
        return {};
    }
    const bool horizontal = target.x != heroCell.x;
    if (horizontal) {
        // Heading for (6, 2) from (5.0, 2.2), the hero first moves down until it is within 0.08 of
        // the row, then right.
        if (std::abs(offset.y) > kAlignDistance) {
            return {0.0f, -Sign(offset.y)};
        }
        return {Sign(toTarget.x), 0.0f};
    }
    if (std::abs(offset.x) > kAlignDistance) {
        return {-Sign(offset.x), 0.0f};
    }
    return {0.0f, Sign(toTarget.y)};
}

bool AutoplayInputDetector::IsPressed(ButtonControllerType type) {
    if (type == ButtonControllerType::Shield) {
        return InDanger();
    }
    if (type != ButtonControllerType::Bomb || !_plant) {
        return false;
    }
    // Asking spends the press, so one plan plants at most one bomb however often the button is
    // polled.
    _plant = false;
    return true;
}

bool AutoplayInputDetector::InDanger() const {
    // Raise the shield (the controller spends one if there is one) when a monster or a boss is
    // about to touch the hero and nothing else protects it.
    ICharacterManager& hero = _levelManager.CharacterManager();
    if (hero.IsShieldActive() || hero.IsInvincible()) {
        return false;
    }
    const engine::Vec2 at = hero.Position();
    // Compares squares, which needs no root. At a reach of 1.2, a monster one tile away counts (1
    // < 1.44) but one diagonally adjacent does not (2 > 1.44).
    const auto near = [&at](engine::Vec2 other, float reach) {
        const float dx = other.x - at.x;
        const float dy = other.y - at.y;
        return dx * dx + dy * dy < reach * reach;
    };
    IEntityManager& entities = _levelManager.EntityManager();
    for (Monster* monster : entities.FindEntities<Monster>()) {
        if (near(monster->Position(), kMonsterDangerDistance)) {
            return true;
        }
    }
    for (Boss* boss : entities.FindEntities<Boss>()) {
        if (near(boss->Model().Position(), kBossDangerDistance)) {
            return true;
        }
    }
    return false;
}

}  // namespace game
