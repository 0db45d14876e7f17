#include "truck/TruckModels.h"

#include "core/components/MoveYoYoAnimator.h"
#include "engine/assets/ParticlePresets.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "truck/DriftEffect.h"
#include "truck/ModelAnimator.h"
#include "truck/SciFiCollectorScanner.h"
#include "truck/SciFiCollectorScannerController.h"
#include "truck/SciFiTruckModel.h"
#include "truck/TruckModel.h"
#include "truck/WheelsAnimator.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace game {

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Vec3;
using Slot = TruckModel::PaintSlot;

const Color Dark = Color::Hex(0x1e1e1e), Glass = Color::Hex(0x8fc7e8), Steel = Color::Hex(0x9aa0a6), Light = Color::Hex(0xfff2a8),
            Amber = Color::Hex(0xffa000);

struct Builder {
    engine::GameObject& root;
    TruckModel& model;

    engine::GameObject& Empty(engine::Transform& parent, const char* name, Vec3 pos, Vec3 euler = {0, 0, 0}) {
        engine::GameObject& go = root.GetWorld().CreateObject(name, &parent);
        go.transform().SetLocalPosition(pos);
        go.transform().SetLocalEulerAngles(euler);
        return go;
    }
    engine::GameObject& Part(engine::Transform& parent, const char* name, PrimitiveType type, Vec3 pos, Vec3 scale, Color color,
                             Vec3 euler = {0, 0, 0}) {
        engine::GameObject& go = Empty(parent, name, pos, euler);
        go.transform().SetLocalScale(scale);
        auto& r = go.AddComponent<engine::MeshRenderer>(type);
        r.GetMaterial().SetColor(color);
        r.SetVisibilityTarget(&root);
        return go;
    }
    engine::GameObject& Painted(const char* name, PrimitiveType type, Vec3 pos, Vec3 scale, Slot slot, Vec3 euler = {0, 0, 0}) {
        engine::GameObject& go = Part(root.transform(), name, type, pos, scale, Color::White(), euler);
        model.AddPaintedRenderer(*go.GetComponent<engine::MeshRenderer>(), slot);
        return go;
    }
    engine::GameObject& Solid(const char* name, PrimitiveType type, Vec3 pos, Vec3 scale, Color color, Vec3 euler = {0, 0, 0}) {
        return Part(root.transform(), name, type, pos, scale, color, euler);
    }
    // A wheel: a steering pivot, under it a spinner turned so the tyre's axle (its local Y) is the
    // truck's X axis, under that the tyre and a hub cap on the outer side.
    engine::Transform& Wheel(const char* name, float x, float z, float radius, float width) {
        engine::GameObject& pivot = Empty(root.transform(), name, {x, radius, z});
        engine::GameObject& spinner = Empty(pivot.transform(), "Spinner", {0, 0, 0}, {0, 0, 90});
        Part(spinner.transform(), "Tyre", PrimitiveType::Cylinder, {0, 0, 0}, {radius * 2, width, radius * 2}, Dark);
        float outer = x < 0 ? 1.0f : -1.0f;  // after the roll, local +Y points to world -X
        Part(spinner.transform(), "Hub", PrimitiveType::Cylinder, {0, outer * (width * 0.5f + 0.02f), 0},
             {radius * 1.0f, 0.05f, radius * 1.0f}, Steel);
        Part(spinner.transform(), "Spoke", PrimitiveType::Box, {0, outer * (width * 0.5f + 0.05f), 0},
             {radius * 1.1f, 0.04f, radius * 0.25f}, Dark);
        return pivot.transform();
    }
};

void BuildSmoke(engine::GameObject& root) {
    root.AddComponent<engine::ParticleSystem>(engine::ParticlePresets::Of(root.GetWorld()).Get("TruckDriftSmoke"));
}

