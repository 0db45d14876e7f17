/*
 * Draws small scenes into a hidden window on a virtual X display and judges them by the colours of
 * the pixels read back. The fixture steps a world, draws it and copies the last frame of each
 * batch into a buffer. The tests then project world points through the camera and look up the
 * pixel there, so both must agree on where y starts. One test stands apart: it tries to open a
 * window with no display and expects the calls to give up quietly.
 */
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderScene.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "support/ExpectedErrors.h"
#include "window/VirtualDisplay.h"
#include "window/WindowBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace engine;
using engine::window::VirtualDisplay;
using engine::window::WindowBackend;
using engine::window::WindowOptions;

namespace {

struct Pixel {
    int r, g, b;
};

class RenderWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        std::string error;
        // A skip or a fatal failure in here keeps the test body from running, though TearDown
        // still runs and turns the log back on.
        if (!display.Start(error)) GTEST_SKIP() << "Window test skipped: Xvfb cannot start (" << error << ")";
        WindowOptions options;
        options.width = 270;
        options.height = 480;
        options.hidden = true;
        options.vsync = false;
        ASSERT_TRUE(window.Create(options)) << "no OpenGL 3.3 under Xvfb: is Mesa's software GL installed?";
    }
    void TearDown() override { Log::SetQuiet(false); }

    // The world steps before it is drawn, so the picture shows the state after that step. A failed
    // BeginFrame leaves only this method, not the calling test, and pixels stays as it was.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(window.BeginFrame());
            world.Frame(1.0 / 60);
            window.Render(world);
            window.EndFrame();
        }
        pixels = window.ReadFrame(width, height);
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(width) * height * 4);
    }
    // (x, y) with y from the bottom, like screen points from the camera.
    Pixel At(Vec2 p) const {
        int x = std::clamp(static_cast<int>(p.x), 0, width - 1);
        // Rows in the buffer run from the top, so y is flipped: in a frame 480 high, y = 3 is row
        // 476. The clamp moves points outside the picture to its nearest edge, but it needs a size
        // above 0, so Frames must have run first.
        int y = std::clamp(height - 1 - static_cast<int>(p.y), 0, height - 1);
        const auto* px = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
        return {px[0], px[1], px[2]};
    }
    Camera& MakeCamera(Vec3 at, Vec3 euler) {
        GameObject& cam = world.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.transform().SetPosition(at);
        cam.transform().SetEulerAngles(euler);
        return cam.AddComponent<Camera>();
    }
    MeshRenderer& Make(PrimitiveType type, Vec3 at, Vec3 scale, Color color) {
        GameObject& o = world.CreateObject("thing");
        o.transform().SetPosition(at);
        o.transform().SetLocalScale(scale);
        auto& r = o.AddComponent<MeshRenderer>(type);
        r.GetMaterial().SetColor(color);
        return r;
    }

    // Destroyed in reverse order: the world goes first, then the window, and the display the
    // window was opened on goes last.
    VirtualDisplay display;
    WindowBackend window;
    World world;
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;
};

}  // namespace

