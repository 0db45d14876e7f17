#include "truck/TruckFactory.h"

#include "engine/CharacterBody.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/PhysicsWorld.h"
#include "engine/SphereCollider.h"
#include "engine/World.h"
#include "truck/HealthAgent.h"
#include "truck/MovementCoreAgent.h"
#include "truck/TrashCollectorAgent.h"
#include "truck/TrashCollectorRadiusView.h"
#include "truck/TruckEffects.h"
#include "truck/TruckSoundsController.h"
#include "truck/WheelsAnimator.h"
#include "truck/Zorbel.h"

namespace game {

namespace {
engine::GameObject& Part(engine::GameObject& parent, const char* name, engine::PrimitiveType type, engine::Vec3 pos,
                         engine::Vec3 scale, engine::Color color, engine::GameObject* visibility) {
    engine::GameObject& go = parent.GetWorld().CreateObject(name, &parent.transform());
    go.transform().SetLocalPosition(pos);
    go.transform().SetLocalScale(scale);
    auto& r = go.AddComponent<engine::MeshRenderer>(type);
    r.GetMaterial().SetColor(color);
    if (visibility) r.SetVisibilityTarget(visibility);
    return go;
}

int Layer(engine::World& world, const char* name) {
    int l = engine::PhysicsWorld::Of(world).Layers().NameToLayer(name);
    return l < 0 ? 0 : l;
}
}  // namespace

void BuildPlayerTruck(engine::GameObject& root, const TruckTemplateSettings& settings) {
    engine::World& world = root.GetWorld();
    root.SetLayer(Layer(world, "Truck"));
    auto& body = root.AddComponent<engine::CharacterBody>(settings.bodyRadius, settings.bodyHeight);
    body.SetCenter({0, settings.bodyHeight * 0.5f, 0});
    root.AddComponent<MovementCoreAgent>();
    root.AddComponent<HealthAgent>();

    // The collecting sphere sits on the trigger layer, which never meets other gameplay volumes
    // (the exchanger among them): only trash and the truck's own world see it.
    engine::GameObject& collector = world.CreateObject("Collector", &root.transform());
    collector.SetLayer(Layer(world, "Trigger"));
    auto& sphere = collector.AddComponent<engine::SphereCollider>(3.0f);
    sphere.SetTrigger(true);
    auto& agent = collector.AddComponent<TrashCollectorAgent>(CollectingLayer::PLAYER);

    engine::GameObject& disc = world.CreateObject("RadiusView", &collector.transform());
    disc.transform().SetLocalPosition({0, 0.05f, 0});
    auto& discRenderer = disc.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Cylinder);
    discRenderer.GetMaterial().SetColor(engine::Color(0.3f, 0.9f, 0.4f, 0.0f));
    discRenderer.GetMaterial().SetBlend(engine::BlendMode::Transparent);
    disc.transform().SetLocalScale({0, 0.02f, 0});
    agent.SetRadiusView(&disc.AddComponent<TrashCollectorRadiusView>());

    engine::GameObject& modelParent = world.CreateObject("ModelParent", &root.transform());
    engine::GameObject& model = world.CreateObject("TruckModel", &modelParent.transform());
    const engine::Color green = engine::Color::Hex(0x2e8b57), white = engine::Color::Hex(0xe8e8e0),
                        dark = engine::Color::Hex(0x202020), glass = engine::Color::Hex(0x8fc7e8);
    Part(model, "Chassis", engine::PrimitiveType::Box, {0, 0.7f, 0}, {2.2f, 0.4f, 5.0f}, dark, &model);
    Part(model, "Cab", engine::PrimitiveType::RoundedBox, {0, 1.6f, 1.7f}, {2.1f, 1.5f, 1.4f}, white, &model);
    Part(model, "Windscreen", engine::PrimitiveType::Box, {0, 1.9f, 2.41f}, {1.8f, 0.6f, 0.05f}, glass, &model);
    Part(model, "Container", engine::PrimitiveType::RoundedBox, {0, 1.8f, -0.8f}, {2.3f, 1.9f, 3.2f}, green, &model);
    Part(model, "Stripe", engine::PrimitiveType::Box, {0, 1.4f, -0.8f}, {2.35f, 0.15f, 3.25f}, white, &model);
    Part(model, "Hopper", engine::PrimitiveType::Box, {0, 1.3f, -2.5f}, {2.2f, 1.2f, 0.4f}, engine::Color::Hex(0x1f6b43), &model);
    auto& wheels = model.AddComponent<WheelsAnimator>();
    const float wheelRadius = 0.5f;
    for (float z : {1.7f, -1.6f}) {
        for (float x : {-1.15f, 1.15f}) {
            engine::GameObject& pivot = world.CreateObject(z > 0 ? "FrontWheel" : "RearWheel", &model.transform());
            pivot.transform().SetLocalPosition({x, wheelRadius, z});
            engine::GameObject& tyre = Part(pivot, "Tyre", engine::PrimitiveType::Cylinder, {0, 0, 0},
                                            {wheelRadius * 2, 0.4f, wheelRadius * 2}, dark, &model);
            tyre.transform().SetLocalEulerAngles({0, 0, 90});
            Part(tyre, "Hub", engine::PrimitiveType::Box, {0, 0.55f, 0}, {0.5f, 0.1f, 0.2f}, white, &model);
            if (z > 0)
                wheels.AddFrontWheel(pivot.transform(), tyre.transform());
            else
                wheels.AddRearWheel(pivot.transform(), tyre.transform());
        }
    }
    wheels.SetGeometry(wheelRadius, 30.0f, 120.0f);

    root.AddComponent<TruckSoundsController>();
    AddTruckEffects(root);
    root.AddComponent<Zorbel>();
}

}  // namespace game
