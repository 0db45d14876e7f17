#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
ParticleSettings Burst(int count, bool looping, float duration = 1.0f) {
    ParticleSettings s;
    s.looping = looping;
    s.duration = duration;
    s.rateOverTime = 0;
    s.bursts = {{0.0f, count}};
    s.startLifetime = {0.5f, 0.5f};
    return s;
}
}  // namespace

TEST(ParticleSystem, BurstsRatesAndPlayState) {
    World world;
    GameObject& o = world.CreateObject("fx");
    auto& ps = o.AddComponent<ParticleSystem>(Burst(12, false));
    EXPECT_TRUE(ps.IsPlaying());  // plays on awake by default
    world.RunFrames(1);
    EXPECT_EQ(ps.Particles().size(), 12u);
    world.RunFrames(40);  // lifetime 0.5 s, cycle 1 s, not looping
    EXPECT_TRUE(ps.Particles().empty());
    world.RunFrames(40);
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_FALSE(ps.IsAlive());

    ps.SetLooping(true);
    ps.Play();
    world.RunFrames(150);  // bursts at 0, 1, 2 s (+ the one in the first frame)
    EXPECT_TRUE(ps.IsPlaying());
    ps.Stop();  // particles in flight finish their life
    EXPECT_FALSE(ps.Particles().empty());
    world.RunFrames(31);
    EXPECT_TRUE(ps.Particles().empty());

    // A continuous rate emits rate × time, carrying fractions across frames.
    ParticleSettings rate;
    rate.rateOverTime = 30;
    rate.startLifetime = {10, 10};
    rate.duration = 5;
    GameObject& r = world.CreateObject("rate");
    auto& rps = r.AddComponent<ParticleSystem>(rate);
    world.RunFrames(60);
    EXPECT_NEAR(static_cast<int>(rps.Particles().size()), 30, 1);
    rps.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(rps.Particles().empty());

    // Time scale 0 freezes game-time effects; unscaled ones (UI coins) go on.
    world.SetTimeScale(0);
    ps.Restart();
    world.RunFrames(10);
    EXPECT_TRUE(ps.Particles().empty());
    ps.Settings().useUnscaledTime = true;
    world.RunFrames(1);
    EXPECT_EQ(ps.Particles().size(), 12u);
}

TEST(ParticleSystem, SubEmittersAndChildren) {
    World world;
    GameObject& root = world.CreateObject("fx");
    auto& main = root.AddComponent<ParticleSystem>(Burst(3, false));
    GameObject& child = world.CreateObject("sparks", &root.transform());
    ParticleSettings sparkSettings = Burst(0, false);
    sparkSettings.startSpeed = {0, 0};
    sparkSettings.shape = ParticleShape::Point;
    auto& sparks = child.AddComponent<ParticleSystem>(sparkSettings);
    GameObject& deathChild = world.CreateObject("puffs", &root.transform());
    auto& puffs = deathChild.AddComponent<ParticleSystem>(Burst(0, false));
    main.AddSubEmitter(puffs, SubEmitterType::Death, 2);
    main.AddSubEmitter(sparks, SubEmitterType::Manual, 4);
    EXPECT_FALSE(sparks.IsPlaying());  // driven by the parent from now on
    EXPECT_EQ(main.SubEmitterCount(), 2);

    world.RunFrames(1);
    ASSERT_EQ(main.Particles().size(), 3u);
    main.TriggerSubEmitter(main.SubEmitterCount() - 1);
    ASSERT_EQ(sparks.Particles().size(), 12u);  // 4 at each of the 3 live particles
    EXPECT_EQ(sparks.WorldPosition(sparks.Particles()[0]), main.WorldPosition(main.Particles()[0]));
    EXPECT_THROW(main.TriggerSubEmitter(2), std::out_of_range);

    world.RunFrames(40);  // the 3 main particles die: 2 puffs each
    EXPECT_TRUE(main.Particles().empty());
    EXPECT_EQ(puffs.Particles().size(), 6u);

    // Play with children reaches plain child systems but not sub-emitters.
    GameObject& plainChild = world.CreateObject("smoke", &root.transform());
    ParticleSettings quiet = Burst(1, false);
    quiet.playOnAwake = false;
    auto& smoke = plainChild.AddComponent<ParticleSystem>(quiet);
    main.Play();
    EXPECT_TRUE(smoke.IsPlaying());
    EXPECT_FALSE(sparks.IsPlaying());
}

TEST(TrailRenderer, RecordsWhileEmittingAndFades) {
    World world;
    GameObject& o = world.CreateObject("wheel");
    auto& trail = o.AddComponent<TrailRenderer>();
    trail.SetTime(0.5f);
    trail.SetMinVertexDistance(0.1f);
    for (int i = 0; i < 10; ++i) {
        o.transform().SetPosition({0, 0, 0.2f * static_cast<float>(i)});
        world.RunFrames(1);
    }
    EXPECT_EQ(trail.Points().size(), 10u);
    world.RunFrames(1);  // standing still adds nothing
    EXPECT_EQ(trail.Points().size(), 10u);
    trail.SetEmitting(false);
    o.transform().SetPosition({0, 0, 10});
    world.RunFrames(40);
    EXPECT_TRUE(trail.Points().empty());
}