void BuildAppearingEffect(engine::GameObject& root) {
    root.AddComponent<engine::ParticleSystem>(engine::ParticlePresets::Of(root.GetWorld()).Get("TruckAppearingDust"));
    root.GetWorld().Destroy(root, 2.5f);
}

void Tracks(Builder& b, DriftEffect& drift, const std::vector<Vec3>& points, float width) {
    engine::GameObject& tracks = b.Empty(b.root.transform(), "WheelTracks", {0, 0, 0});
    for (const Vec3& p : points) {
        engine::GameObject& t = b.Empty(tracks.transform(), "Track", {p.x, 0.03f, p.z});
        auto& trail = t.AddComponent<engine::TrailRenderer>();
        trail.SetFlatOnGround(true);
        trail.SetEmitting(false);
        trail.SetTime(2.5f);
        trail.SetWidths(width, width * 0.8f);
        trail.SetColors(Color(0.1f, 0.09f, 0.08f, 0.55f), Color(0.1f, 0.09f, 0.08f, 0.0f));
        trail.SetMinVertexDistance(0.25f);
    }
    drift.SetWheelTracks(&tracks);
}

struct SkinSet {
    TruckSkinType type;
    Color body, trim, accent;
};
const SkinSet Skins[] = {
    {TruckSkinType::DEFAULT, Color::Hex(0x2e8b57), Color::Hex(0xeeeee6), Color::Hex(0x1f6b43)},
    {TruckSkinType::BLACK_WHITE, Color::Hex(0x262626), Color::Hex(0xf4f4f4), Color::Hex(0x8a8a8a)},
    {TruckSkinType::FIRE, Color::Hex(0xd7261e), Color::Hex(0xffd23f), Color::Hex(0xff7a1a)},
    {TruckSkinType::PINK, Color::Hex(0xff7eb6), Color::Hex(0xfff0f6), Color::Hex(0x9b4dca)},
};

void Finish(Builder& b, WheelsAnimator& wheels, DriftEffect& drift, float wheelRadius) {
    b.root.AddComponent<ModelAnimator>();
    wheels.SetGeometry(wheelRadius, 30.0f, 120.0f);
    drift.SetSmokeTemplate(BuildSmoke);
    b.model.SetWheelsAnimator(&wheels);
    b.model.SetDriftEffect(&drift);
    b.model.SetAppearingEffect(BuildAppearingEffect);
    b.model.SetTruckPhysics(&b.Empty(b.root.transform(), "TruckPhysics", {0, 1.0f, 0}));
    for (const SkinSet& s : Skins) {
        TruckModel::Skin skin;
        skin.Type = s.type;
        skin.Colors[0] = s.body;
        skin.Colors[1] = s.trim;
        skin.Colors[2] = s.accent;
        b.model.AddSkin(skin);
    }
    b.model.SetSkin(TruckSkinType::DEFAULT);
}

// The starter: a short city truck with a small rounded bin.
void Small(Builder& b) {
    auto& wheels = b.root.AddComponent<WheelsAnimator>();
    auto& drift = b.root.AddComponent<DriftEffect>();
    const float r = 0.45f;
    b.Solid("Chassis", PrimitiveType::Box, {0, 0.65f, -0.1f}, {2.0f, 0.35f, 4.2f}, Dark);
    b.Painted("Cab", PrimitiveType::RoundedBox, {0, 1.45f, 1.35f}, {1.95f, 1.3f, 1.3f}, Slot::Trim);
    b.Solid("Windscreen", PrimitiveType::Box, {0, 1.7f, 2.01f}, {1.7f, 0.55f, 0.05f}, Glass);
    b.Painted("Bin", PrimitiveType::RoundedBox, {0, 1.55f, -0.85f}, {2.05f, 1.5f, 2.6f}, Slot::Body);
    b.Painted("Lid", PrimitiveType::Box, {0, 2.35f, -0.85f}, {2.1f, 0.1f, 2.65f}, Slot::Accent);
    b.Solid("Bumper", PrimitiveType::Box, {0, 0.6f, 2.05f}, {2.0f, 0.25f, 0.15f}, Steel);
    b.Solid("HeadlightL", PrimitiveType::Box, {-0.7f, 1.0f, 2.02f}, {0.3f, 0.18f, 0.04f}, Light);
    b.Solid("HeadlightR", PrimitiveType::Box, {0.7f, 1.0f, 2.02f}, {0.3f, 0.18f, 0.04f}, Light);
    for (float x : {-1.0f, 1.0f}) {
        engine::Transform& front = b.Wheel("FrontWheel", x, 1.35f, r, 0.35f);
        wheels.AddFrontWheel(front, *front.GetChild(0));
        engine::Transform& rear = b.Wheel("RearWheel", x, -1.3f, r, 0.35f);
        wheels.AddRearWheel(rear, *rear.GetChild(0));
        drift.AddSmokingWheel(rear);
    }
    Tracks(b, drift, {{-1.0f, 0, -1.3f}, {1.0f, 0, -1.3f}}, 0.32f);
    Finish(b, wheels, drift, r);
}

