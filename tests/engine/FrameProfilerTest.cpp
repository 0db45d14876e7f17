// The frame profiler: each loop hook's time goes to its group, nested scopes count once.
#include "engine/base/FrameProfiler.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace engine;

TEST(FrameProfiler, ChargesEachHookToItsGroup) {
    World world;
    FrameProfiler profiler;
    world.SetProfiler(&profiler);
    auto spin = [](std::chrono::microseconds d) {
        const auto until = std::chrono::steady_clock::now() + d;
        while (std::chrono::steady_clock::now() < until) {
        }
    };
    world.AddHook(LoopPhase::FixedPhysics, [&] { spin(std::chrono::microseconds(2000)); });
    world.AddHook(LoopPhase::Update, [&] { spin(std::chrono::microseconds(3000)); });
    world.AddHook(
        LoopPhase::Render, [&] { spin(std::chrono::microseconds(1000)); }, ProfileGroup::Visibility);
    const auto start = std::chrono::steady_clock::now();
    world.Frame(0.02);  // one fixed step
    const auto wall = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
    world.SetProfiler(nullptr);
    world.Frame(0.02);  // not counted
    const auto& t = profiler.Totals();
    auto ns = [&](ProfileGroup g) { return t[static_cast<std::size_t>(g)]; };
    EXPECT_GE(ns(ProfileGroup::Physics), 2'000'000);
    EXPECT_GE(ns(ProfileGroup::GameLogic), 3'000'000);
    EXPECT_GE(ns(ProfileGroup::Visibility), 1'000'000);
    // Nested scopes (a hook inside the frame's own) charge their time once.
    EXPECT_LE(profiler.Total(), wall);
}
