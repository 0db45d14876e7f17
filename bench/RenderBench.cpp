// Frame cost of the window backend with 2,000 mesh renderers under software GL (a private Xvfb):
// prints the CPU time to build and submit the scene and the whole frame time, per frame.
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "window/GlRenderer.h"
#include "window/VirtualDisplay.h"
#include "window/WindowBackend.h"

#include <chrono>
#include <cstdio>
#include <string>

using namespace engine;

namespace {

// Fills a world with a ground plane, a grid of props and a tagged camera, then draws it through a
// hidden 720 x 1280 window and prints averages per frame. The virtual display has to start before
// the window backend is created; if either step fails, the program says it was skipped and returns
// 0. Ten untimed frames come first, then 60 timed ones. Every frame passes through BeginFrame, the
// world's Frame, Render and EndFrame in that order.
void BuildScene(World& world, int count) {
    RenderScene& scene = RenderScene::Of(world);
    const char* names[] = {"Red", "Green", "Blue", "Yellow", "Grey"};
    const Color colors[] = {Color::Hex(0xd04040), Color::Hex(0x50b050), Color::Hex(0x4070d0), Color::Hex(0xe0c040),
                            Color::Hex(0x909090)};
    for (int i = 0; i < 5; ++i) scene.SharedMaterial(names[i]).SetColor(colors[i]);
    GameObject& ground = world.CreateObject("Ground");
    ground.transform().SetLocalScale({14, 1, 14});
    ground.AddComponent<MeshRenderer>(PrimitiveType::Plane, &scene.SharedMaterial("Grey"));

    const PrimitiveType types[] = {PrimitiveType::Box,      PrimitiveType::RoundedBox, PrimitiveType::Sphere,
                                   PrimitiveType::Cylinder, PrimitiveType::Capsule,    PrimitiveType::Cone};
    int side = 50;
    for (int i = 0; i < count; ++i) {
        GameObject& o = world.CreateObject("Prop");
        // Props fill rows of 50, spaced 2.4 apart. Column 0 sits at x = -60 and column 49 at 57.6;
        // 2,000 props make 40 rows, from z = -40 to 53.6.
        float x = static_cast<float>(i % side) * 2.4f - side * 1.2f;
        float z = static_cast<float>(i / side) * 2.4f - 40.0f;
        o.transform().SetPosition({x, 0.6f, z});
        // 37 shares no factor with 360, so the whole-degree yaw repeats only after 360 props. Prop
        // 10, for example, gets 370 % 360 = 10 degrees.
        o.transform().SetEulerAngles({0, static_cast<float>(i * 37 % 360), 0});
        // Shapes cycle by six and colours by four, so the shape and colour pairs repeat every 12
        // props. The modulo stops before the fifth name, which leaves Grey to the ground.
        auto& r = o.AddComponent<MeshRenderer>(types[i % 6], &scene.SharedMaterial(names[i % 4]));
        if (i % 10 == 0) r.GetMaterial().SetEmission(Color(0.2f, 0.1f, 0.0f));  // some own copies
    }
    GameObject& cam = world.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    Quat rot = QuatFromEuler({55, 0, 0});
    // Steps back 90 units from (0, 0, 5) against the view direction, so that point stays in the
    // middle of the picture whatever the rotation is.
    cam.transform().SetPositionAndRotation(Vec3(0, 0, 5) - (rot * vec3::Forward) * 90.0f, rot);
    cam.AddComponent<Camera>();
}

}  // namespace

// Usage: jh_bench_render [screenshot.png]
int main(int argc, char** argv) {
    Log::SetQuiet(true);
    window::VirtualDisplay display;
    std::string error;
    if (!display.Start(error)) {
        std::printf("render benchmark skipped: Xvfb cannot start (%s)\n", error.c_str());
        return 0;
    }
    window::WindowBackend backend;
    window::WindowOptions options;
    options.width = 720;
    options.height = 1280;
    options.hidden = true;
    options.vsync = false;
    if (!backend.Create(options)) {
        std::printf("render benchmark skipped: no OpenGL 3.3 under Xvfb\n");
        return 0;
    }
    World world;
    const int renderers = 2000;
    BuildScene(world, renderers);
    // --look: with the game's sky and screen vignette, as the game draws them.
    bool look = argc > 1 && std::string(argv[1]) == "--look";
    if (look) {
        RenderScene::Of(world).GetLighting().sky = true;
        RenderScene::Of(world).GetScreenEffects().baseVignette = 0.25f;
        RenderScene::Of(world).GetScreenEffects().vignetteIntensity = 0.5f;
    }

    using Clock = std::chrono::steady_clock;
    auto frame = [&] {
        backend.BeginFrame();
        world.Frame(1.0 / 60);
        backend.Render(world);
        backend.EndFrame();
    };
    // Frames outside the clock, so that work done once on first use does not enter the averages.
    for (int i = 0; i < 10; ++i) frame();
    const int frames = 60;
    double collect = 0, render = 0;
    int w = 0, h = 0;
    auto start = Clock::now();
    for (int i = 0; i < frames; ++i) {
        backend.BeginFrame();
        world.Frame(1.0 / 60);
        auto r0 = Clock::now();
        backend.Render(world);
        render += std::chrono::duration<double, std::milli>(Clock::now() - r0).count();
        // Read straight after Render, while the statistics still belong to this frame. The bench
        // treats this time as a part of the Render time, so the two sums must not be added
        // together.
        collect += backend.Renderer().LastStats().collectMilliseconds;
        backend.EndFrame();
    }
    backend.ReadFrame(w, h);  // waits for the last frame to finish
    double total = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const auto& stats = backend.Renderer().LastStats();
    // The extra renderer is the ground plane, which BuildScene adds besides the requested props.
    std::printf("render benchmark: %d mesh renderers at %dx%d, software GL (%s)\n", renderers + 1, w, h,
                display.Display().c_str());
    std::printf("  drawn %d, shadow casters %d, draw calls %d\n", stats.instances, stats.shadowCasters, stats.drawCalls);
    std::printf("  CPU submit      %8.3f ms/frame (cull, sort, batch, upload instances)\n", collect / frames);
    std::printf("  Render() call   %8.3f ms/frame (submit + draws; software GL rasterises here)\n", render / frames);
    // With 60 frames in 1,200 ms this prints 20 ms a frame and 50 frames a second.
    std::printf("  total frame     %8.3f ms/frame (%.1f frames/s, world + render + UI + swap)\n", total / frames,
                1000.0 * frames / total);
    // The first argument is either the switch or a picture path, so a run with the look enabled
    // saves no screenshot.
    if (argc > 1 && !look) backend.Screenshot(argv[1]);
    return 0;
}
