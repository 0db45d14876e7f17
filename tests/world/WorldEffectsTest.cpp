/*
 * Steps small worlds through time to check two kinds of scenery: ground that glows in the rhythm
 * of a volcano, and trees that sway in view and shed leaves when hit. The volcano case moves one
 * clock forward through a table of moments and reads the glow and the ground's material. The tree
 * cases share a rig that adds the presentation system before it configures the tree setup, since
 * without that system no controller appears. Each tree case runs at least one frame before it
 * looks for the controller on the trunk.
 */
#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Presentation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "world/TreeAnimationController.h"
#include "world/TreeAnimationSetup.h"
#include "world/VolcanoEruptionController.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

// The expected curve rises over 5 s from second 10, falls over the next 5 and repeats after 20. At
// 12.5 s the glow is (12.5 - 10) / 5 = 0.5, and at 32.5 s it is the same again.
TEST(VolcanoEruptionTest, FullyRedAtFifteenSecondsCalmAtTwentyNextEruptionFromThirty) {
    engine::World world;
    auto& ground = world.CreateObject("Ground");
    auto& renderer = ground.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box);
    const engine::Color base(0.2f, 0.2f, 0.2f, 1);
    renderer.GetMaterial().SetColor(base);
    auto& volcano = world.CreateObject("Volcano").AddComponent<VolcanoEruptionController>();
    volcano.AddGroundRenderer(renderer);
    volcano.SetGlow(0.5f, 0.3f);
    // Time can only go forward, so the moments in the table must be in rising order. The small
    // margin keeps a clock that sums to just under the target from taking one more step of 0.05 s,
    // which would shift the glow by 0.01.
    auto runTo = [&](double seconds) {
        while (world.GetTime().time < seconds - 1e-6) world.RunFrames(1, 0.05);
    };
    struct Case {
        double at;
        float factor;
    } cases[] = {{9.9, 0}, {12.5, 0.5f}, {15.0, 1}, {17.5, 0.5f}, {20.05, 0}, {29.9, 0}, {32.5, 0.5f}, {35.0, 1}};
    for (const Case& c : cases) {
        runTo(c.at);
        EXPECT_NEAR(volcano.GlowFactor(), c.factor, 0.05f) << "at " << c.at;
    }
    // At full glow the ground is halfway to the eruption colour and lit; calm it is its own colour.
    EXPECT_NEAR(renderer.GetMaterial().GetColor().r, (base.r + VolcanoEruptionController::EruptionColor.r) / 2, 0.01f);
    EXPECT_GT(renderer.GetMaterial().Emission().r, 0.2f);
    runTo(40.1);
    // Exact equality asks for the stored colour to be put back; a colour blended there and back
    // could be off by a rounding error.
    EXPECT_EQ(renderer.GetMaterial().GetColor(), base);
}

// A decor object with a tree (trunk with a collider, crown) and a bush, animated by the setup,
// seen by a camera that can look away.
struct TreeRig {
    engine::World world;
    // Members are initialized in the order they are declared: the world comes first because it
    // creates the rest, and each parent comes before its children.
    engine::GameObject& decor = world.CreateObject("Decor");
    engine::GameObject& tree = world.CreateObject("Tree1", &decor.transform());
    engine::GameObject& trunk = world.CreateObject("Trunk", &tree.transform());
    engine::GameObject& crown = world.CreateObject("Crown", &tree.transform());
    engine::GameObject& bush = world.CreateObject("Bush1", &decor.transform());
    engine::GameObject& cameraObject = world.CreateObject("Camera");
    const engine::Color leafGreen{0.1f, 0.4f, 0.1f, 1};

    explicit TreeRig(bool presented = true) {
        if (presented) world.OwnSystem(std::make_unique<engine::Presentation>());
        tree.transform().SetPosition({0, 0, 20});
        trunk.transform().SetLocalPosition({0, 2, 0});
        trunk.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Cylinder);
        trunk.AddComponent<engine::BoxCollider>();
        crown.transform().SetLocalPosition({0, 6, 0});
        crown.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Sphere).GetMaterial().SetColor(leafGreen);
        bush.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Sphere);
        cameraObject.AddComponent<engine::Camera>();
        cameraObject.transform().SetPosition({0, 5, 0});
        TreeAnimationSetup::Settings s;
        // Only the root is handed over, so the setup has to find the tree below it by itself and
        // leave the bush alone.
        s.Decor = {&decor};
        world.CreateObject("Trees").AddComponent<TreeAnimationSetup>().Configure(s);
    }
    // The tree stands at z 20 and the camera at z 0, so a yaw of 0 faces the tree and 180 turns
    // its back on it.
    void Look(bool atTree) { cameraObject.transform().SetRotation(engine::QuatFromEuler({0, atTree ? 0.0f : 180.0f, 0})); }
    void Frames(int n) { world.RunFrames(n, 1.0 / 60.0); }
};