// The rear loader: cab, long container with a stripe, hopper and exhaust stack.
void Medium(Builder& b) {
    auto& wheels = b.root.AddComponent<WheelsAnimator>();
    auto& drift = b.root.AddComponent<DriftEffect>();
    const float r = 0.5f;
    b.Solid("Chassis", PrimitiveType::Box, {0, 0.7f, 0}, {2.2f, 0.4f, 5.0f}, Dark);
    b.Painted("Cab", PrimitiveType::RoundedBox, {0, 1.6f, 1.7f}, {2.1f, 1.5f, 1.4f}, Slot::Trim);
    b.Solid("Windscreen", PrimitiveType::Box, {0, 1.9f, 2.41f}, {1.8f, 0.6f, 0.05f}, Glass);
    b.Painted("Container", PrimitiveType::RoundedBox, {0, 1.8f, -0.8f}, {2.3f, 1.9f, 3.2f}, Slot::Body);
    b.Painted("Stripe", PrimitiveType::Box, {0, 1.4f, -0.8f}, {2.35f, 0.15f, 3.25f}, Slot::Trim);
    b.Painted("Hopper", PrimitiveType::Box, {0, 1.3f, -2.55f}, {2.2f, 1.2f, 0.4f}, Slot::Accent);
    b.Solid("Exhaust", PrimitiveType::Cylinder, {-0.95f, 2.3f, 0.95f}, {0.14f, 1.3f, 0.14f}, Steel);
    b.Solid("Bumper", PrimitiveType::Box, {0, 0.65f, 2.5f}, {2.2f, 0.25f, 0.15f}, Steel);
    b.Solid("HeadlightL", PrimitiveType::Box, {-0.75f, 1.05f, 2.42f}, {0.35f, 0.2f, 0.04f}, Light);
    b.Solid("HeadlightR", PrimitiveType::Box, {0.75f, 1.05f, 2.42f}, {0.35f, 0.2f, 0.04f}, Light);
    for (float x : {-1.15f, 1.15f}) {
        engine::Transform& front = b.Wheel("FrontWheel", x, 1.7f, r, 0.4f);
        wheels.AddFrontWheel(front, *front.GetChild(0));
        engine::Transform& rear = b.Wheel("RearWheel", x, -1.6f, r, 0.4f);
        wheels.AddRearWheel(rear, *rear.GetChild(0));
        drift.AddSmokingWheel(rear);
    }
    Tracks(b, drift, {{-1.15f, 0, -1.6f}, {1.15f, 0, -1.6f}}, 0.38f);
    Finish(b, wheels, drift, r);
}

