// Cost of the app's frame loop itself: one headless frame with an empty scene (event pump, scheduler,
// update passes, drawing the empty canvas with the software renderer).
#include <benchmark/benchmark.h>

#include "platform/engine/app/app.h"

namespace {

void BM_EmptyFrame(benchmark::State& state) {
    engine::App app(engine::AppOptions{.headless = true});
    app.Scenes().Register("Empty", [](engine::Scene&) {});
    app.Scenes().LoadScene("Empty");
    for (auto _ : state) {
        app.RunFrames(1);
    }
    state.SetItemsProcessed(static_cast<int64_t>(app.FrameCount()));
}
BENCHMARK(BM_EmptyFrame);

}  // namespace

BENCHMARK_MAIN();
