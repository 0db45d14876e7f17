/*
 * Passes on trigger contacts of the object's sphere as trash events, and answers on request what
 * overlaps it now. The query does not build on earlier events: it asks physics afresh with
 * _radius, which is why SetRadius writes both that field and the collider.
 */
#include "truck/TrashCollectorAgent.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "trash/Trash.h"

#include <array>

namespace game {

void TrashCollectorAgent::Awake() {
    // Without a sphere on the object _radius keeps its earlier value, and queries still work with
    // it.
    _sphere = gameObject().GetComponent<engine::SphereCollider>();
    if (_sphere) _radius = _sphere->Radius();
}

void TrashCollectorAgent::OnTriggerEnter(engine::Collider& other) {
    if (auto* trash = other.gameObject().GetComponent<Trash>()) TrashEnter.Invoke(trash);
}

void TrashCollectorAgent::OnTriggerExit(engine::Collider& other) {
    if (auto* trash = other.gameObject().GetComponent<Trash>()) TrashExit.Invoke(trash);
}

void TrashCollectorAgent::SetRadius(float radius) {
    _radius = radius;
    if (_sphere) _sphere->SetRadius(radius);
}

void TrashCollectorAgent::QueryTrashInRange(std::vector<Trash*>& out) {
    auto& physics = engine::PhysicsWorld::Of(GetWorld());
    int layer = physics.Layers().NameToLayer(TrashLayerName);
    // A negative index means the layer name is unknown and cannot become a mask bit; out stays as
    // it was.
    if (layer < 0) return;
    std::array<engine::Collider*, MaxRadiusCapacity> buffer{};
    int n = physics.OverlapSphere(transform().Position(), _radius, buffer, engine::PhysicsLayers::Bit(layer),
                                  engine::QueryTriggers::Collide);
    // Appends without clearing out, so the caller empties a reused list first. Colliders without
    // Trash are skipped.
    for (int i = 0; i < n; ++i)
        if (auto* trash = buffer[i]->gameObject().GetComponent<Trash>()) out.push_back(trash);
}

}  // namespace game
