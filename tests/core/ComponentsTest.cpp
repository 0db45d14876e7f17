// The reusable scene components and the render readers, built from documents as the game does.
#include "boot/BootComponents.h"
#include "core/components/AtlasImageSetter.h"
#include "core/components/CanvasResizer.h"
#include "core/components/ComponentsInstaller.h"
#include "core/components/CustomToggleExtension.h"
#include "core/components/MoveYoYoAnimator.h"
#include "core/components/OffsetMaterialAnimator.h"
#include "core/components/Rotator.h"
#include "core/components/SaveArea.h"
#include "core/components/ScaleAppearing.h"
#include "core/components/SceneLight.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/SceneDocument.h"
#include "engine/base/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/Container.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "support/ExpectedErrors.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using engine::Vec2;
using engine::Vec3;

// Builds small documents into a fresh world per test, through the registry the game fills at boot.
// Reader complaints gather in _problems, so a test for good input must find it empty and a test
// for bad input reads its entries.
class ComponentsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Quiet is a static switch shared by the whole process, so TearDown has to turn it back
        // off for the tests that follow.
        engine::Log::SetQuiet(true);
        game::RegisterBootComponents(_registry);
    }
    void TearDown() override { engine::Log::SetQuiet(false); }
    // The name "test.json" stands in for the file path and turns up in problem texts. The
    // container is needed only by components that have services injected; the other tests leave it
    // null.
    engine::GameObject* Build(const char* json, engine::Container* container = nullptr) {
        return engine::SceneDocument::BuildPrefab(_world, _registry, nlohmann::json::parse(json), "test.json", nullptr, container,
                                                  _problems);
    }

    engine::World _world;
    engine::ComponentRegistry _registry;
    // Builds append here and do not clear it, so a second Build in one test needs a clear first.
    std::vector<std::string> _problems;
};

// Both rules are plain functions of the screen size, so no canvas or world is needed.
TEST(CanvasFittingTest, ResizerAndSafeAreaRules) {
    struct Resize {
        Vec2 screen, reference;
    };
    // Width stays 720 and height follows the screen's shape, but not below 1280. 1080x2400 gives
    // 720 * 2400 / 1080 = 1600, while 1536x2048 would give 960 and is held at 1280, as is the
    // landscape screen.
    for (const Resize& c : {Resize{{1080, 2400}, {720, 1600}}, Resize{{1536, 2048}, {720, 1280}},
                            Resize{{1080, 1920}, {720, 1280}}, Resize{{2400, 1080}, {720, 1280}}}) {
        Vec2 r = game::CanvasResizer::ReferenceResolutionFor(c.screen);
        EXPECT_FLOAT_EQ(r.x, c.reference.x);
        EXPECT_NEAR(r.y, c.reference.y, 0.01f) << c.screen.x << "x" << c.screen.y;
    }
    // The sevens are markers: if Fit declines, they must still be there afterwards.
    Vec2 mn{7, 7}, mx{7, 7};
    EXPECT_FALSE(game::SaveArea::Fit({0, 0, 1080, 2400}, {1080, 2400}, 35, mn, mx)) << "no insets: as authored";
    EXPECT_EQ(mn, Vec2(7, 7));
    // The safe rectangle is x, y, width, height, so its top edge lies at 100 + 2200 = 2300. The
    // bottom anchor takes a fifth of the inset, 100 / 12000, about 0.008, and the top divides by
    // the height less 35, giving about 0.973 instead of 0.958.
    ASSERT_TRUE(game::SaveArea::Fit({0, 100, 1080, 2200}, {1080, 2400}, 35, mn, mx));
    EXPECT_FLOAT_EQ(mn.x, 0.0f);
    EXPECT_FLOAT_EQ(mn.y, 100.0f / (5 * 2400.0f));
    EXPECT_FLOAT_EQ(mx.x, 1.0f);
    EXPECT_FLOAT_EQ(mx.y, 2300.0f / (2400.0f - 35.0f));
}

