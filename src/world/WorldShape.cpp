/*
 * Turns the authored settings of shapes and volumes into engine components on their own game
 * object. A shape is drawn and may also block, while a volume adds only a collider. Neither Build
 * looks for components added earlier, so call it once per object.
 */
#include "world/WorldShape.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace game {

// The match is exact, case included: "Box" is found, "box" gives nullopt.
std::optional<engine::PrimitiveType> WorldShape::ParsePrimitive(std::string_view name) {
    using P = engine::PrimitiveType;
    static constexpr std::pair<std::string_view, P> names[] = {
        {"Box", P::Box},           {"RoundedBox", P::RoundedBox}, {"Sphere", P::Sphere},
        {"Cylinder", P::Cylinder}, {"Capsule", P::Capsule},       {"Cone", P::Cone},
        {"Plane", P::Plane},
    };
    for (auto& [n, p] : names)
        if (n == name) return p;
    return std::nullopt;
}

void WorldShape::Build(engine::PrimitiveType primitive, engine::Color color, engine::Color emission, bool solid) {
    _primitive = primitive;
    _solid = solid;
    auto& renderer = gameObject().AddComponent<engine::MeshRenderer>(primitive);
    renderer.GetMaterial().SetColor(color);
    renderer.GetMaterial().SetEmission(emission);
    // The scale of the object gives the size, so a unit box matches every primitive's bounds.
    if (solid) gameObject().AddComponent<engine::BoxCollider>(engine::Vec3(1, 1, 1));
}

void WorldVolume::Build(engine::Vec3 size, engine::Vec3 center, bool trigger) {
    auto& collider = gameObject().AddComponent<engine::BoxCollider>(size);
    collider.SetCenter(center);
    collider.SetTrigger(trigger);
    // A trigger is marked so that navigation ignores it; a solid volume keeps the collider's
    // default area.
    if (trigger) collider.SetNavArea(engine::NavArea::Ignore);
}

}  // namespace game
