// Costs of the engine's core per-frame machinery. Each section measures one piece; add new
// sections (and their DEPS in bench/CMakeLists.txt) below the existing ones.
#include <benchmark/benchmark.h>

#include "platform/engine/async/clock.h"
#include "platform/engine/async/delay.h"
#include "platform/engine/async/scheduler.h"
#include "platform/engine/async/task.h"

namespace {

// ---- Tasks ---------------------------------------------------------------------------------------

engine::Task<int> ReturnAtOnce(int value) {
    co_return value;
}

engine::Task<int> AwaitInput(engine::Task<int> input) {
    co_return co_await input;
}

// A coroutine that finishes before it returns: frame allocation, outcome and release.
void BM_TaskReturningAtOnce(benchmark::State& state) {
    int value = 0;
    for (auto _ : state) {
        engine::Task<int> task = ReturnAtOnce(value++);
        benchmark::DoNotOptimize(task.Result());
    }
}
BENCHMARK(BM_TaskReturningAtOnce);

// A coroutine that suspends on a hand-completed promise and is resumed by it.
void BM_TaskAwaitingAPromise(benchmark::State& state) {
    int value = 0;
    for (auto _ : state) {
        engine::Promise<int> input;
        engine::Task<int> task = AwaitInput(input.GetTask());
        input.SetResult(value++);
        benchmark::DoNotOptimize(task.Result());
    }
}
BENCHMARK(BM_TaskAwaitingAPromise);

// ---- Scheduler -----------------------------------------------------------------------------------

engine::Task<void> WaitOnce(int milliseconds) {
    co_await engine::Delay(milliseconds);
}

// One Delay through the scheduler: timer creation, one pass that fires it, and the resumption.
void BM_DelayThroughTheScheduler(benchmark::State& state) {
    engine::ManualClock clock;
    engine::Scheduler scheduler(clock);
    engine::ScopedScheduler scope(scheduler);
    for (auto _ : state) {
        engine::Task<void> task = WaitOnce(16);
        clock.Advance(0.016);
        scheduler.FireDueTimers();
        benchmark::DoNotOptimize(task.IsDone());
    }
}
BENCHMARK(BM_DelayThroughTheScheduler);

// A pass over many pending timers of which only a few are due, as in a busy level.
void BM_TimerPassWithManyPending(benchmark::State& state) {
    engine::ManualClock clock;
    engine::Scheduler scheduler(clock);
    const auto pending = static_cast<int>(state.range(0));
    for (int i = 0; i < pending; ++i) {
        scheduler.After(1000.0 + i, [] {});
    }
    for (auto _ : state) {
        scheduler.After(0, [] {});
        scheduler.FireDueTimers();
    }
}
BENCHMARK(BM_TimerPassWithManyPending)->Arg(10)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
