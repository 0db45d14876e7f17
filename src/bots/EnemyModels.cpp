#include "bots/EnemyModels.h"

#include "bots/BotsConfig.h"
#include "bots/ContactDamageDealer.h"
#include "bots/SciFiBoss.h"
#include "bots/SciFiBossStates.h"
#include "bots/TrashBotBehaviour.h"
#include "bots/TrashSciFi.h"
#include "core/utils/ColliderEventsHandler.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "trash/Trash.h"

#include <cmath>

namespace game {

namespace {
int Layer(engine::World& world, const char* name) {
    int l = engine::PhysicsWorld::Of(world).Layers().NameToLayer(name);
    return l < 0 ? 0 : l;
}

engine::GameObject& Part(engine::GameObject& parent, const char* name, engine::PrimitiveType shape, engine::Vec3 position,
                         engine::Vec3 scale, engine::Color color, engine::Color emission = {0, 0, 0, 1}) {
    engine::GameObject& o = parent.GetWorld().CreateObject(name, &parent.transform());
    o.transform().SetLocalPosition(position);
    o.transform().SetLocalScale(scale);
    auto& r = o.AddComponent<engine::MeshRenderer>(shape);
    r.GetMaterial().SetColor(color);
    r.GetMaterial().SetEmission(emission);
    return o;
}

engine::GameObject& Pivot(engine::GameObject& parent, const char* name, engine::Vec3 position) {
    engine::GameObject& o = parent.GetWorld().CreateObject(name, &parent.transform());
    o.transform().SetLocalPosition(position);
    return o;
}

// The volume that tells a trash bot or the boss that something came near.
ColliderEventsHandler& Radius(engine::GameObject& root, float radius) {
    engine::World& world = root.GetWorld();
    engine::GameObject& o = world.CreateObject("Radius", &root.transform());
    o.SetLayer(Layer(world, "Trigger"));
    auto& sphere = o.AddComponent<engine::SphereCollider>(radius);
    sphere.SetTrigger(true);
    sphere.SetNavArea(engine::NavArea::Ignore);
    return o.AddComponent<ColliderEventsHandler>();
}

// The collectable side: the sphere the collectors look for, never part of the navigation mesh.
void TrashBody(engine::GameObject& root, float radius, float centerY) {
    root.SetLayer(Layer(root.GetWorld(), "CollectingObject"));
    auto& sphere = root.AddComponent<engine::SphereCollider>(radius);
    sphere.SetCenter({0, centerY, 0});
    sphere.SetNavArea(engine::NavArea::Ignore);
}
}  // namespace

TrashBotBehaviour& BuildTrashBot(engine::GameObject& root, const TrashBotsSettings& settings,
                                 const engine::AnimatorController& graph) {
    // Drawn at TrashBotScale: at the game's camera distance a can of a truck's height reads as an
    // enemy on a phone screen (at 1 it was a speck the HUD buttons hid).
    TrashBody(root, 0.9f * TrashBotScale, 0.9f * TrashBotScale);
    engine::World& world = root.GetWorld();
    engine::GameObject& scale = world.CreateObject("Scale", &root.transform());
    scale.transform().SetLocalScale(engine::Vec3(TrashBotScale));
    engine::GameObject& model = world.CreateObject("Model", &scale.transform());
    // A walking trash can: dented steel body with a lid, one angry red eye, stubby limbs, spikes
    // on the lid; the hot eye and the orange band stand out against every ground.
    const engine::Color steel{0.45f, 0.52f, 0.5f, 1}, dark{0.16f, 0.17f, 0.19f, 1}, rust{0.9f, 0.42f, 0.1f, 1};
    engine::GameObject& body = Part(model, "Body", engine::PrimitiveType::Cylinder, {0, 0.95f, 0}, {0.9f, 0.9f, 0.9f}, steel);
    Part(body, "Lid", engine::PrimitiveType::Cylinder, {0, 0.55f, 0}, {1.1f, 0.12f, 1.1f}, dark);
    Part(body, "Handle", engine::PrimitiveType::Box, {0, 0.68f, 0}, {0.35f, 0.08f, 0.1f}, rust);
    for (int k = 0; k < 4; ++k) {
        const float a = static_cast<float>(k) * 1.5708f + 0.785f;
        Part(body, "Spike", engine::PrimitiveType::Cone, {0.38f * std::cos(a), 0.72f, 0.38f * std::sin(a)}, {0.14f, 0.3f, 0.14f},
             dark);
    }
    Part(body, "Eye", engine::PrimitiveType::Sphere, {0, 0.2f, 0.45f}, {0.4f, 0.34f, 0.2f}, {1, 0.2f, 0.1f, 1},
         {1.0f, 0.15f, 0.05f, 1});
    Part(body, "Brow", engine::PrimitiveType::Box, {0, 0.4f, 0.46f}, {0.5f, 0.08f, 0.08f}, dark);
    Part(body, "Band", engine::PrimitiveType::Cylinder, {0, -0.2f, 0}, {1.04f, 0.1f, 1.04f}, rust, {0.35f, 0.12f, 0.02f, 1});
    for (int side = -1; side <= 1; side += 2) {
        engine::GameObject& arm = Pivot(model, side < 0 ? "ArmL" : "ArmR", {0.55f * side, 1.15f, 0});
        Part(arm, "Arm", engine::PrimitiveType::Box, {0.05f * side, -0.3f, 0}, {0.16f, 0.6f, 0.16f}, dark);
        Part(arm, "Fist", engine::PrimitiveType::Sphere, {0.05f * side, -0.62f, 0}, {0.3f, 0.3f, 0.3f}, rust);
        engine::GameObject& leg = Pivot(model, side < 0 ? "LegL" : "LegR", {0.22f * side, 0.5f, 0});
        Part(leg, "Leg", engine::PrimitiveType::Box, {0, -0.25f, 0}, {0.18f, 0.5f, 0.18f}, dark);
        Part(leg, "Foot", engine::PrimitiveType::Box, {0, -0.48f, 0.08f}, {0.24f, 0.08f, 0.34f}, dark);
    }
    auto& animator = model.AddComponent<engine::Animator>(graph);
    ColliderEventsHandler& radius = Radius(root, settings.TriggerRadius);
    auto& trash = root.AddComponent<Trash>();
    root.AddComponent<TrashSciFi>().SetDeathClip("Death");
    auto& behaviour = root.AddComponent<TrashBotBehaviour>();
    behaviour.Setup(trash, &animator, settings.Config, "Attack", &radius);
    return behaviour;
}

SciFiBoss& BuildSciFiBoss(engine::GameObject& root, const BossSettings& settings, const engine::AnimatorController& graph) {
    TrashBody(root, 3.0f, 3.0f);
    engine::World& world = root.GetWorld();
    // Solid where it stands: the truck stops at its legs instead of driving into it; the
    // collecting sphere above still lies within a collector's reach from there.
    engine::GameObject& feet = world.CreateObject("Body", &root.transform());
    feet.SetLayer(Layer(world, "Bot"));
    auto& solid = feet.AddComponent<engine::BoxCollider>(engine::Vec3(5.2f, 4.0f, 3.6f));
    solid.SetCenter({0, 2.0f, 0});
    solid.SetNavArea(engine::NavArea::Ignore);
    engine::GameObject& model = world.CreateObject("Model", &root.transform());
    // A hulking robot: dark armour with hot orange plates, spiked shoulders, horns and glowing red
    // eyes: a silhouette of its own, not a block, from the high camera.
    const engine::Color hull{0.2f, 0.19f, 0.23f, 1}, plate{0.85f, 0.33f, 0.08f, 1}, dark{0.09f, 0.09f, 0.11f, 1},
        glow{1.0f, 0.2f, 0.1f, 1};
    const engine::Color plateGlow{0.3f, 0.09f, 0.01f, 1};
    engine::GameObject& torso = Part(model, "Torso", engine::PrimitiveType::RoundedBox, {0, 3.6f, 0}, {3.6f, 3.0f, 2.6f}, hull);
    Part(torso, "Chest", engine::PrimitiveType::RoundedBox, {0, 0.12f, 0.42f}, {0.8f, 0.55f, 0.25f}, plate, plateGlow);
    Part(torso, "Core", engine::PrimitiveType::Sphere, {0, 0.1f, 0.56f}, {0.3f, 0.34f, 0.12f}, glow, {1.0f, 0.35f, 0.1f, 1});
    Part(torso, "Waist", engine::PrimitiveType::Cylinder, {0, -0.55f, 0}, {0.6f, 0.25f, 0.6f}, dark);
    Part(torso, "Back", engine::PrimitiveType::Cone, {0, 0.55f, -0.45f}, {0.5f, 0.5f, 0.3f}, plate, plateGlow);
    engine::GameObject& head =
        Part(torso, "Head", engine::PrimitiveType::RoundedBox, {0, 0.72f, 0.1f}, {0.42f, 0.36f, 0.46f}, hull);
    Part(head, "EyeL", engine::PrimitiveType::Sphere, {-0.24f, 0.05f, 0.48f}, {0.26f, 0.16f, 0.1f}, glow, glow);
    Part(head, "EyeR", engine::PrimitiveType::Sphere, {0.24f, 0.05f, 0.48f}, {0.26f, 0.16f, 0.1f}, glow, glow);
    Part(head, "Jaw", engine::PrimitiveType::Box, {0, -0.38f, 0.3f}, {0.8f, 0.22f, 0.5f}, plate, plateGlow);
    for (int side = -1; side <= 1; side += 2) {
        engine::GameObject& horn = Part(head, side < 0 ? "HornL" : "HornR", engine::PrimitiveType::Cone, {0.42f * side, 0.7f, 0},
                                        {0.2f, 0.9f, 0.2f}, dark);
        horn.transform().SetLocalEulerAngles({0, 0, -25.0f * side});
    }
    Part(model, "LegL", engine::PrimitiveType::Cylinder, {-1.3f, 1.0f, 0}, {1.1f, 2.0f, 1.1f}, dark);
    Part(model, "LegR", engine::PrimitiveType::Cylinder, {1.3f, 1.0f, 0}, {1.1f, 2.0f, 1.1f}, dark);
    Part(model, "FootL", engine::PrimitiveType::RoundedBox, {-1.3f, 0.25f, 0.3f}, {1.5f, 0.5f, 2.0f}, plate, plateGlow);
    Part(model, "FootR", engine::PrimitiveType::RoundedBox, {1.3f, 0.25f, 0.3f}, {1.5f, 0.5f, 2.0f}, plate, plateGlow);

    int trigger = Layer(world, "Trigger");
    ContactDamageDealer* hands[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        float side = i == 0 ? -1.0f : 1.0f;
        engine::GameObject& shoulder = Pivot(model, i == 0 ? "ShoulderL" : "ShoulderR", {2.5f * side, 4.8f, 0});
        Part(shoulder, "Pad", engine::PrimitiveType::Sphere, {0, 0, 0}, {1.5f, 1.3f, 1.5f}, plate, plateGlow);
        Part(shoulder, "Spike", engine::PrimitiveType::Cone, {0.35f * side, 0.9f, 0}, {0.4f, 1.1f, 0.4f}, dark);
        Part(shoulder, "Arm", engine::PrimitiveType::Box, {0.2f * side, -1.8f, 0}, {0.9f, 3.2f, 0.9f}, hull);
        engine::GameObject& hand = Part(shoulder, i == 0 ? "HandL" : "HandR", engine::PrimitiveType::Sphere,
                                        {0.2f * side, -3.7f, 0}, {1.7f, 1.4f, 1.7f}, dark, {0.45f, 0.1f, 0.03f, 1});
        hand.SetLayer(trigger);
        auto& box = hand.AddComponent<engine::SphereCollider>(0.75f);
        box.SetTrigger(true);
        box.SetNavArea(engine::NavArea::Ignore);
        hands[i] = &hand.AddComponent<ContactDamageDealer>();
    }
    auto& animator = model.AddComponent<engine::Animator>(graph);
    animator.AddBehaviour<SciFiBossIdleState>("Idle");
    animator.AddBehaviour<SciFiBossAlertState>("Alert");
    for (const BossAttackConfig& attack : settings.Attacks)
        if (graph.FindState(attack.AttackTriggerName)) animator.AddBehaviour<SciFiBossAttackState>(attack.AttackTriggerName);
    ColliderEventsHandler& radius = Radius(root, settings.TriggerRadius);
    auto& trash = root.AddComponent<Trash>();
    auto& boss = root.AddComponent<SciFiBoss>();
    boss.Setup(trash, animator, *hands[0], *hands[1], settings.DelayBetweenAttack, settings.Attacks, &radius);
    return boss;
}

}  // namespace game
