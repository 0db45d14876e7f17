#include "engine/base/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "world/VolcanoEruptionController.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

TEST(VolcanoEruptionTest, FullyRedAtFifteenSecondsCalmAtTwentyNextEruptionFromThirty) {
    engine::World world;
    auto& ground = world.CreateObject("Ground");
    auto& renderer = ground.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box);
    const engine::Color base(0.2f, 0.2f, 0.2f, 1);
    renderer.GetMaterial().SetColor(base);
    auto& volcano = world.CreateObject("Volcano").AddComponent<VolcanoEruptionController>();
    volcano.AddGroundRenderer(renderer);
    volcano.SetGlow(0.5f, 0.3f);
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
    EXPECT_EQ(renderer.GetMaterial().GetColor(), base);
}

}  // namespace
