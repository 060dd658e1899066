// How long one physics step of a busy level takes, and what a tile overlap query costs.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/physics/physics_world.h"

namespace {

using namespace engine;

// Begin and end both add to one counter, so an overlap that starts and later ends counts as two
// calls. The handlers do nothing else, which keeps their own cost out of the step time.
class Quiet final : public IContactOwner {
  public:
    void OnTriggerBegin(const Contact&) override { ++calls; }
    void OnTriggerEnd(const Contact&) override { ++calls; }
    long calls = 0;
};

// A 31 x 13 maze: hard border and pillars, soft blocks on every third free tile, one hero walking by
// velocity, a dozen monsters moved by position and a handful of bomb and flame triggers.
struct BusyLevel {
    // The layers are moved into the world first, so every name below is looked up through
    // world.Layers() and not through the emptied parameter.
    explicit BusyLevel(PhysicsLayers layers) : world(std::move(layers)) {
        const int hard = world.Layers().IndexOf("Default");
        const int soft = world.Layers().IndexOf("Soft Block");
        const int trigger = world.Layers().IndexOf("Trigger");
        const int actor = world.Layers().IndexOf("Ignore Bomb and Soft Block");
        int free = 0;
        for (int x = 0; x < 31; ++x) {
            for (int y = 0; y < 13; ++y) {
                const bool border = x == 0 || y == 0 || x == 30 || y == 12;
                const bool pillar = x % 2 == 0 && y % 2 == 0;
                // The short circuit means free counts only tiles that are neither border nor
                // pillar. In column 1, rows 1 and 2 make it 1 and 2 and stay empty, and row 3
                // makes it 3 and gets a soft block. The hero's start at (1, 1) is therefore clear.
                if (border || pillar || ++free % 3 == 0) {
                    PhysicsBody block = world.CreateBody({.position = {float(x), float(y)}});
                    block.AddCollider({.layer = border || pillar ? hard : soft});
                } else if (free % 7 == 0) {
                    PhysicsBody flame = world.CreateBody({.position = {float(x), float(y)}});
                    // The collider is given the address of a member, so a BusyLevel must stay
                    // where it was constructed.
                    flame.AddCollider({.layer = trigger, .sensor = true, .owner = &owner});
                }
            }
        }
        hero = world.CreateBody({.type = BodyType::Dynamic, .position = {1, 1}});
        hero.AddCollider({.shape = BevelledBoxShape{.size = {0.8f, 0.8f}, .bevel = 0.2f},
                          .layer = world.Layers().IndexOf("Normal"),
                          .owner = &owner});
        // The monsters start in the odd columns 1 to 23 of row 11, the last row inside the border.
        // The first Step spreads them over their own rows.
        for (int i = 0; i < 12; ++i) {
            PhysicsBody monster =
                world.CreateBody({.type = BodyType::Placed, .position = {1.0f + 2 * i, 11}});
            monster.AddCollider(
                {.shape = BoxShape{.size = {0.8f, 0.8f}}, .layer = actor, .sensor = true, .owner = &owner});
            monsters.push_back(monster);
        }
    }

    void Step() {
        ++frame;
        // Goes from 0 up to 239/240 and wraps, so the movement repeats every 240 steps, four
        // seconds of simulated time.
        const float phase = float(frame % 240) / 240.0f;
        // The velocity is set again each step and flips every 120 steps. At 3 units a second that
        // is at most 6 units each way, less where a block stops the hero.
        hero.SetLinearVelocity({frame % 240 < 120 ? 3.0f : -3.0f, 0});
        for (std::size_t i = 0; i < monsters.size(); ++i) {
            // Monster i glides almost two units from its start column and then jumps back. Monster
            // 7 starts at x = 15 in row 1 + 2 * 1 = 3. The rows are all odd, so none holds an
            // inner pillar.
            monsters[i].SetPosition({1.0f + 2 * i + 2 * phase, float(1 + 2 * (i % 6))});
        }
        // Runs after the velocity and positions are set, so this step already works with them.
        world.Step(1.0f / 60.0f);
    }

    PhysicsWorld world;
    Quiet owner;
    PhysicsBody hero;
    std::vector<PhysicsBody> monsters;
    long frame = 0;
};

// The path is joined from adjacent string literals at compile time, so BOOMGRID_SOURCE_DIR has to
// be defined as a quoted string.
PhysicsLayers ShippedLayers() {
    return PhysicsLayers::LoadFile(BOOMGRID_SOURCE_DIR "/assets/Configs/physics_layers.json");
}

void BM_BusyLevelStep(benchmark::State& state) {
    BusyLevel level(ShippedLayers());
    for (auto _ : state) {
        level.Step();
    }
    // The average over all steps of this run. Each run builds a fresh level, so the count does not
    // carry over from an earlier one.
    state.counters["contact_calls_per_step"] =
        benchmark::Counter(double(level.owner.calls) / double(state.iterations()));
}
BENCHMARK(BM_BusyLevelStep);

void BM_TileOverlapQuery(benchmark::State& state) {
    // The world is never stepped here, so every query sees the level as it was built.
    BusyLevel level(ShippedLayers());
    const OverlapQuery softBlocks{.layers = level.world.Layers().Mask({"Soft Block"})};
    int x = 1;
    for (auto _ : state) {
        // Cycles through the inner columns: 1 becomes 2, 28 becomes 29, and 29 goes back to 1. Row
        // 5 is odd and so free of inner pillars, and the queries meet both soft blocks and other
        // tiles.
        x = x % 29 + 1;
        benchmark::DoNotOptimize(level.world.AnyOverlapBox({float(x), 5}, {0.9f, 0.9f}, softBlocks));
    }
}
BENCHMARK(BM_TileOverlapQuery);

}  // namespace

BENCHMARK_MAIN();
