#include "trash/TrashModels.h"

#include "engine/assets/ParticlePresets.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Presentation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "trash/TrashShine.h"

namespace game {

namespace {
using P = engine::PrimitiveType;

engine::MeshRenderer& Part(engine::GameObject& root, P type, engine::Vec3 pos, engine::Vec3 scale, unsigned color,
                           engine::Vec3 euler = {0, 0, 0}) {
    engine::GameObject& go = root.GetWorld().CreateObject("part", &root.transform());
    go.transform().SetLocalPosition(pos);
    go.transform().SetLocalScale(scale);
    go.transform().SetLocalEulerAngles(euler);
    auto& r = go.AddComponent<engine::MeshRenderer>(type);
    r.GetMaterial().SetColor(engine::Color::Hex(color));
    r.SetVisibilityTarget(&root);
    return r;
}

// Each kind has its own outline and colours, so a glance at the ground tells them apart.
void Bag(engine::GameObject& root) {  // two tied bin bags, yellow ties
    Part(root, P::Sphere, {0, 0.5f, 0}, {1.15f, 1.0f, 1.05f}, 0x1f2a24);
    Part(root, P::Cone, {0, 1.1f, 0}, {0.34f, 0.34f, 0.34f}, 0x27352d);
    Part(root, P::Cylinder, {0, 0.96f, 0}, {0.26f, 0.07f, 0.26f}, 0xf0c419);
    Part(root, P::Sphere, {0.7f, 0.33f, 0.3f}, {0.7f, 0.64f, 0.66f}, 0x2c3a5e);
    Part(root, P::Cylinder, {0.7f, 0.7f, 0.3f}, {0.18f, 0.06f, 0.18f}, 0xf0c419);
}

void Barrel(engine::GameObject& root) {  // an upright oil drum, rust hoops and a dark lid
    Part(root, P::Cylinder, {0, 0.65f, 0}, {0.85f, 1.3f, 0.85f}, 0x2f6fb0);
    Part(root, P::Cylinder, {0, 0.35f, 0}, {0.88f, 0.09f, 0.88f}, 0xc0652a);
    Part(root, P::Cylinder, {0, 0.95f, 0}, {0.88f, 0.09f, 0.88f}, 0xc0652a);
    Part(root, P::Cylinder, {0, 1.31f, 0}, {0.8f, 0.04f, 0.8f}, 0x1d3550);
    Part(root, P::Cylinder, {0.2f, 1.34f, 0.15f}, {0.14f, 0.06f, 0.14f}, 0xd9d9d9);
}

void Tyre(engine::GameObject& root) {  // a stack of worn tyres with grey rims
    // The rims stand a little proud of the rubber, so the ring shows from the tilted camera.
    Part(root, P::Cylinder, {0, 0.18f, 0}, {1.3f, 0.36f, 1.3f}, 0x151515);
    Part(root, P::Cylinder, {0, 0.2f, 0}, {0.7f, 0.42f, 0.7f}, 0xb4b4b4);
    Part(root, P::Cylinder, {0.12f, 0.54f, -0.08f}, {1.25f, 0.34f, 1.25f}, 0x1d1d1d, {0, 0, 6});
    Part(root, P::Cylinder, {0.12f, 0.57f, -0.08f}, {0.66f, 0.4f, 0.66f}, 0xc4c4c4, {0, 0, 6});
    Part(root, P::Cylinder, {0.12f, 0.6f, -0.08f}, {0.34f, 0.4f, 0.34f}, 0x2a2a2a, {0, 0, 6});
}

void Box(engine::GameObject& root) {  // cardboard boxes, taped, one on top of the other
    Part(root, P::Box, {0, 0.42f, 0}, {1.0f, 0.84f, 1.0f}, 0xb8864a, {0, 20, 0});
    Part(root, P::Box, {0, 0.85f, 0}, {1.02f, 0.03f, 0.22f}, 0xe9dcb5, {0, 20, 0});
    Part(root, P::Box, {0.12f, 1.1f, 0.05f}, {0.6f, 0.5f, 0.6f}, 0xcf9f5e, {0, -15, 0});
    Part(root, P::Box, {0.12f, 1.36f, 0.05f}, {0.62f, 0.03f, 0.14f}, 0xe9dcb5, {0, -15, 0});
}

void Can(engine::GameObject& root) {  // bright soda cans lying about
    Part(root, P::Cylinder, {-0.3f, 0.2f, 0}, {0.4f, 0.7f, 0.4f}, 0xd8342c, {0, 0, 90});
    Part(root, P::Cylinder, {-0.3f, 0.2f, 0}, {0.3f, 0.72f, 0.3f}, 0xe8e8e8, {0, 0, 90});
    Part(root, P::Cylinder, {0.3f, 0.35f, 0.25f}, {0.4f, 0.7f, 0.4f}, 0x2f9be0);
    Part(root, P::Cylinder, {0.3f, 0.71f, 0.25f}, {0.36f, 0.03f, 0.36f}, 0xd0d0d0);
    Part(root, P::Cylinder, {0.2f, 0.2f, -0.35f}, {0.4f, 0.7f, 0.4f}, 0x57c22d, {80, 30, 0});
}

void Bottles(engine::GameObject& root) {  // green glass bottles, one knocked over
    for (auto [x, z] : {std::pair{-0.28f, -0.1f}, std::pair{0.12f, 0.2f}, std::pair{0.3f, -0.25f}}) {
        Part(root, P::Cylinder, {x, 0.4f, z}, {0.34f, 0.8f, 0.34f}, 0x2fae5e)
            .GetMaterial()
            .SetEmission(engine::Color::Hex(0x0c3018));
        Part(root, P::Cylinder, {x, 0.95f, z}, {0.14f, 0.32f, 0.14f}, 0x2fae5e);
        Part(root, P::Cylinder, {x, 1.13f, z}, {0.16f, 0.05f, 0.16f}, 0xd9b23a);
    }
    Part(root, P::Cylinder, {0.05f, 0.17f, -0.55f}, {0.34f, 0.8f, 0.34f}, 0x6a3e1e, {90, 50, 0});
}

void Scrap(engine::GameObject& root) {  // bent rusty sheets and a pipe
    Part(root, P::Box, {0, 0.3f, 0}, {1.3f, 0.06f, 0.9f}, 0x8a4b2a, {0, 15, 25});
    Part(root, P::Box, {0.2f, 0.5f, 0.1f}, {1.0f, 0.06f, 0.8f}, 0x6b6f75, {0, -30, -35});
    Part(root, P::Cylinder, {-0.1f, 0.15f, -0.45f}, {0.26f, 1.5f, 0.26f}, 0x9aa0a6, {90, 70, 0});
    Part(root, P::Box, {-0.45f, 0.35f, 0.35f}, {0.4f, 0.7f, 0.1f}, 0xa55a2e, {10, 40, 10});
}

void Appliance(engine::GameObject& root) {  // an old washing machine
    Part(root, P::RoundedBox, {0, 0.6f, 0}, {1.0f, 1.2f, 0.9f}, 0xe9ecef, {0, 10, 0});
    Part(root, P::Cylinder, {0.08f, 0.55f, -0.44f}, {0.62f, 0.06f, 0.62f}, 0x263d55, {90, 10, 0});
    Part(root, P::Cylinder, {0.08f, 0.55f, -0.46f}, {0.44f, 0.06f, 0.44f}, 0x7fb4d9, {90, 10, 0});
    Part(root, P::Box, {0.03f, 1.08f, -0.42f}, {0.8f, 0.14f, 0.06f}, 0x4a5560, {0, 10, 0});
}

void Gold(engine::GameObject& root) {  // a golden chest among coins, glowing and glinting
    constexpr unsigned gold = 0xf2c12e;
    auto& body = Part(root, P::RoundedBox, {0, 0.4f, 0}, {1.0f, 0.8f, 0.7f}, gold);
    auto& lid = Part(root, P::Box, {0, 0.83f, 0}, {1.05f, 0.12f, 0.75f}, 0xffe27a);
    Part(root, P::Box, {0, 0.55f, -0.36f}, {0.18f, 0.24f, 0.04f}, 0x7a4a12);
    auto& coin1 = Part(root, P::Cylinder, {0.75f, 0.05f, 0.2f}, {0.36f, 0.08f, 0.36f}, 0xffd34a);
    auto& coin2 = Part(root, P::Cylinder, {-0.7f, 0.05f, -0.25f}, {0.32f, 0.08f, 0.32f}, 0xffd34a, {0, 0, 20});
    engine::World& world = root.GetWorld();
    if (!engine::IsPresented(world)) {  // nobody sees it: a steady glow, no pulse to run
        for (engine::MeshRenderer* r : {&body, &lid, &coin1, &coin2}) r->GetMaterial().SetEmission(engine::Color::Hex(0x5a3c00));
        return;
    }
    auto& shine = root.AddComponent<TrashShine>();
    shine.AddPart(body, engine::Color::Hex(0xb07800));
    shine.AddPart(lid, engine::Color::Hex(0xd09a10));
    shine.AddPart(coin1, engine::Color::Hex(0xc08800));
    shine.AddPart(coin2, engine::Color::Hex(0xc08800));
    engine::GameObject& fx = world.CreateObject("Sparkle", &root.transform());
    fx.transform().SetLocalPosition({0, 0.6f, 0});
    shine.SetSparkle(&fx.AddComponent<engine::ParticleSystem>(engine::ParticlePresets::Of(world).Get("TrashGoldSparkle"),
                                                              std::uint64_t{0x90d5ULL}));
}
}  // namespace

void BuildTrashModel(engine::GameObject& root, std::string_view modelRef) {
    if (modelRef == "trash_bag")
        Bag(root);
    else if (modelRef == "trash_barrel")
        Barrel(root);
    else if (modelRef == "trash_tyre")
        Tyre(root);
    else if (modelRef == "trash_box")
        Box(root);
    else if (modelRef == "trash_can")
        Can(root);
    else if (modelRef == "trash_bottles")
        Bottles(root);
    else if (modelRef == "trash_scrap")
        Scrap(root);
    else if (modelRef == "trash_appliance")
        Appliance(root);
    else if (modelRef == "trash_gold")
        Gold(root);
    else
        Part(root, P::Box, {0, 0.4f, 0}, {0.8f, 0.8f, 0.8f}, 0x888888);
}

}  // namespace game