// The hauler: a big three-axle truck with a compactor body, roof beacon and side bins.
void Large(Builder& b) {
    auto& wheels = b.root.AddComponent<WheelsAnimator>();
    auto& drift = b.root.AddComponent<DriftEffect>();
    const float r = 0.55f;
    b.Solid("Chassis", PrimitiveType::Box, {0, 0.78f, -0.2f}, {2.4f, 0.45f, 6.2f}, Dark);
    b.Painted("Cab", PrimitiveType::RoundedBox, {0, 1.8f, 2.2f}, {2.3f, 1.75f, 1.6f}, Slot::Trim);
    b.Painted("CabRoof", PrimitiveType::RoundedBox, {0, 2.75f, 2.1f}, {2.2f, 0.2f, 1.4f}, Slot::Accent);
    b.Solid("Windscreen", PrimitiveType::Box, {0, 2.1f, 3.01f}, {2.0f, 0.7f, 0.05f}, Glass);
    b.Painted("Container", PrimitiveType::RoundedBox, {0, 2.05f, -0.9f}, {2.5f, 2.3f, 4.2f}, Slot::Body);
    b.Painted("Rib1", PrimitiveType::Box, {0, 2.05f, 0.2f}, {2.58f, 2.35f, 0.14f}, Slot::Accent);
    b.Painted("Rib2", PrimitiveType::Box, {0, 2.05f, -0.9f}, {2.58f, 2.35f, 0.14f}, Slot::Accent);
    b.Painted("Rib3", PrimitiveType::Box, {0, 2.05f, -2.0f}, {2.58f, 2.35f, 0.14f}, Slot::Accent);
    b.Painted("Stripe", PrimitiveType::Box, {0, 1.5f, -0.9f}, {2.56f, 0.18f, 4.25f}, Slot::Trim);
    b.Painted("Tailgate", PrimitiveType::RoundedBox, {0, 1.8f, -3.2f}, {2.4f, 1.9f, 0.5f}, Slot::Accent);
    b.Solid("BinL", PrimitiveType::Box, {-1.45f, 1.15f, -3.05f}, {0.5f, 0.7f, 0.5f}, Color::Hex(0x3b6fd1));
    b.Solid("BinR", PrimitiveType::Box, {1.45f, 1.15f, -3.05f}, {0.5f, 0.7f, 0.5f}, Color::Hex(0xe0b030));
    b.Solid("Exhaust", PrimitiveType::Cylinder, {-1.05f, 2.6f, 1.3f}, {0.16f, 1.6f, 0.16f}, Steel);
    b.Solid("Bumper", PrimitiveType::Box, {0, 0.7f, 3.05f}, {2.4f, 0.3f, 0.18f}, Steel);
    b.Solid("HeadlightL", PrimitiveType::Box, {-0.8f, 1.15f, 3.02f}, {0.4f, 0.22f, 0.04f}, Light);
    b.Solid("HeadlightR", PrimitiveType::Box, {0.8f, 1.15f, 3.02f}, {0.4f, 0.22f, 0.04f}, Light);
    engine::GameObject& beacon = b.Solid("Beacon", PrimitiveType::Sphere, {0, 2.98f, 2.1f}, {0.35f, 0.3f, 0.35f}, Amber);
    beacon.GetComponent<engine::MeshRenderer>()->GetMaterial().SetEmission(Amber);
    auto& bob = beacon.AddComponent<MoveYoYoAnimator>();
    bob.SetDirection({0, 1, 0});
    bob.SetAmplitude(0.08f);
    bob.SetFrequency(0.35f);
    for (float x : {-1.25f, 1.25f}) {
        engine::Transform& front = b.Wheel("FrontWheel", x, 2.2f, r, 0.45f);
        wheels.AddFrontWheel(front, *front.GetChild(0));
        // The last axle steers against the front one, so the long hauler turns tighter.
        for (float z : {-1.3f, -2.5f}) {
            engine::Transform& rear = b.Wheel("RearWheel", x, z, r, 0.45f);
            if (z < -2)
                wheels.AddRearTurningWheel(rear, *rear.GetChild(0));
            else
                wheels.AddRearWheel(rear, *rear.GetChild(0));
            drift.AddSmokingWheel(rear);
        }
    }
    Tracks(b, drift, {{-1.25f, 0, -1.9f}, {1.25f, 0, -1.9f}}, 0.45f);
    Finish(b, wheels, drift, r);
}

