/*
 * Builds the player's truck under a given root: body and agents on the root, the collecting sphere
 * on a child, and the radius disc below that child. The body's size comes from the settings and
 * the disc's colour from TruckTuning, while the other values are fixed here. The agent gets its
 * radius view here, but its collector is left unset.
 */
#include "truck/TruckFactory.h"

#include "engine/physics/CharacterBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "truck/HealthAgent.h"
#include "truck/MovementCoreAgent.h"
#include "truck/TrashCollectorAgent.h"
#include "truck/TrashCollectorRadiusView.h"
#include "truck/TruckEffects.h"
#include "truck/TruckSoundsController.h"
#include "truck/TruckTuning.h"
#include "truck/WheelsAnimator.h"
#include "truck/Zorbel.h"

namespace game {

namespace {
int Layer(engine::World& world, const char* name) {
    int l = engine::PhysicsWorld::Of(world).Layers().NameToLayer(name);
    // An unknown name gives layer 0, so callers never pass on a negative index.
    return l < 0 ? 0 : l;
}
}  // namespace

void BuildPlayerTruck(engine::GameObject& root, const TruckTemplateSettings& settings) {
    engine::World& world = root.GetWorld();
    root.SetLayer(Layer(world, "Truck"));
    auto& body = root.AddComponent<engine::CharacterBody>(settings.bodyRadius, settings.bodyHeight);
    // Raises the centre by half the height, so the body stands on the root's origin: a height of 2
    // puts it at y 1.
    body.SetCenter({0, settings.bodyHeight * 0.5f, 0});
    root.AddComponent<MovementCoreAgent>();
    root.AddComponent<HealthAgent>();

    // The collecting sphere sits on the trigger layer, which never meets other gameplay volumes
    // (the exchanger among them): only trash and the truck's own world see it.
    engine::GameObject& collector = world.CreateObject("Collector", &root.transform());
    collector.SetLayer(Layer(world, "Trigger"));
    // TrashCollectorAgent::Awake looks for this collider and takes its starting radius of 3 from
    // it.
    auto& sphere = collector.AddComponent<engine::SphereCollider>(3.0f);
    sphere.SetTrigger(true);
    auto& agent = collector.AddComponent<TrashCollectorAgent>(CollectingLayer::PLAYER);

    engine::GameObject& disc = world.CreateObject("RadiusView", &collector.transform());
    disc.transform().SetLocalPosition({0, 0.05f, 0});
    auto& discRenderer = disc.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Cylinder);
    discRenderer.GetMaterial().SetColor(TruckTuning::Of(world).Collector.RadiusViewColor.WithAlpha(0.0f));
    // The view fades the disc through its alpha, which needs a blended material to show.
    discRenderer.GetMaterial().SetBlend(engine::BlendMode::Transparent);
    // Zero width together with zero alpha keeps the disc unseen until it is first shown. The 0.02
    // is its thickness, which the view leaves unchanged.
    disc.transform().SetLocalScale({0, 0.02f, 0});
    agent.SetRadiusView(&disc.AddComponent<TrashCollectorRadiusView>());

    world.CreateObject("ModelParent", &root.transform());

    root.AddComponent<TruckSoundsController>();
    AddTruckEffects(root);
    root.AddComponent<Zorbel>();
}

}  // namespace game
