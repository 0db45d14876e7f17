// The tween tick alone: many running tweens (plain values, transform moves, sequences) per frame;
// prints the cost per tween per frame.
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/TweenManager.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Drives the tween manager's Tick directly with endless tweens, which keeps the rest of the
// world's frame out of the timing. One benchmark moves plain floats, the other alternates local
// moves and scale sequences on objects. All tweens are created before the timed loop, and looping
// without end keeps them running through every iteration.
void BM_TweenTickFloats(benchmark::State& state) {
    engine::World world;
    auto& tweens = engine::TweenManager::Of(world);
    const int n = static_cast<int>(state.range(0));
    // Sized once and never resized, because each tween below keeps a raw pointer to its element.
    std::vector<float> values(static_cast<std::size_t>(n), 0.0f);
    for (float& v : values) {
        float* p = &v;
        tweens.To([p] { return *p; }, [p](float x) { *p = x; }, 1.0f, 1.0f, p)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutCubic);
    }
    for (auto _ : state) tweens.Tick(1.0f / 60, 1.0f / 60);
    benchmark::DoNotOptimize(values.data());
    state.counters["per_tween"] = benchmark::Counter(static_cast<double>(state.iterations()) * n,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TweenTickFloats)->Arg(10000);

void BM_TweenTickTransforms(benchmark::State& state) {
    engine::World world;
    auto& tweens = engine::TweenManager::Of(world);
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        auto& t = world.CreateObject("o").transform();
        if (i % 2 == 0) {
            engine::DOLocalMoveY(t, 2, 1).SetLoops(-1, engine::LoopType::Yoyo);
        } else {
            // One round lasts 0.3 + 0.3 + 0.2 = 0.8 s, which is 48 ticks at 1/60 s.
            engine::Sequence s = tweens.CreateSequence();
            s.Append(engine::DOScale(t, 1.2f, 0.3f)).Append(engine::DOScale(t, 1.0f, 0.3f)).AppendInterval(0.2f).SetLoops(-1);
        }
    }
    for (auto _ : state) tweens.Tick(1.0f / 60, 1.0f / 60);
    // Ticks times n, as an inverted rate, gives seconds per tween: a 1 ms tick with 10,000 tweens
    // shows 100 ns. A sequence counts as one here, although it holds two scale tweens and a pause.
    state.counters["per_tween"] = benchmark::Counter(static_cast<double>(state.iterations()) * n,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TweenTickTransforms)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
