#include "trash/TrashModels.h"

#include "engine/scene/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace game {

namespace {
void Part(engine::GameObject& root, engine::PrimitiveType type, engine::Vec3 pos, engine::Vec3 scale, engine::Color color,
          engine::Vec3 euler = {0, 0, 0}) {
    engine::GameObject& go = root.GetWorld().CreateObject("part", &root.transform());
    go.transform().SetLocalPosition(pos);
    go.transform().SetLocalScale(scale);
    go.transform().SetLocalEulerAngles(euler);
    auto& r = go.AddComponent<engine::MeshRenderer>(type);
    r.GetMaterial().SetColor(color);
    r.SetVisibilityTarget(&root);
}
}  // namespace

void BuildTrashModel(engine::GameObject& root, std::string_view modelRef) {
    using P = engine::PrimitiveType;
    if (modelRef == "trash_bag") {  // a tied black bin bag
        Part(root, P::Sphere, {0, 0.45f, 0}, {1.0f, 0.9f, 0.9f}, engine::Color::Hex(0x22262b));
        Part(root, P::Cone, {0, 1.0f, 0}, {0.3f, 0.3f, 0.3f}, engine::Color::Hex(0x30353b));
    } else if (modelRef == "trash_barrel") {  // a rusty oil drum
        Part(root, P::Cylinder, {0, 0.6f, 0}, {0.8f, 1.2f, 0.8f}, engine::Color::Hex(0x2f6fb0));
        Part(root, P::Cylinder, {0, 0.6f, 0}, {0.84f, 0.08f, 0.84f}, engine::Color::Hex(0x9a5a2a));
    } else if (modelRef == "trash_tyre") {  // an old tyre lying flat
        Part(root, P::Cylinder, {0, 0.2f, 0}, {1.2f, 0.4f, 1.2f}, engine::Color::Hex(0x1b1b1b));
        Part(root, P::Cylinder, {0, 0.21f, 0}, {0.6f, 0.42f, 0.6f}, engine::Color::Hex(0x6d6d6d));
    } else if (modelRef == "trash_box") {  // a cardboard box
        Part(root, P::Box, {0, 0.4f, 0}, {0.9f, 0.8f, 0.9f}, engine::Color::Hex(0xb88a4e), {0, 20, 0});
        Part(root, P::Box, {0, 0.81f, 0}, {0.92f, 0.04f, 0.2f}, engine::Color::Hex(0xd8c9a0), {0, 20, 0});
    } else if (modelRef == "trash_can") {  // a crushed green can pile
        Part(root, P::Cylinder, {-0.2f, 0.25f, 0}, {0.35f, 0.5f, 0.35f}, engine::Color::Hex(0x3c9a45), {0, 0, 70});
        Part(root, P::Cylinder, {0.25f, 0.2f, 0.1f}, {0.35f, 0.45f, 0.35f}, engine::Color::Hex(0xc23b32), {80, 0, 0});
    } else if (modelRef == "trash_gold") {  // a shining golden chest
        Part(root, P::RoundedBox, {0, 0.35f, 0}, {0.9f, 0.7f, 0.6f}, engine::Color::Hex(0xf2c12e));
        Part(root, P::Box, {0, 0.72f, 0}, {0.95f, 0.1f, 0.65f}, engine::Color::Hex(0xffe27a));
    } else {
        Part(root, P::Box, {0, 0.4f, 0}, {0.8f, 0.8f, 0.8f}, engine::Color::Hex(0x888888));
    }
}

}  // namespace game
