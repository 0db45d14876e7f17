// The HUD and a world-space label on screen under Xvfb: the authored HUD layout over a headless
// player, a world-space canvas drawn in the scene pass (hidden behind a wall, shown in front).
#include "hud/HudTestSupport.h"

#include "boot/BootComponents.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Container.h"
#include "engine/ui/UiSystem.h"
#include "hud/HudInstaller.h"
#include "hud/UIResourceCounterView.h"
#include "window/UiRenderer.h"
#include "window/VirtualDisplay.h"
#include "window/WindowBackend.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

// Channels are plain ints from 0 to 255, so differences can go negative without wrapping.
struct Pixel {
    int r, g, b;
};

class HudWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // Skipping returns before the scene and renderer exist, yet TearDown still runs, so it has
        // to cope with null pointers.
        if (!display.Start(error)) GTEST_SKIP() << "Window test skipped: Xvfb cannot start (" << error << ")";
        engine::window::WindowOptions options;
        options.width = 540;
        options.height = 960;
        options.hidden = true;
        options.vsync = false;
        ASSERT_TRUE(window.Create(options)) << "no OpenGL 3.3 under Xvfb: is Mesa's software GL installed?";
        scene = std::make_unique<hud_test::HudScene>();
        ui = std::make_unique<engine::window::UiRenderer>(scene->world);
        ui->PrepareFonts();
        window.AddOverlay(ui.get());
        auto& cam = scene->world.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        // From 20 up and 20 back, a pitch of 45 degrees aims the camera straight at the origin,
        // where the truck stands.
        cam.transform().SetPosition({0, 20, -20});
        cam.transform().SetEulerAngles({45, 0, 0});
        camera = &cam.AddComponent<engine::Camera>();
        camera->SetBackground(engine::Color::Hex(0x202020));
        // The UI system needs a camera to turn world positions into screen positions, so this
        // follows the camera's creation.
        engine::UiSystem::Of(scene->world).SetProjector(camera);
    }
    void TearDown() override {
        // The window holds a plain pointer to the overlay, so it must be taken out before the
        // renderer is destroyed.
        if (ui) window.RemoveOverlay(ui.get());
        // The renderer lets go of the world's UI system as it goes: it goes first.
        ui.reset();
        scene.reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // A failed assertion leaves this helper but not the calling test; the pixels then stay
            // as they were, which is empty on the first call.
            ASSERT_TRUE(window.BeginFrame());
            // The scene's clock is separate from the world's frame step, so both are moved by the
            // same sixtieth of a second.
            scene->clock.AdvanceSeconds(1.0 / 60);
            scene->world.Frame(1.0 / 60);
            window.Render(scene->world);
            window.EndFrame();
        }
        // Read after the last frame only, so the stored picture shows the final state. The call
        // also sets width and height.
        pixels = window.ReadFrame(width, height);
    }
    Pixel At(engine::Vec2 p) const {  // y from the bottom
        const int x = std::clamp(static_cast<int>(p.x), 0, width - 1);
        // Rows are stored from the top, so y is flipped: at height 960, y = 0 reads row 959 and y
        // = 959 reads row 0. Points outside the window are clamped to its edge.
        const int y = std::clamp(height - 1 - static_cast<int>(p.y), 0, height - 1);
        // Four bytes per pixel; the fourth is left out of the result.
        const auto* px = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
        return {px[0], px[1], px[2]};
    }
    // How many pixels of a screen box (y from the bottom) are close to a colour.
    int Count(engine::Vec2 min, engine::Vec2 max, Pixel c, int tolerance = 40) const {
        int n = 0;
        // The upper bounds are excluded, so a box from {360, 880} to {540, 960} covers 180 x 80 =
        // 14400 pixels.
        for (int y = static_cast<int>(min.y); y < static_cast<int>(max.y); ++y)
            for (int x = static_cast<int>(min.x); x < static_cast<int>(max.x); ++x) {
                const Pixel p = At({static_cast<float>(x), static_cast<float>(y)});
                // Each channel must differ by less than the tolerance: with 40, a difference of 39
                // matches and 40 does not. The result of the test adds 0 or 1.
                n += std::abs(p.r - c.r) < tolerance && std::abs(p.g - c.g) < tolerance && std::abs(p.b - c.b) < tolerance;
            }
        return n;
    }
    // Builds a world-space canvas with a coloured back and a white "88" over it. The back is
    // created before the text so that the text draws on top.
    engine::GameObject& Label(engine::Vec3 at, engine::Color color) {
        auto& o = scene->world.CreateObject("Label");
        o.transform().SetPosition(at);
        o.transform().SetEulerAngles({45, 0, 0});  // faces the camera
        auto& rt = o.AddComponent<engine::RectTransform>();
        rt.SetSizeDelta({200, 100});
        // At 0.02 world units per canvas unit, the 200 x 100 rectangle is 4 x 2 units in the
        // world.
        o.AddComponent<engine::Canvas>(engine::CanvasRenderMode::WorldSpace).SetWorldUnitsPerCanvasUnit(0.02f);
        auto& back = scene->world.CreateObject("Back", &o.transform());
        // Anchors at opposite corners together with a zero size delta make the child fill its
        // parent.
        back.AddComponent<engine::RectTransform>().SetAnchors({0, 0}, {1, 1});
        back.GetComponent<engine::RectTransform>()->SetSizeDelta({0, 0});
        back.AddComponent<engine::Image>(color);
        auto& text = scene->world.CreateObject("Text", &o.transform());
        text.AddComponent<engine::RectTransform>().SetAnchors({0, 0}, {1, 1});
        text.GetComponent<engine::RectTransform>()->SetSizeDelta({0, 0});
        auto& t = text.AddComponent<engine::Text>("88", 80.0f);
        t.SetColor(engine::Color::White());
        t.SetBold(true);
        return o;
    }

    engine::window::VirtualDisplay display;
    engine::window::WindowBackend window;
    hud_test::FakeDialogs dialogs;  // outlives the HUD's components, which withdraw from it
    std::unique_ptr<hud_test::HudScene> scene;
    std::unique_ptr<engine::window::UiRenderer> ui;
    engine::Camera* camera = nullptr;
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;
};

