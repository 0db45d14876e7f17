/*
 * Checks which renderers count as visible to the camera, when objects are told about a change, and
 * how renderers share or copy materials. The tests place objects, run frames and read the result:
 * a visibility pass in the frame compares the view with the last known state and calls the
 * listening components. Moving, enabling or disabling something therefore shows up in the log only
 * after another frame. The fixture gives its tests one world, one camera and one log.
 */
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Writes each callback to a shared log under the object's name, so a test can compare both the
// order and the number of calls.
struct VisibilitySpy : Component {
    std::vector<std::string>* log;
    explicit VisibilitySpy(std::vector<std::string>* l) : log(l) {}
    void OnBecameVisible() override { log->push_back(gameObject().Name() + ".visible"); }
    void OnBecameInvisible() override { log->push_back(gameObject().Name() + ".invisible"); }
    // Opts in to the callbacks; the pass leaves an object alone when none of its components
    // listens.
    bool ReceivesVisibility() const override { return true; }
};

class RenderVisibilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        GameObject& cam = world.CreateObject("Camera");
        cam.SetTag("MainCamera");
        camera = &cam.AddComponent<Camera>();  // at the origin looking along +Z
    }
    void TearDown() override { Log::SetQuiet(false); }

    GameObject& Box(const std::string& name, Vec3 at) {
        GameObject& o = world.CreateObject(name);
        o.transform().SetPosition(at);
        o.AddComponent<MeshRenderer>(PrimitiveType::Box);
        o.AddComponent<VisibilitySpy>(&log);
        return o;
    }

    World world;
    Camera* camera = nullptr;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(RenderVisibilityTest, CallbacksFollowTheFrustum) {
    GameObject& box = Box("box", {0, 0, 10});
    world.RunFrames(1);
    EXPECT_EQ(log, std::vector<std::string>{"box.visible"});
    world.RunFrames(3);  // no repeats while it stays in view
    EXPECT_EQ(log.size(), 1u);

    struct Move {
        Vec3 to;
        bool visible;
    };
    // Behind, beyond the far plane, far off to the side, partly in view at the edge, back in the middle.
    const Move moves[] = {{{0, 0, -10}, false},
                          {{0, 0, 1200}, false},
                          {{40, 0, 10}, false},
                          {{0.4f + std::tan(30 * kDeg2Rad) * 10 * 540.0f / 960.0f, 0, 10}, true},
                          {{0, 0, 5}, true}};
    // The box is in view from the frames above. A callback is expected only when the state flips,
    // so of the three moves out of view just the first logs anything. In the edge case half the
    // view is tan(30°) * 10 * 540 / 960 = 3.25 wide; the centre at 3.65 is outside, but the box
    // reaches 0.5 back to 3.15.
    bool was = true;
    for (const auto& m : moves) {
        log.clear();
        box.transform().SetPosition(m.to);
        world.RunFrames(1);
        auto renderer = box.GetComponent<MeshRenderer>();
        EXPECT_EQ(renderer->IsVisible(), m.visible) << m.to.x << "," << m.to.z;
        std::vector<std::string> expected;
        if (m.visible != was) expected.push_back(m.visible ? "box.visible" : "box.invisible");
        EXPECT_EQ(log, expected) << m.to.x << "," << m.to.z;
        was = m.visible;
    }
}

TEST_F(RenderVisibilityTest, ViewportAspectWidensTheView) {
    // 8 units to the side at 10 ahead: outside a portrait view, inside a landscape one.
    GameObject& box = Box("box", {8, 0, 10});
    // The near side of the box is at 7.5. At depth 10 the portrait view reaches about 3.25 to the
    // side, the 1920 by 1080 one 5.77 * 16 / 9 = 10.3.
    world.RunFrames(1);
    EXPECT_FALSE(box.GetComponent<MeshRenderer>()->IsVisible());
    RenderScene::Of(world).SetViewportSize({1920, 1080});
    world.RunFrames(1);
    EXPECT_TRUE(box.GetComponent<MeshRenderer>()->IsVisible());
}