// World frames are a sixtieth of a second here, so frame counts convert directly: 60 frames are
// the second in which Spin turns its 90 degrees and Pop goes through its 0.5 delay and 0.5 growth.
TEST_F(ComponentsFixture, MotionComponentsFollowTheirAuthoredFields) {
    engine::GameObject* root = Build(R"({"root": {"name": "R", "children": [
        {"name": "Spin", "components": [{"type": "Rotator", "fields": {"axis": [0, 1, 0], "speed": 90}}]},
        {"name": "Pop", "components": [{"type": "ScaleAppearing", "fields": {"delay": 0.5, "duration": 0.5}}]},
        {"name": "Bob", "position": [0, 2, 0], "components": [{"type": "MeshRenderer"},
            {"type": "MoveYoYoAnimator", "fields": {"direction": [0, 1, 0], "amplitude": 1, "frequency": 0.5,
                                                   "restartAnimatingWithStartPosition": true}}]}]}})");
    ASSERT_NE(root, nullptr);
    for (const auto& p : _problems) ADD_FAILURE() << p;
    auto* spin = _world.FindByName("Spin");
    auto* pop = _world.FindByName("Pop");
    auto* bob = _world.FindByName("Bob");
    // One frame lets the components start. Pop must already be at scale zero during its delay, or
    // it would flash at full size first.
    _world.RunFrames(1);
    EXPECT_FLOAT_EQ(pop->transform().LocalScale().x, 0.0f) << "appears from nothing";
    _world.RunFrames(59);
    // Forward is +Z, and a quarter turn about +Y carries it to +X. The tolerance leaves room for a
    // frame more or less of turning.
    EXPECT_NEAR(spin->transform().Forward().x, 1.0f, 0.03f) << "90 degrees in a second";
    EXPECT_NEAR(pop->transform().LocalScale().x, 1.0f, 1e-3f);

    // Seen: the bob starts from where it was made; unseen: it stops.
    bob->transform().SetPosition({0, 5, 0});
    // Nothing is drawn in this test, so the visibility callbacks are called by hand. The restart
    // flag makes the bob drop the 5 set just above and return to its authored height of 2.
    bob->GetComponent<game::MoveYoYoAnimator>()->OnBecameVisible();
    EXPECT_FLOAT_EQ(bob->transform().Position().y, 2.0f);
    _world.RunFrames(15);
    // A quarter of a second at amplitude 1 and frequency 0.5 has lifted it by half a unit.
    EXPECT_NEAR(bob->transform().Position().y, 2.5f, 0.05f);
    // Going unseen freezes the bob where it is; it does not go back to its start.
    bob->GetComponent<game::MoveYoYoAnimator>()->OnBecameInvisible();
    float y = bob->transform().Position().y;
    _world.RunFrames(10);
    EXPECT_FLOAT_EQ(bob->transform().Position().y, y);
}

