// What the strategy tests share: a monster model the test moves by hand and a map whose cells the
// test fills with walls, soft blocks, bombs, boosters and the exit.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "game/actors/blocks/block.h"
#include "game/actors/monsters/behavior_strategy.h"
#include "game/level/block_handler.h"
#include "game/level/level_manager.h"
#include "game/play/default_map_manager.h"
#include "platform/engine/scene/scene.h"

namespace game::strategytest {

/// A monster as a strategy sees it; records every position written.
class FakeMonster : public IMonster {
  public:
    float Speed() const override { return speed; }
    engine::Vec2 Position() const override { return position; }
    void SetPosition(engine::Vec2 value) override {
        position = value;
        written.push_back(value);
    }
    bool CanMoveThroughSoftBlock() const override { return throughSoftBlock; }
    bool CanMoveThroughBomb() const override { return throughBomb; }
    bool CanConsumeBomb() const override { return eatsBombs; }

    float speed = 1.0f;
    engine::Vec2 position;
    bool throughSoftBlock = false;
    bool throughBomb = false;
    bool eatsBombs = false;
    std::vector<engine::Vec2> written;
};

/// A map of recorded cells; blocks are plain Block objects on nodes of its own scene.
class StrategyMap {
  public:
    void Wall(int32_t x, int32_t y) { PlaceBlock(x, y, false); }
    void SoftBlock(int32_t x, int32_t y) { PlaceBlock(x, y, true); }
    void Record(int32_t x, int32_t y, TileType type) { map.SetTile(x, y, type, nullptr); }
    /// Walls round every cell of the rectangle's border.
    void Fence(int32_t left, int32_t bottom, int32_t right, int32_t top) {
        for (int32_t x = left; x <= right; ++x) {
            Wall(x, bottom);
            Wall(x, top);
        }
        for (int32_t y = bottom; y <= top; ++y) {
            Wall(left, y);
            Wall(right, y);
        }
    }

    DefaultLevelManager level;
    DefaultMapManager map{level};

  private:
    void PlaceBlock(int32_t x, int32_t y, bool destroyable) {
        Block& block = _scene.CreateNode("Block").AddBehaviour<Block>();
        block.SetConfig(BlockHandler::MakeConfig({.destroyable = destroyable}));
        map.SetTile(x, y, destroyable ? TileType::Forest_SoftBlock_1 : TileType::Forest_HardBlock_1, &block);
    }

    engine::Scene _scene{"StrategyTest"};
};

}  // namespace game::strategytest
