// Start-up share of the authored looks: reading every model file, building a truck from one, and
// drawing the UI's shape icons and the tutorial's portraits from their shape lists.
#include "core/components/ModelLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/ShapeArt.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

const std::filesystem::path& ContentAssets() {
    static const std::filesystem::path dir = std::filesystem::path(JH_BENCH_SOURCE_DIR) / "assets";
    return dir;
}

void BM_LoadModelFiles(benchmark::State& state) {
    for (auto _ : state) {
        game::ModelLibrary library;
        benchmark::DoNotOptimize(library.Load(ContentAssets()));
    }
}
BENCHMARK(BM_LoadModelFiles)->Unit(benchmark::kMillisecond);

void BM_BuildHaulerParts(benchmark::State& state) {
    engine::World world;
    game::ModelLibrary& library = game::ModelLibrary::Of(world);
    library.Load(ContentAssets());
    const game::ModelLook* look = library.Find("truck_model_large");
    for (auto _ : state) {
        engine::GameObject& root = world.CreateObject("Truck");
        benchmark::DoNotOptimize(game::BuildModelParts(*look, root.transform(), &root));
        world.DestroyImmediate(root);
    }
}
BENCHMARK(BM_BuildHaulerParts)->Unit(benchmark::kMicrosecond);

// What the window pays once, when it first shows the atlas: every icon at 96 pixels.
void BM_DrawIcons(benchmark::State& state) {
    engine::ShapeArtLibrary art;
    art.Load(ContentAssets());
    const std::vector<std::string> icons = art.NamesIn("icons");
    for (auto _ : state)
        for (const std::string& name : icons) benchmark::DoNotOptimize(engine::Rasterise(*art.Find(name), 96));
}
BENCHMARK(BM_DrawIcons)->Unit(benchmark::kMillisecond);

void BM_LoadShapeLists(benchmark::State& state) {
    for (auto _ : state) {
        engine::ShapeArtLibrary art;
        benchmark::DoNotOptimize(art.Load(ContentAssets()));
    }
}
BENCHMARK(BM_LoadShapeLists)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
