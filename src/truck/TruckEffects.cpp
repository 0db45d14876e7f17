/*
 * Gives the truck two particle effects, each split in two: the particle system sits on a child
 * object placed ahead of the truck, and the component that receives a pointer to it sits on the
 * root. The children move with the truck and must live as long as those components use them.
 */
#include "truck/TruckEffects.h"

#include "engine/assets/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "truck/TruckFastEffectController.h"
#include "truck/TruckObjectsDetector.h"

namespace game {

// Call it once per truck, as nothing checks for effects already added.
void AddTruckEffects(engine::GameObject& truckRoot) {
    engine::World& world = truckRoot.GetWorld();

    // Speed lines stream past the truck from ahead, in the truck's own space.
    engine::GameObject& fast = world.CreateObject("FastEffect", &truckRoot.transform());
    fast.transform().SetLocalPosition({0, 1.6f, 4.0f});
    fast.transform().SetLocalRotation(engine::LookRotation({0, 1, 0}, {0, 0, -1}));  // emits toward the rear
    engine::ParticlePresets& presets = engine::ParticlePresets::Of(world);
    // The particle system is created first because the controller needs its address.
    auto& linesFx = fast.AddComponent<engine::ParticleSystem>(presets.Get(TruckSpeedLinesPreset));
    truckRoot.AddComponent<TruckFastEffectController>(&linesFx);

    engine::GameObject& sparks = world.CreateObject("Sparks", &truckRoot.transform());
    sparks.transform().SetLocalPosition({0, 1.0f, 2.5f});
    auto& sparksFx = sparks.AddComponent<engine::ParticleSystem>(presets.Get(TruckSparksPreset));
    truckRoot.AddComponent<TruckObjectsDetector>(&sparksFx);
}

}  // namespace game
