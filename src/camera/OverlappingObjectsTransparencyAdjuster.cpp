/*
 * Finds the decor between this object and the watched truck at a fixed interval and fades it. Each
 * cast builds a fresh set of controllers from physics rays and, for decor marked for it, from
 * tests against drawn bounds. Comparing that set with the previous one shows which controllers to
 * fade and which to restore, so unchanged decor is not touched. Both sets keep the owner object
 * beside the controller, so that its life can be checked before the controller is used.
 */
#include "camera/OverlappingObjectsTransparencyAdjuster.h"

#include "camera/MeshTransparentController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
// Whether the segment from `from` along `dir` (unit) for `length` metres crosses the box.
bool SegmentCrosses(engine::Vec3 from, engine::Vec3 dir, float length, const engine::Bounds& box) {
    // The interval of the segment inside the box, narrowed axis by axis. For a box from 4 to 6 m
    // straight ahead, a 10 m segment gives 4 to 6 and crosses; a 3 m segment ends before 4 and
    // does not. Starting at 0 leaves out boxes behind the origin.
    float enter = 0.0f, leave = length;
    const float o[3] = {from.x, from.y, from.z}, d[3] = {dir.x, dir.y, dir.z};
    const float lo[3] = {box.min.x, box.min.y, box.min.z}, hi[3] = {box.max.x, box.max.y, box.max.z};
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces: dividing would blow up, so the origin must already lie
        // between them.
        if (std::abs(d[i]) < 1e-6f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return false;
            continue;
        }
        float a = (lo[i] - o[i]) / d[i], b = (hi[i] - o[i]) / d[i];
        // A negative direction meets the upper face first.
        if (a > b) std::swap(a, b);
        enter = std::max(enter, a);
        leave = std::min(leave, b);
        if (enter > leave) return false;
    }
    return true;
}
}  // namespace

void OverlappingObjectsTransparencyAdjuster::SetWatchedObject(engine::Transform* watched) {
    _watched = watched;
    _watchedObject = watched ? &watched->gameObject() : nullptr;
    _elapsed = _rayCastRate;  // the next frame casts
    // The next cast lists the decor again, so objects created since the last truck are included.
    _byBoundsListed = false;
}

engine::Transform* OverlappingObjectsTransparencyAdjuster::WatchedObject() const {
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
    if (!_byBoundsListed) ListByBounds();
    auto& physics = engine::PhysicsWorld::Of(GetWorld());
    engine::Vec3 from = transform().Position();
    engine::Vec3 centre = watched->Position() + engine::Vec3(0, 1.0f, 0);
    engine::Vec3 along = watched->Forward() * _halfLength;
    _buffer.clear();
    // Three rays, to a point 1 m above the truck's position and to points ahead of and behind it,
    // so decor hiding just one end of the truck also fades.
    for (engine::Vec3 target : {centre, centre + along, centre - along}) {
        engine::Vec3 d = target - from;
        float length = engine::Magnitude(d);
        if (length < 1e-3f) continue;
        // Only what stands before the truck; the ground and objects behind it stay as they are.
        float reach = std::min(length - 0.5f, _rayCastDistance);
        // The reach stops half a metre short of the target point. Triggers are skipped, since they
        // are not drawn and hide nothing.
        for (const engine::RaycastHit& hit :
             physics.RaycastAll(from, d / length, reach, engine::kAllLayers, engine::QueryTriggers::Ignore)) {
            if (!hit.collider) continue;
            // The collider may sit on a child, while the controller is on the decor's root.
            auto* c = hit.collider->gameObject().GetComponentInParent<MeshTransparentController>();
            if (!c || _buffer.count(c)) continue;
            _buffer.emplace(c, &c->gameObject());
        }
        for (auto& [c, owner] : _byBounds) {
            engine::Bounds box;
            // Decor found by an earlier ray or destroyed since the listing is skipped. DrawnBounds
            // returning false means there is nothing to test.
            if (_buffer.count(c) || !GetWorld().IsAlive(owner) || !c->DrawnBounds(box)) continue;
            if (SegmentCrosses(from, d / length, reach, box)) _buffer.emplace(c, owner);
        }
    }
    for (auto& [c, owner] : _buffer)
        if (!_current.count(c)) c->SetTransparentMaterial();
    // Decor that has left the line of sight gets its solid look back, unless it was destroyed
    // since the last cast.
    for (auto& [c, owner] : _current)
        if (!_buffer.count(c) && GetWorld().IsAlive(owner)) c->SetDefaultMaterial();
    // The new set becomes the reference for the next cast, and the old one is emptied for reuse.
    _current.swap(_buffer);
    _buffer.clear();
}

void OverlappingObjectsTransparencyAdjuster::ListByBounds() {
    // The scene search runs once per watched object instead of on every cast.
    _byBoundsListed = true;
    _byBounds.clear();
    for (MeshTransparentController* c : GetWorld().FindObjectsOfType<MeshTransparentController>())
        if (c->ByBounds()) _byBounds.emplace_back(c, &c->gameObject());
}

}  // namespace game
