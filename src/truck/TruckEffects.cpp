/*
 * Builds two particle objects under the truck root and hands each particle system to the component
 * on the root that uses it. Neither system plays on awake, so both stay silent until started. The
 * speed lines loop for as long as they are kept running, while the sparks are a single short burst
 * per play.
 */
#include "truck/TruckEffects.h"

#include "engine/scene/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/World.h"
#include "truck/TruckFastEffectController.h"
#include "truck/TruckObjectsDetector.h"

namespace game {

void AddTruckEffects(engine::GameObject& truckRoot) {
    engine::World& world = truckRoot.GetWorld();

    // Speed lines stream past the truck from ahead, in the truck's own space.
    engine::GameObject& fast = world.CreateObject("FastEffect", &truckRoot.transform());
    fast.transform().SetLocalPosition({0, 1.6f, 4.0f});
    fast.transform().SetLocalRotation(engine::LookRotation({0, 1, 0}, {0, 0, -1}));  // emits toward the rear
    engine::ParticleSettings lines;
    lines.playOnAwake = false;
    lines.looping = true;
    lines.space = engine::SimulationSpace::Local;
    lines.shape = engine::ParticleShape::Box;
    lines.boxSize = {5.0f, 0.2f, 3.0f};
    lines.coneAngle = 0;
    // At 40 particles a second living 0.25 to 0.4 s, about 10 to 16 lines are alive at once. They
    // travel between 5.5 units (22 x 0.25) and 12 units (30 x 0.4) before they fade.
    lines.rateOverTime = 40;
    lines.startLifetime = {0.25f, 0.4f};
    lines.startSpeed = {22.0f, 30.0f};
    lines.startSize = {0.08f, 0.14f};
    lines.startColor = engine::Color(1, 1, 1, 0.8f);
    lines.endColor = engine::Color(1, 1, 1, 0);
    lines.blend = engine::BlendMode::Additive;
    auto& linesFx = fast.AddComponent<engine::ParticleSystem>(lines);
    truckRoot.AddComponent<TruckFastEffectController>(&linesFx);

    engine::GameObject& sparks = world.CreateObject("Sparks", &truckRoot.transform());
    sparks.transform().SetLocalPosition({0, 1.0f, 2.5f});
    engine::ParticleSettings s;
    s.playOnAwake = false;
    s.looping = false;
    s.duration = 0.3f;
    // With no steady rate, the particles come from the burst alone: 24 at time zero, and no more
    // until the effect is played again.
    s.rateOverTime = 0;
    s.bursts = {{0.0f, 24}};
    s.startLifetime = {0.25f, 0.5f};
    s.startSpeed = {4.0f, 9.0f};
    s.startSize = {0.08f, 0.16f};
    s.startColor = engine::Color(1.0f, 0.85f, 0.3f, 1.0f);
    s.endColor = engine::Color(1.0f, 0.35f, 0.05f, 0.0f);
    s.gravity = {0, -12.0f, 0};
    s.shape = engine::ParticleShape::Sphere;
    s.shapeRadius = 0.2f;
    s.blend = engine::BlendMode::Additive;
    auto& sparksFx = sparks.AddComponent<engine::ParticleSystem>(s);
    truckRoot.AddComponent<TruckObjectsDetector>(&sparksFx);
}

}  // namespace game