TEST_F(RenderVisibilityTest, DisablingAndDestroyingEndVisibilitySafely) {
    GameObject& a = Box("a", {0, 0, 10});
    GameObject& b = Box("b", {0, 0, 12});
    world.RunFrames(1);
    log.clear();

    a.GetComponent<MeshRenderer>()->SetEnabled(false);  // reported at the next pass, not inside SetEnabled
    EXPECT_TRUE(log.empty());
    world.RunFrames(1);
    EXPECT_EQ(log, std::vector<std::string>{"a.invisible"});
    a.GetComponent<MeshRenderer>()->SetEnabled(true);
    world.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a.invisible", "a.visible"}));

    log.clear();
    world.DestroyImmediate(b);  // a destroyed object hears nothing and nothing dangles
    world.RunFrames(2);
    EXPECT_TRUE(log.empty());
    // The destroyed object's renderer has left the scene's list, which now holds just the one of
    // "a".
    EXPECT_EQ(RenderScene::Of(world).Renderers().size(), 1u);

    log.clear();
    camera->SetEnabled(false);  // no camera sees anything
    world.RunFrames(1);
    EXPECT_EQ(log, std::vector<std::string>{"a.invisible"});
}

TEST_F(RenderVisibilityTest, HandlerMayDestroyItsOwnObject) {
    // Destroys the object whose callback is running. The count is raised first and lives in the
    // test, not in the component, and no member is touched after the destroy call, since the
    // component may be gone by then.
    struct SelfDestroy : Component {
        int* calls;
        explicit SelfDestroy(int* c) : calls(c) {}
        bool ReceivesVisibility() const override { return true; }
        void OnBecameVisible() override {
            ++*calls;
            GetWorld().DestroyImmediate(gameObject());
        }
    };
    int calls = 0;
    GameObject& o = world.CreateObject("boom");
    o.transform().SetPosition({0, 0, 10});
    o.AddComponent<SelfDestroy>(&calls);
    o.AddComponent<MeshRenderer>(PrimitiveType::Sphere);
    o.AddComponent<SelfDestroy>(&calls);  // the second one is never reached
    // The second frame shows that later passes do not come back to the destroyed object.
    world.RunFrames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(RenderScene::Of(world).Renderers().empty());
}

TEST_F(RenderVisibilityTest, ModelReportsOnceForAllItsParts) {
    Model tree;
    tree.name = "Tree";
    tree.AddMaterial("Bark", Color::Hex(0x7a5230)).AddMaterial("Leaves", Color::Hex(0x3c8c3c));
    // The trunk spans heights 0 to 2 and the crown 2 to 4, so the root can be moved to a place
    // where only one of them is in view.
    tree.Part({"Trunk", PrimitiveType::Cylinder, {0, 1, 0}, {0, 0, 0}, {0.4f, 2, 0.4f}, "Bark"})
        .Part({"Crown", PrimitiveType::Sphere, {0, 3, 0}, {0, 0, 0}, {2, 2, 2}, "Leaves"});
    GameObject& a = tree.Instantiate(world);
    GameObject& b = tree.Instantiate(world);
    // The listener sits on the root while the renderers belong to the parts: the object counts as
    // visible as long as at least one part is.
    a.AddComponent<VisibilitySpy>(&log);
    a.transform().SetPosition({0, -2, 10});
    b.transform().SetPosition({0, 0, -50});

    // Copies share the model's materials through the render scene.
    auto parts = a.GetComponentsInChildren<MeshRenderer>();
    // Stops the test here on a wrong count, because the lines below index into the list.
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0]->SharedMaterial(), b.GetComponentsInChildren<MeshRenderer>()[0]->SharedMaterial());
    // The scene files a model's material under the model's name, a slash and the material's name.
    EXPECT_EQ(parts[0]->SharedMaterial(), RenderScene::Of(world).FindMaterial("Tree/Bark"));

    world.RunFrames(1);
    EXPECT_EQ(log, std::vector<std::string>{"Tree.visible"});
    // Only the crown still in view (trunk below the bottom edge): still visible, no new callback.
    a.transform().SetPosition({0, -8.5f, 10});
    // At depth 10 the view ends 5.77 below the centre. The trunk now spans -8.5 to -6.5 and is
    // outside, while the crown spans -6.5 to -4.5 and crosses the edge.
    world.RunFrames(1);
    EXPECT_FALSE(parts[0]->IsVisible());
    EXPECT_TRUE(parts[1]->IsVisible());
    EXPECT_EQ(log.size(), 1u);
    a.transform().SetPosition({0, -30, 10});
    world.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Tree.visible", "Tree.invisible"}));

    Model broken;
    broken.name = "Broken";
    // Adding a part with an unknown material name is accepted; the name is looked up, and the
    // error thrown, at Instantiate.
    broken.Part({"Part", PrimitiveType::Box, {}, {}, {1, 1, 1}, "Missing"});
    EXPECT_THROW(broken.Instantiate(world), std::invalid_argument);
}

