/*
 * Turns trigger contacts of a Zorbel into enter and exit notices, running the virtual hook before
 * the public event. Colliders whose object has no Zorbel are ignored.
 */
#include "world/InteractiveObject.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "truck/Zorbel.h"

namespace game {

void InteractiveObject::Awake() {
    _collider = gameObject().GetComponent<engine::Collider>();
    if (_collider) _collider->SetTrigger(true);
}

void InteractiveObject::OnTriggerEnter(engine::Collider& other) {
    Zorbel* truck = other.gameObject().GetComponent<Zorbel>();
    // While the flag is set further enters are dropped, so overlapping contacts raise TruckEnter
    // once.
    if (!truck || _isTruckInside) return;
    _isTruckInside = true;
    _truckInside = truck;
    OnTruckEnter(*truck);
    TruckEnter.Invoke(*truck);
}

void InteractiveObject::OnTriggerExit(engine::Collider& other) {
    Zorbel* truck = other.gameObject().GetComponent<Zorbel>();
    if (!truck || !_isTruckInside) return;
    _isTruckInside = false;
    OnTruckExit(*truck);
    TruckExit.Invoke(*truck);
}

}  // namespace game
