// Per-frame cost of the motion modules: posing skeletons and advancing tweens. A level shows a few
// dozen animated actors and a screen full of tweening widgets; both must stay far below a frame.

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/animation/skeleton_animation.h"
#include "platform/engine/tween/target_tweens.h"
#include "platform/engine/tween/tween_runner.h"

namespace {

/// A chain of `bones` bones, each with a slot and a looping animation that moves every bone.
std::string ChainSkeleton(int bones) {
    // The first bone, slot and timeline are written without a leading comma, so the loop can
    // prefix each further entry with one and the lists stay valid JSON. Bone b0 is also the only
    // one without a parent.
    std::string boneList = R"({"name": "b0"})";
    std::string slotList = R"({"name": "s0", "bone": "b0", "attachment": "Part/0"})";
    std::string timelines = R"("b0": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 30}]})";
    for (int i = 1; i < bones; ++i) {
        // Each bone hangs from the one before it: i = 2 gives b2 with parent b1, so the last
        // bone's place depends on the whole chain. Doubled braces are how fmt writes a literal
        // brace.
        boneList += fmt::format(R"(, {{"name": "b{}", "parent": "b{}", "x": 0.3}})", i, i - 1);
        slotList += fmt::format(R"(, {{"name": "s{0}", "bone": "b{0}", "attachment": "Part/{0}"}})", i);
        // Rotation returns to 0 at the end of the second, while scale ends at 1.2 by 0.9 and so
        // jumps back when the animation loops.
        timelines += fmt::format(
            R"(, "b{}": {{"rotate": [{{"time": 0, "angle": 0}}, {{"time": 0.5, "angle": 10}}, {{"time": 1, "angle": 0}}],
                "scale": [{{"time": 0, "x": 1, "y": 1}}, {{"time": 1, "x": 1.2, "y": 0.9}}]}})",
            i);
    }
    // The closing braces after the last placeholder end, in turn, the bone timelines, "walk", the
    // animations and the document.
    return fmt::format(R"({{"bones": [{}], "slots": [{}], "animations": {{"walk": {{"bones": {{{}}}}}}}}})",
                       boneList, slotList, timelines);
}

// Parsing and starting the animation happen before the timed loop, so only advancing and posing
// are measured. At 1/60 s per pass, 60 passes cover the keyed second once.
void BM_SkeletonUpdateAndPose(benchmark::State& state) {
    const auto data =
        engine::SkeletonData::Parse(ChainSkeleton(static_cast<int>(state.range(0))), "chain.json");
    engine::SkeletonAnimation animation(data);
    animation.Play("walk", true);
    for (auto _ : state) {
        animation.Update(1.0f / 60.0f);
        // Marks the pose as used, so the compiler cannot drop work whose result nobody reads.
        benchmark::DoNotOptimize(animation.Pose());
    }
}
BENCHMARK(BM_SkeletonUpdateAndPose)->Arg(8)->Arg(24);

class Widget final : public engine::ITweenTarget {
  public:
    engine::TweenScale GetScale() const override { return _scale; }
    void SetScale(engine::TweenScale scale) override { _scale = scale; }
    float GetAlpha() const override { return _color.a; }
    // Alpha has no storage of its own: it is the a component of the colour, so SetColor replaces
    // it too.
    void SetAlpha(float alpha) override { _color.a = alpha; }
    engine::TweenColor GetColor() const override { return _color; }
    void SetColor(engine::TweenColor color) override { _color = color; }

  private:
    engine::TweenScale _scale;
    engine::TweenColor _color;
};

void BM_TweenRunnerFrame(benchmark::State& state) {
    // Sized once and not resized afterwards, so the widget references handed to the tweens stay
    // valid. Being declared before the runner, the widgets also outlive it.
    std::vector<Widget> widgets(static_cast<std::size_t>(state.range(0)));
    engine::TweenRunner runner;
    for (Widget& widget : widgets) {
        auto tween = std::make_shared<engine::ScaleTween>(widget, engine::TweenScale{1.2f, 1.2f}, 0.5f);
        // With infinite loops no tween runs out, so every pass advances the same number of them
        // however long the benchmark runs.
        tween->SetEase(engine::Ease::SineOut).SetLoops(engine::kInfiniteLoops, engine::LoopType::Yoyo);
        runner.Play(tween);
    }
    for (auto _ : state) {
        // One call advances all the tweens, so the reported time is per frame and has to be
        // divided by the argument to get the cost of one tween.
        runner.Advance(1.0f / 60.0f);
    }
}
BENCHMARK(BM_TweenRunnerFrame)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