TEST(TreeAnimation, AHeadlessWorldGetsNoTreeAnimation) {
    TreeRig rig(false);
    rig.Frames(2);
    EXPECT_EQ(rig.trunk.GetComponent<TreeAnimationController>(), nullptr);
}

TEST(TreeAnimation, SwaysOnlyOnScreenAndSnapsBackWhenItLeavesIt) {
    TreeRig rig;
    rig.Look(false);
    rig.Frames(30);
    TreeAnimationController* tree = rig.trunk.GetComponent<TreeAnimationController>();
    ASSERT_NE(tree, nullptr);  // on the trunk, where collisions arrive
    EXPECT_EQ(rig.bush.GetComponent<TreeAnimationController>(), nullptr);
    EXPECT_FALSE(tree->IsSwaying());
    EXPECT_EQ(rig.crown.transform().LocalPosition(), engine::Vec3(0, 6, 0));  // off screen nothing moves
    EXPECT_GE(tree->Duration(), 0.75f);
    EXPECT_LE(tree->Duration(), 1.25f);

    rig.Look(true);
    float farthest = 0;
    // The 90 frames last 1.5 s, more than the longest duration allowed above, and reading the
    // crown after every frame keeps the widest lean from slipping by.
    for (int i = 0; i < 90; ++i) {
        rig.Frames(1);
        farthest = std::max(farthest, std::abs(rig.crown.transform().LocalPosition().x));
    }
    EXPECT_TRUE(tree->IsVisible());
    // Leaning up to 2 degrees about the foot: the crown 6 m up moves sideways by up to 6 sin 2°.
    EXPECT_GT(farthest, 0.1f);
    // 6 sin 2° is about 0.21, so together with the line above the widest shift must lie between
    // 0.1 and 0.21.
    EXPECT_LE(farthest, 6 * std::sin(2 * 3.14159265f / 180) + 1e-3f);
    EXPECT_EQ(rig.trunk.transform().LocalPosition(), engine::Vec3(0, 2, 0));  // the collider stays put

    rig.Look(false);
    // Three frames are just 0.05 s, too short for a gentle return, so the crown has to jump back
    // to its exact resting pose.
    rig.Frames(3);
    EXPECT_FALSE(tree->IsSwaying());
    EXPECT_EQ(rig.crown.transform().LocalPosition(), engine::Vec3(0, 6, 0));
    EXPECT_EQ(rig.crown.transform().LocalRotation(), engine::Quat(1, 0, 0, 0));
}

TEST(TreeAnimation, AHitOnTheTrunkShedsLeavesInTheCrownsColour) {
    TreeRig rig;
    rig.Frames(1);
    TreeAnimationController& tree = *rig.trunk.GetComponent<TreeAnimationController>();
    TreeAnimationController* trunk = &tree;
    // The handler is called directly with an empty collision, which keeps physics out of the test;
    // it must therefore cope with a collision that carries no details.
    trunk->OnCollisionEnter(engine::Collision{});
    ASSERT_NE(tree.LeavesEffect(), nullptr);
    EXPECT_TRUE(tree.LeavesEffect()->IsPlaying());
    EXPECT_EQ(tree.LeavesEffect()->Settings().startColor, rig.leafGreen);
    trunk->OnCollisionEnter(engine::Collision{});  // the same bump again at once: one shower
    EXPECT_EQ(tree.LeavesShed(), 1);
    // The 40 frames last about 0.67 s, so the pause between two showers has to be shorter than
    // that.
    rig.Frames(40);
    trunk->OnCollisionEnter(engine::Collision{});
    EXPECT_EQ(tree.LeavesShed(), 2);
}

}  // namespace