TEST_F(RenderWindowTest, LitBoxInTheMiddleOverTheBackground) {
    jh::test::ExpectLoggedErrors();
    Camera& cam = MakeCamera({0, 0, -10}, {0, 0, 0});
    cam.SetBackground(Color(0.2f, 0.4f, 0.9f));
    RenderScene::Of(world).GetLighting().fog = false;
    Make(PrimitiveType::Box, {0, 0, 0}, {3, 3, 3}, Color(0.9f, 0.1f, 0.1f));
    Frames(2);
    EXPECT_EQ(Vec2(width, height), window.Size());

    Pixel centre = At({width / 2.0f, height / 2.0f});
    EXPECT_GT(centre.r, 90) << centre.r << "," << centre.g << "," << centre.b;  // the lit front face
    EXPECT_GT(centre.r, centre.g * 2);
    EXPECT_GT(centre.r, centre.b * 2);
    // The box does not reach this corner, so it shows the background: 0.2, 0.4 and 0.9 of 255 are
    // 51, 102 and 229.5.
    Pixel corner = At({3, 3});
    EXPECT_NEAR(corner.r, 51, 2);
    EXPECT_NEAR(corner.g, 102, 2);
    EXPECT_NEAR(corner.b, 230, 2);

    // The screenshot is the same picture as a PNG; an unwritable path is refused, not a crash.
    auto path = std::filesystem::temp_directory_path() / ("jh_shot_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(window.Screenshot(path.string()));
    std::ifstream in(path, std::ios::binary);
    char sig[8] = {};
    in.read(sig, 8);
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
    std::filesystem::remove(path);
    EXPECT_FALSE(window.Screenshot("/nonexistent-dir/shot.png"));
}

TEST_F(RenderWindowTest, ObjectsCastShadowsOnTheGround) {
    Camera& cam = MakeCamera({0, 20, 0}, {90, 0, 0});  // straight down
    Lighting& light = RenderScene::Of(world).GetLighting();
    light.direction = {1, -1, 0};  // the shadow falls 4 units to +X of a box 4 units up
    light.fog = false;
    light.shadowStrength = 0.6f;
    Make(PrimitiveType::Plane, {0, 0, 0}, {4, 1, 4}, Color(0.8f, 0.8f, 0.8f));
    Make(PrimitiveType::Box, {0, 4, 0}, {2, 2, 2}, Color(0.2f, 0.8f, 0.2f));
    Frames(2);
    // Both points lie 4 units from the camera's axis, so they are seen at the same distance and
    // angle, and the shadow is what sets them apart.
    Vec2 shadowPx, litPx;
    ASSERT_TRUE(cam.WorldToScreen({4, 0, 0}, shadowPx));
    ASSERT_TRUE(cam.WorldToScreen({-4, 0, 0}, litPx));
    Pixel shadow = At(shadowPx), lit = At(litPx);
    EXPECT_LT(shadow.r + shadow.g + shadow.b, (lit.r + lit.g + lit.b) * 0.75) << shadow.r << " vs " << lit.r;
}

TEST_F(RenderWindowTest, EffectsAndDebugLinesDraw) {
    Camera& cam = MakeCamera({0, 0, -10}, {0, 0, 0});
    cam.SetBackground(Color::Black());
    RenderScene::Of(world).GetLighting().fog = false;
    GameObject& fx = world.CreateObject("fx");
    ParticleSettings s;
    // One burst, no steady rate and no speed keep the effect in the middle of the view, and 10 s
    // of life outlasts the five frames drawn. Equal start and end colours make age irrelevant to
    // the check.
    s.startSpeed = {0, 0};
    s.startSize = {3, 3};
    s.shape = ParticleShape::Point;
    s.startColor = Color(1, 1, 0);
    s.endColor = Color(1, 1, 0);
    s.rateOverTime = 0;
    s.bursts = {{0, 1}};
    s.startLifetime = {10, 10};
    fx.AddComponent<ParticleSystem>(s);
    GameObject& wheel = world.CreateObject("wheel");
    auto& trail = wheel.AddComponent<TrailRenderer>();
    trail.SetColors(Color(0, 1, 1), Color(0, 1, 1));
    trail.SetWidths(1, 1);
    // One frame per position gives the trail a path through y = -3, -2, -1 and 0; the pixel tested
    // later, at y = -1.5, lies between the second and third.
    for (int i = 0; i < 4; ++i) {
        wheel.transform().SetPosition({-3, -3.0f + i, 0});
        Frames(1);
    }
    window.Debug().Add({3, -3, 0}, {3, 3, 0}, Color(1, 0, 1));
    Frames(1);
    Pixel centre = At({width / 2.0f, height / 2.0f});
    EXPECT_GT(centre.r, 200);
    EXPECT_GT(centre.g, 200);
    EXPECT_LT(centre.b, 60);
    Vec2 trailPx, linePx;
    cam.WorldToScreen({-3, -1.5f, 0}, trailPx);
    cam.WorldToScreen({3, 0, 0}, linePx);
    Pixel t = At(trailPx);
    EXPECT_GT(t.g, 150);
    EXPECT_GT(t.b, 150);
    Pixel l = At(linePx);
    EXPECT_GT(l.r, 200);
    EXPECT_GT(l.b, 200);
}

TEST(RenderWindowFallback, NoDisplayFailsCleanly) {
    jh::test::ExpectLoggedErrors();
    Log::SetQuiet(true);
    // setenv may invalidate the pointer from getenv, so the value is copied first; old then only
    // tells whether the variable was set, since unset and empty are restored differently.
    const char* old = std::getenv("DISPLAY");
    std::string saved = old ? old : "";
    setenv("DISPLAY", ":987", 1);  // nothing listens there
    WindowBackend window;
    EXPECT_FALSE(window.Create({}));
    EXPECT_FALSE(window.BeginFrame());
    World world;
    window.Render(world);  // harmless without a window
    window.EndFrame();
    EXPECT_FALSE(window.Screenshot("/tmp/never.png"));
    if (old)
        setenv("DISPLAY", saved.c_str(), 1);
    else
        unsetenv("DISPLAY");
    Log::SetQuiet(false);
}