TEST(RenderMaterial, OwnCopyLeavesTheSharedMaterialAlone) {
    World world;
    Material& shared = RenderScene::Of(world).SharedMaterial("Ground");
    shared.SetColor(Color::Hex(0x808080));
    GameObject& a = world.CreateObject("a");
    GameObject& b = world.CreateObject("b");
    auto& ra = a.AddComponent<MeshRenderer>(PrimitiveType::Plane, &shared);
    auto& rb = b.AddComponent<MeshRenderer>(PrimitiveType::Plane, &shared);

    // Asking for the renderer's material gives it a copy of its own, so the changes made here
    // reach neither the shared material nor the other renderer.
    ra.GetMaterial().SetTextureOffset({0.25f, 0});
    ra.GetMaterial().SetFloat("_value", 0.5f);
    EXPECT_EQ(shared.TextureOffset(), Vec2(0, 0));
    EXPECT_EQ(rb.EffectiveMaterial().TextureOffset(), Vec2(0, 0));
    EXPECT_EQ(ra.EffectiveMaterial().GetFloat("_value"), 0.5f);
    EXPECT_EQ(ra.EffectiveMaterial().GetColor(), shared.GetColor());  // the copy starts from the shared one

    shared.SetFloat("Vector1_AE9DFBD", 2.0f);  // a shared property reaches every renderer without a copy
    EXPECT_EQ(rb.EffectiveMaterial().GetFloat("Vector1_AE9DFBD"), 2.0f);
    // The copy was made before this property was set on the shared material and does not follow
    // it, so the lookup falls back to the given default of -1.
    EXPECT_EQ(ra.EffectiveMaterial().GetFloat("Vector1_AE9DFBD", -1.0f), -1.0f);
    // Assigning a shared material drops the renderer's own copy along with its changes.
    ra.SetSharedMaterial(&shared);
    EXPECT_FALSE(ra.HasOwnMaterial());
}

TEST_F(RenderVisibilityTest, UnwatchedRenderersAnswerOnRequestAndALateListenerIsTold) {
    // No component of this object listens: the pass leaves it alone, yet it still answers.
    GameObject& plain = world.CreateObject("plain");
    plain.transform().SetPosition({0, 0, 10});
    auto& renderer = plain.AddComponent<MeshRenderer>(PrimitiveType::Box);
    GameObject& behind = world.CreateObject("behind");
    behind.transform().SetPosition({0, 0, -10});
    behind.AddComponent<MeshRenderer>(PrimitiveType::Box);
    world.RunFrames(1);
    // Without a listener the answer is worked out when asked for, and VisibleCount below includes
    // such renderers too.
    EXPECT_TRUE(renderer.IsVisible());
    EXPECT_FALSE(behind.GetComponent<MeshRenderer>()->IsVisible());
    EXPECT_EQ(RenderScene::Of(world).VisibleCount(), 1u);

    // A listener added later hears that its object is in view at the next pass, and its end.
    plain.AddComponent<VisibilitySpy>(&log);
    world.RunFrames(1);
    // The object was in view before the listener came, so this call reports the present state and
    // not a change.
    EXPECT_EQ(log, std::vector<std::string>{"plain.visible"});
    plain.transform().SetPosition({0, 0, -10});
    world.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"plain.visible", "plain.invisible"}));
    EXPECT_EQ(RenderScene::Of(world).VisibleCount(), 0u);
}
