// UI canvas cost at 720 x 1280 with 200 widgets: layout pass, painting into the draw list and
// hit testing (the CPU side of a frame; the window adds only the draw-list submission).
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

// 20 rows of 10 widgets (image + label + button per cell, alternating fill and sprite kinds).
struct UiScene {
    // Owns every object of the scene. Each benchmark builds a scene of its own before its timed
    // loop, so no state carries over from one to the next.
    World world;
    // Borrowed from the world, so it must not be used after the scene is gone.
    UiSystem* ui = nullptr;
    UiScene() {
        Log::SetQuiet(true);
        ui = &UiSystem::Of(world);
        ui->SetScreenSize({720, 1280});
        GameObject& root = world.CreateObject("Canvas");
        root.AddComponent<RectTransform>();
        root.AddComponent<Canvas>();
        GameObject& column = world.CreateObject("Column", &root.transform());
        auto& crt = column.AddComponent<RectTransform>();
        // Anchors at opposite corners with a zero size delta make the column as large as its
        // parent, here the whole canvas. The labels further down fill their cells the same way.
        crt.SetAnchors({0, 0}, {1, 1});
        crt.SetSizeDelta({0, 0});
        auto& v = column.AddComponent<VerticalLayoutGroup>();
        v.SetChildControlWidth(true);
        v.SetChildForceExpandWidth(true);
        v.SetSpacing(4);
        column.AddComponent<CanvasGroup>();
        int n = 0;
        for (int r = 0; r < 20; ++r) {
            GameObject& row = world.CreateObject("Row", &column.transform());
            // Twenty rows of 58 with 19 gaps of 4 need 1,236 of the 1,280 units of height, so all
            // rows fit on the screen.
            row.AddComponent<RectTransform>().SetSizeDelta({720, 58});
            auto& h = row.AddComponent<HorizontalLayoutGroup>();
            h.SetSpacing(4);
            h.SetChildAlignment(TextAnchor::MiddleCenter);
            for (int c = 0; c < 10; ++c, ++n) {
                GameObject& cell = world.CreateObject("Cell", &row.transform());
                // Ten cells of 68 with nine gaps of 4 take 716 of the row's 720 units.
                cell.AddComponent<RectTransform>().SetSizeDelta({68, 54});
                auto& img = cell.AddComponent<Image>(Color(0.2f, 0.5f, 0.8f, 1));
                // n runs on across rows, so the four kinds come up 50 times each: plain, rounded,
                // sprite and radial fill. As a row has ten cells, the pattern shifts by two from
                // one row to the next.
                if (n % 4 == 1) img.SetRoundedRectangle(8);
                if (n % 4 == 2) img.SetSprite("coin");
                if (n % 4 == 3) {
                    img.SetType(ImageType::Filled);
                    img.SetFillMethod(FillMethod::Radial360);
                    img.SetFillAmount(0.6f);
                }
                cell.AddComponent<Button>();
                GameObject& label = world.CreateObject("Label", &cell.transform());
                auto& lrt = label.AddComponent<RectTransform>();
                lrt.SetAnchors({0, 0}, {1, 1});
                lrt.SetSizeDelta({0, 0});
                label.AddComponent<Text>("Item " + std::to_string(n), 18.0f);
            }
        }
        // Runs one frame before anything is timed, so the components' first-frame work stays out
        // of the measurements.
        world.RunFrames(1);
    }
};

void BM_UiLayout(benchmark::State& state) {
    UiScene s;
    for (auto _ : state) s.ui->Layout();
}
BENCHMARK(BM_UiLayout)->Unit(benchmark::kMicrosecond);

void BM_UiPaint(benchmark::State& state) {
    UiScene s;
    UiDrawList list;
    for (auto _ : state) {
        s.ui->Paint(list);
        benchmark::DoNotOptimize(list.commands.data());
    }
    // Taken after the loop, so it reports the size of the list as the last paint left it.
    state.counters["commands"] = static_cast<double>(list.commands.size());
}
BENCHMARK(BM_UiPaint)->Unit(benchmark::kMicrosecond);

void BM_UiRaycast(benchmark::State& state) {
    UiScene s;
    float y = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.ui->Raycast({360, y}));
        // Walks down the middle of the screen in steps of 37: 0, 37 and so on to 1295, then back
        // to 0. That makes 36 positions, the last of them below the screen's edge.
        y = y > 1280 ? 0 : y + 37;
    }
}
BENCHMARK(BM_UiRaycast)->Unit(benchmark::kMicrosecond);

// A whole headless frame of the UI world (components' Update for 200 buttons included).
void BM_UiFrame(benchmark::State& state) {
    UiScene s;
    UiDrawList list;
    for (auto _ : state) {
        // The frame comes before the paint, so each paint sees the state that this frame's updates
        // produced.
        s.world.Frame(1.0 / 60.0);
        s.ui->Paint(list);
    }
}
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
