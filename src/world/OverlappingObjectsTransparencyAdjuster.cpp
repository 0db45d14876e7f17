/*
 * Casts rays from its own object to the watched one at a fixed interval and makes the decor in
 * between see-through. Each cast gathers the controllers it hits in _buffer, compares them with
 * _current from the cast before, and switches only those that entered or left. Both maps pair a
 * controller with its game object, so that the object's life can be checked before the controller
 * is used.
 */
#include "world/OverlappingObjectsTransparencyAdjuster.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "world/MeshTransparentController.h"

namespace game {

void OverlappingObjectsTransparencyAdjuster::SetWatchedObject(engine::Transform* watched) {
    _watched = watched;
    _watchedObject = watched ? &watched->gameObject() : nullptr;
    _elapsed = _rayCastRate;  // the next frame casts
}

engine::Transform* OverlappingObjectsTransparencyAdjuster::WatchedObject() const {
    // The object is remembered beside its transform so that this check need not go through a
    // transform that may be gone.
    return _watched && GetWorld().IsAlive(_watchedObject) ? _watched : nullptr;
}

void OverlappingObjectsTransparencyAdjuster::Update() {
    _elapsed += GetWorld().GetTime().deltaTime;
    if (_elapsed < _rayCastRate) return;
    _elapsed = 0.0f;
    Cast();
}

void OverlappingObjectsTransparencyAdjuster::Cast() {
    engine::Transform* watched = WatchedObject();
    if (!watched) return;
    auto& physics = engine::PhysicsWorld::Of(GetWorld());
    engine::Vec3 from = transform().Position();
    engine::Vec3 centre = watched->Position() + engine::Vec3(0, 1.0f, 0);
    engine::Vec3 along = watched->Forward() * _halfLength;
    _buffer.clear();
    // Three rays, to the middle and both ends, catch decor that hides only part of the truck.
    for (engine::Vec3 target : {centre, centre + along, centre - along}) {
        engine::Vec3 d = target - from;
        float length = engine::Magnitude(d);
        if (length < 1e-3f) continue;
        // Only what stands before the truck; the ground and objects behind it stay as they are.
        float reach = std::min(length - 0.5f, _rayCastDistance);
        for (const engine::RaycastHit& hit : physics.RaycastAll(from, d / length, reach, engine::kAllLayers,
                                                                  engine::QueryTriggers::Ignore)) {
            if (!hit.collider) continue;
            auto* c = hit.collider->gameObject().GetComponentInParent<MeshTransparentController>();
            // Decor without a controller is ignored, and one hit by several rays or colliders is
            // entered once.
            if (!c || _buffer.count(c)) continue;
            _buffer.emplace(c, &c->gameObject());
        }
    }
    for (auto& [c, owner] : _buffer)
        if (!_current.count(c)) c->SetTransparentMaterial();
    // Decor destroyed since the last cast is skipped; it leaves _current with the swap below.
    for (auto& [c, owner] : _current)
        if (!_buffer.count(c) && GetWorld().IsAlive(owner)) c->SetDefaultMaterial();
    _current.swap(_buffer);
    _buffer.clear();
}

}  // namespace game