Color Dim(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// The hover truck: a rounded hull on a glowing ring, a dome cab and three scanner emitters.
void SciFi(engine::GameObject& root) {
    auto& model = root.AddComponent<SciFiTruckModel>();
    engine::World& world = root.GetWorld();
    auto part = [&](const char* name, PrimitiveType type, Vec3 pos, Vec3 scale, Color color, Color emission = Color::Black()) {
        engine::GameObject& go = world.CreateObject(name, &root.transform());
        go.transform().SetLocalPosition(pos);
        go.transform().SetLocalScale(scale);
        auto& r = go.AddComponent<engine::MeshRenderer>(type);
        r.GetMaterial().SetColor(color);
        r.GetMaterial().SetEmission(emission);
        r.SetVisibilityTarget(&root);
        return &go;
    };
    const Color hull = Color::Hex(0xd9dee8), glow = Color::Hex(0x39e6ff), deep = Color::Hex(0x2a3350);
    part("Hull", PrimitiveType::RoundedBox, {0, 1.3f, 0}, {2.4f, 1.0f, 4.6f}, hull);
    part("Ring", PrimitiveType::Cylinder, {0, 0.7f, 0}, {2.8f, 0.15f, 4.0f}, deep, Dim(glow, 0.6f));
    part("Dome", PrimitiveType::Sphere, {0, 2.0f, 1.0f}, {1.6f, 1.0f, 1.8f}, Color(0.5f, 0.85f, 1.0f, 0.8f), Dim(glow, 0.2f));
    part("Hopper", PrimitiveType::RoundedBox, {0, 1.95f, -1.2f}, {2.0f, 0.8f, 1.8f}, deep);
    part("ThrusterL", PrimitiveType::Cylinder, {-0.8f, 1.3f, -2.4f}, {0.5f, 0.3f, 0.5f}, deep, glow);
    part("ThrusterR", PrimitiveType::Cylinder, {0.8f, 1.3f, -2.4f}, {0.5f, 0.3f, 0.5f}, deep, glow);
    auto& scanners = root.AddComponent<SciFiCollectorScannerController>();
    scanners.SetScannerTemplate(SciFiCollectorScanner::Build);
    for (Vec3 p : {Vec3(-1.1f, 1.5f, 1.8f), Vec3(1.1f, 1.5f, 1.8f), Vec3(0, 2.4f, -1.2f)}) {
        engine::GameObject* emitter = part("ScannerEmitter", PrimitiveType::Sphere, p, {0.3f, 0.3f, 0.3f}, glow, glow);
        scanners.AddScannerParent(emitter->transform());
    }
    model.SetScannerController(&scanners);
}

}  // namespace

const std::vector<std::string_view>& KnownTruckModels() {
    static const std::vector<std::string_view> models{truckmodels::Small, truckmodels::Medium, truckmodels::Large,
                                                      truckmodels::SciFi};
    return models;
}

bool IsKnownTruckModel(std::string_view modelRef) {
    const auto& known = KnownTruckModels();
    return std::find(known.begin(), known.end(), modelRef) != known.end();
}

void BuildTruckModel(engine::GameObject& root, std::string_view modelRef) {
    if (!IsKnownTruckModel(modelRef)) throw std::invalid_argument("Unknown truck model \"" + std::string(modelRef) + "\"");
    if (modelRef == truckmodels::SciFi) return SciFi(root);
    Builder b{root, root.AddComponent<TruckModel>()};
    if (modelRef == truckmodels::Small)
        Small(b);
    else if (modelRef == truckmodels::Medium)
        Medium(b);
    else
        Large(b);
}

}  // namespace game