// The first document is all valid and covers one reader per child; the second holds one mistake
// per component. Frames are run in between to check that scrolling leaves the shared material
// alone.
TEST_F(ComponentsFixture, RenderReadersShareNamedMaterialsAndReportBadFields) {
    engine::GameObject* root = Build(R"({"root": {"name": "R", "children": [
        {"name": "A", "components": [{"type": "MeshRenderer", "fields": {"primitive": "Sphere", "material": "Rock", "color": [0.5, 0.4, 0.3]}}]},
        {"name": "B", "components": [{"type": "MeshRenderer", "fields": {"material": "Rock"}},
                                     {"type": "OffsetMaterialAnimator", "fields": {"speed": 2, "direction": [1, 0]}}]},
        {"name": "C", "components": [{"type": "MeshRenderer", "fields": {"color": [1, 0, 0, 0.5], "blend": "Transparent"}}]},
        {"name": "Dust", "components": [{"type": "ParticleSystem", "fields": {"startSize": [0.2, 0.4], "bursts": [{"time": 0, "count": 5}], "shape": "Sphere", "looping": false}}]},
        {"name": "Light", "rotation": [90, 0, 0], "components": [{"type": "SceneLight", "fields": {"intensity": 0.5, "fog": false}}]},
        {"name": "Truck", "components": [{"type": "ComposedModel", "fields": {
            "materials": [{"name": "Paint", "color": [0.9, 0.2, 0.1]}],
            "parts": [{"name": "Body", "primitive": "RoundedBox", "scale": [2, 1, 4], "material": "Paint"},
                      {"name": "Cab", "primitive": "Box", "position": [0, 1, 1], "parent": 0, "material": "Paint"}]}}]}]}})");
    ASSERT_NE(root, nullptr);
    for (const auto& p : _problems) ADD_FAILURE() << p;
    auto* a = _world.FindByName("A")->GetComponent<engine::MeshRenderer>();
    auto* b = _world.FindByName("B")->GetComponent<engine::MeshRenderer>();
    auto* c = _world.FindByName("C")->GetComponent<engine::MeshRenderer>();
    // A gives "Rock" its colour and B only names it, so the same material object must come back
    // for both, which also brings A's 0.5 red to B.
    EXPECT_EQ(a->SharedMaterial(), b->SharedMaterial());
    EXPECT_FLOAT_EQ(b->EffectiveMaterial().GetColor().r, 0.5f);
    // C names no material, so its colour and blend go into a material of its own.
    EXPECT_TRUE(c->HasOwnMaterial());
    EXPECT_TRUE(c->EffectiveMaterial().IsTransparent());
    // The light component writes into the lighting held by this world's RenderScene, which is
    // where the renderer side reads it.
    const engine::Lighting& light = engine::RenderScene::Of(_world).GetLighting();
    EXPECT_FLOAT_EQ(light.intensity, 0.5f);
    EXPECT_FALSE(light.fog);
    EXPECT_NEAR(light.direction.y, -1.0f, 1e-4f) << "pitched 90 degrees: shines straight down";
    const auto& dust = _world.FindByName("Dust")->GetComponent<engine::ParticleSystem>()->Settings();
    // A pair such as [0.2, 0.4] is read as a range, the second number being its maximum.
    EXPECT_FLOAT_EQ(dust.startSize.max, 0.4f);
    ASSERT_EQ(dust.bursts.size(), 1u);
    EXPECT_EQ(dust.shape, engine::ParticleShape::Sphere);
    auto* cab = _world.FindByName("Cab");
    ASSERT_NE(cab, nullptr);
    // "parent": 0 is an index into the parts list, so Cab hangs under Body and not directly under
    // Truck.
    EXPECT_EQ(cab->transform().Parent()->gameObject().Name(), "Body");

    // Texture scrolling runs only while seen, on the renderer's own copy.
    auto* scroll = _world.FindByName("B")->GetComponent<game::OffsetMaterialAnimator>();
    // Thirty unseen frames must not even create the material copy, so renderers that stay off
    // screen keep sharing.
    _world.RunFrames(30);
    EXPECT_FALSE(b->HasOwnMaterial());
    scroll->OnBecameVisible();
    _world.RunFrames(30);
    // Speed 2 along x for 30 frames, half a second, gives an offset of 1.
    EXPECT_NEAR(b->EffectiveMaterial().TextureOffset().x, 1.0f, 0.05f);
    EXPECT_FLOAT_EQ(a->EffectiveMaterial().TextureOffset().x, 0.0f) << "the shared material is untouched";

    // Start from an empty list so that the count below belongs to the bad document alone.
    _problems.clear();
    // Each component has one fault, and a fault in one must not stop the next from being read:
    // three problems are expected, in component order.
    Build(R"({"root": {"name": "Bad", "components": [{"type": "MeshRenderer", "fields": {"primitive": "Teapot"}},
        {"type": "ComposedModel", "fields": {"parts": [{"name": "P", "material": "Nope"}]}},
        {"type": "ParticleSystem", "fields": {"shape": "Star"}}]}})");
    ASSERT_EQ(_problems.size(), 3u);
    EXPECT_NE(_problems[0].find("test.json"), std::string::npos);
    EXPECT_NE(_problems[0].find("primitive"), std::string::npos);
    EXPECT_NE(_problems[1].find("unknown material \"Nope\""), std::string::npos);
    EXPECT_NE(_problems[2].find("shape"), std::string::npos);
}

