/*
 * Picks one world position per call for a landing piece. A group passes the request to a random
 * child, which may be another group, and a shape works it out from its own transform.
 */
#include "trash/GarbageParent.h"

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#include <stdexcept>

namespace game {

engine::Vec3 GarbageParentGroup::GetSpawnPosition() {
    if (_parents.empty()) return transform().Position();
    auto& rng = GetWorld().Rng();
    // Relies on Range leaving out its upper bound: 3 children need an index from 0 to 2.
    return _parents[static_cast<std::size_t>(rng.Range(0, static_cast<int>(_parents.size())))]->GetSpawnPosition();
}

engine::Vec3 GarbageParentShape::GetSpawnPosition() {
    auto& rng = GetWorld().Rng();
    switch (_shape) {
        case Shape::Point:
            return transform().Position();
        case Shape::Circle: {
            // A point on the unit sphere flattened: lands more often near the rim than the centre.
            const engine::Vec3 p = rng.OnUnitSphere();
            return transform().Position() + engine::Vec3(p.x * _radius, 0.0f, p.z * _radius);
        }
        case Shape::Quad: {
            const float x = rng.Range(-_sideSize.x / 2.0f, _sideSize.x / 2.0f);
            const float z = rng.Range(-_sideSize.y / 2.0f, _sideSize.y / 2.0f);
            // Drawn in local space, so the rectangle turns and scales with the object: sides of 4
            // by 2 give x from -2 to 2 and z from -1 to 1.
            return transform().TransformPoint(engine::Vec3(x, 0.0f, z));
        }
    }
    throw std::out_of_range("Unknown garbage parent shape " + std::to_string(static_cast<int>(_shape)));
}

}  // namespace game