TEST_F(HudWindowTest, TheAuthoredHudDrawsItsBarsCountersAndIcons) {
    engine::Log::SetQuiet(true);
    engine::ComponentRegistry registry;
    RegisterBootComponents(registry);
    auto& installer = scene->canvas->AddComponent<HudInstaller>();
    installer.BuildHud(scene->world, registry, test_support::PlayerGame::ContentDir());
    ASSERT_TRUE(installer.Problems().empty()) << installer.Problems().front();
    engine::Container container;
    container.BindInstance<PlayerInstanceController>(scene->Player());
    container.BindInstance<IPlayerResourceService>(scene->resources);
    container.BindInstance<IExperienceService>(scene->experience);
    container.BindInstance<TruckUpgradesData>(scene->upgrades);
    container.BindInstance<IDialogController>(dialogs);
    HudInstaller::BindInjectors(container);
    container.InjectGameObject(*scene->canvas);
    scene->resources.AppendResource(GameResourcesType::MONEY, 1200, ResourceSupplierType::DEBUG, false);
    Frames(8);
    engine::Log::SetQuiet(false);
    ASSERT_FALSE(pixels.empty());
    auto* money = scene->world.FindObjectOfType<UIResourceCounterView>();
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->Shown(), "1.2K");
    // 540 x 960 is 0.75 of the 720 x 1280 layout. Top right: the money pill with its gold coin.
    EXPECT_GT(Count({360, 880}, {540, 960}, {0xF5, 0xC4, 0x31}, 50), 150) << "no coin icon";
    // Top left: the level badge (blue disc) and the health bar (red fill).
    EXPECT_GT(Count({10, 880}, {70, 945}, {26, 115, 230}, 50), 300) << "no level badge";
    EXPECT_GT(Count({60, 840}, {180, 880}, {232, 56, 79}, 50), 200) << "no health fill";
    // Bottom centre: the yellow UPGRADE button.
    EXPECT_GT(Count({180, 50}, {300, 110}, {250, 184, 46}, 40), 1500) << "no upgrade button";
    // White text inside the health bar ("100 / 100").
    EXPECT_GT(Count({70, 845}, {180, 875}, {255, 255, 255}, 30), 20) << "no bar text";
}

TEST_F(HudWindowTest, AWorldSpaceLabelDrawsInTheSceneAndAWallInFrontHidesIt) {
    Label({8, 1.5f, 10}, engine::Color::Hex(0x10E010));  // clear of the truck at the origin
    Frames(3);
    // Taken once and reused after the wall is added, which works because the camera does not move.
    const engine::Vec3 s = camera->WorldToScreenPoint({8, 1.5f, 10});
    // The box is 80 x 40 pixels around the label's centre. Part of it is white digits, so the
    // green count has to be well below 3200.
    EXPECT_GT(Count({s.x - 40, s.y - 20}, {s.x + 40, s.y + 20}, {0x10, 0xE0, 0x10}), 600) << "the label is not drawn";
    EXPECT_GT(Count({s.x - 40, s.y - 20}, {s.x + 40, s.y + 20}, {255, 255, 255}, 30), 60) << "its text is not drawn";

    // A wall between the camera and the label hides it (depth-tested with the scene).
    auto& wall = scene->world.CreateObject("Wall");
    // Along the camera's view direction the wall's centre is about 24 units away and the label
    // about 34. The line from camera to label crosses the wall near (5.6, 7.0, 1.0), well inside
    // its 20 x 20 face.
    wall.transform().SetPosition({8, 8, 2});
    wall.transform().SetEulerAngles({45, 0, 0});
    wall.transform().SetLocalScale({20, 20, 0.5f});
    // Blue is far from both the green and the white being counted, so the wall itself adds to
    // neither.
    wall.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box).GetMaterial().SetColor(engine::Color::Hex(0x2040C0));
    Frames(3);
    EXPECT_LT(Count({s.x - 40, s.y - 20}, {s.x + 40, s.y + 20}, {0x10, 0xE0, 0x10}), 20) << "drawn through the wall";
    EXPECT_LT(Count({s.x - 40, s.y - 20}, {s.x + 40, s.y + 20}, {255, 255, 255}, 30), 5) << "text drawn through the wall";
}

}  // namespace