// The first frame must show the authored state without a slide; only a later change of the toggle
// is animated.
TEST_F(ComponentsFixture, SwitchToggleShowsItsValueAtOnceThenSlides) {
    engine::GameObject* root = Build(R"({"root": {"name": "Switch", "components": [
            {"type": "RectTransform"}, {"type": "Toggle", "fields": {"isOn": true}},
            {"type": "CustomToggleExtension", "fields": {"fillingImage": {"ref": "Switch/Fill"}, "handle": {"ref": "Switch/Handle"},
                                                         "switchDuration": 0.5, "additionalXAxisOffset": 4}}],
        "children": [
            {"name": "Fill", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [120, 40]}}, {"type": "Image"}]},
            {"name": "Handle", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [40, 40]}}]}]}})");
    ASSERT_NE(root, nullptr);
    for (const auto& p : _problems) ADD_FAILURE() << p;
    auto* handle = _world.FindByName("Handle")->GetComponent<engine::RectTransform>();
    auto* fill = _world.FindByName("Fill")->GetComponent<engine::Image>();
    _world.RunFrames(1);
    // The handle's centre stops half its width from the end of the fill, and the extra offset
    // pushes it 4 further out: 120 - 20 + 4 = 104 when on, 20 - 4 = 16 when off.
    EXPECT_FLOAT_EQ(handle->AnchoredPosition().x, 120 - 20 + 4);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1.0f);
    root->GetComponent<engine::Toggle>()->SetIsOn(false);
    // Fifteen frames are half of the 0.5 second switch, so the fill must still be on its way; 30
    // more take it well past the end.
    _world.RunFrames(15);
    EXPECT_GT(fill->FillAmount(), 0.1f) << "slides over the switch duration";
    _world.RunFrames(30);
    EXPECT_FLOAT_EQ(handle->AnchoredPosition().x, 20 - 4);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.0f);
}

// Two icons differ only in their atlas reference. One load succeeds and the other fails, and both
// outcomes are checked on the image and on the store's count of held assets.
TEST_F(ComponentsFixture, AtlasImageSetterKeepsTheSpriteAndReportsAFailedLoad) {
    // The unknown atlas below logs an error on purpose.
    jh::test::ExpectLoggedErrors();
    engine::AssetStore store(fs::path(JH_SOURCE_DIR) / "assets");
    ASSERT_TRUE(store.LoadCatalog());
    store.Attach(_world);
    engine::Container container;
    // The setter gets its store by injection, so the binding and the injectors must be in place
    // before the first Build.
    container.BindInstance<engine::AssetStore>(store);
    game::ComponentsInstaller::BindInjectors(container);
    // The reference is pasted into the JSON unescaped, so it must not contain quotes or
    // backslashes.
    auto make = [&](const char* reference) {
        std::string doc = std::string(R"({"root": {"name": "Icon", "components": [{"type": "RectTransform"},
            {"type": "Image", "fields": {"sprite": "coin"}}, {"type": "AtlasImageSetter", "fields": {"atlasReference": ")") +
                          reference + R"("}}]}})";
        return Build(doc.c_str(), &container)->GetComponent<game::AtlasImageSetter>();
    };
    auto* good = make("a7d2e9b4-1c3f-4a8e-b6d0-5f9e2c1a7b34");
    // The error count is cumulative, so it is taken after the good icon is built and just before
    // the bad one.
    int errors = engine::Log::ErrorCount();
    auto* bad = make("no-such-atlas");
    // Loads finish during later frames, not inside Build.
    _world.RunFrames(3);
    EXPECT_TRUE(good->IsLoaded());
    EXPECT_FALSE(bad->IsLoaded());
    EXPECT_EQ(engine::Log::LastError(), "Atlas was not loaded");
    EXPECT_GT(engine::Log::ErrorCount(), errors);
    // A failed load must leave the authored "coin" sprite showing rather than blank the icon.
    EXPECT_EQ(bad->gameObject().GetComponent<engine::Image>()->SpriteName(), "coin");
    // Destroying the image has to give back its hold on the atlas. Zero also shows that the failed
    // load left nothing held.
    _world.DestroyImmediate(good->gameObject());
    EXPECT_EQ(store.LoadedAssetCount(), 0u) << "the atlas is released with its image";
}

}  // namespace
