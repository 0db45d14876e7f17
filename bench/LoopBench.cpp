// One frame of the loop with many objects that each have an update hook and a routine
// and an endless tween: prints the cost per object per frame.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tweens/TransformTweens.h"

#include <benchmark/benchmark.h>

namespace {
struct Spinner : engine::Component {
    float angle = 0;
    void Update() override { angle += GetTime().deltaTime * 90.0f; }
    engine::Routine Pulse() {
        for (;;) {
            co_await engine::WaitForSeconds(0.25);
            transform().SetLocalScale(engine::Vec3(1.0f + 0.1f * (angle > 180.0f)));
        }
    }
};

void BM_LoopFrame(benchmark::State& state) {
    engine::World world;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        auto& s = world.CreateObject("o").AddComponent<Spinner>();
        s.StartRoutine(s.Pulse());
        engine::DOLocalMoveY(s.transform(), 1.0f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
    }
    world.Frame(1.0 / 60);
    for (auto _ : state) world.Frame(1.0 / 60);
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
}  // namespace

BENCHMARK(BM_LoopFrame)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
