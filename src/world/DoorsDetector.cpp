/*
 * Tweens door leaves between an open and a closed pose. Awake turns the object's collider into a
 * trigger and builds the leaves from the door items, so items added later are not picked up.
 * Trigger enter and exit then run OpenDoors and CloseDoors, which check that a leaf is still alive
 * before touching its transform.
 */
#include "world/DoorsDetector.h"

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tweens/TransformTweens.h"

namespace game {

void DoorsDetector::AddDoorItem(engine::GameObject& leaf, const InteractableDoorData& data) {
    _ownedData.push_back(data);
    _doorItems.push_back({&leaf, &_ownedData.back()});
}

void DoorsDetector::Awake() {
    if (auto* collider = gameObject().GetComponent<engine::Collider>())
        collider->SetTrigger(true);
    else
        engine::Log::Warning("[DoorsDetector] \"{}\" has no collider: its doors never open", gameObject().Name());
    _leaves.clear();
    for (const InteractableDoorItem& item : _doorItems) {
        if (!item.DoorItem || !item.DoorData) {
            engine::Log::Warning("[DoorsDetector] \"{}\" has a door item without leaf or data; skipped", gameObject().Name());
            continue;
        }
        Leaf leaf{item.DoorItem, *item.DoorData};
        // Works on the leaf's own copy, so the data the item points to stays unchanged.
        leaf.data.InitData(item.DoorItem->transform());
        _leaves.push_back(leaf);
    }
}

void DoorsDetector::OnDestroy() {
    // Stops tweens still running on leaves that outlive the detector.
    for (Leaf& leaf : _leaves)
        if (GetWorld().IsAlive(leaf.object)) engine::DOKill(leaf.object->transform());
}

void DoorsDetector::OpenDoors() {
    for (Leaf& leaf : _leaves) {
        if (!GetWorld().IsAlive(leaf.object)) continue;
        engine::Transform& t = leaf.object->transform();
        // An unfinished closing tween would otherwise fight the opening one over the same
        // transform.
        engine::DOKill(t);
        engine::DOLocalMove(t, leaf.data.OpenStateVector, leaf.data.OpenDuration).SetEase(engine::Ease::Linear);
        // The scale finishes halfway through the move: at 0.375 s for a 0.75 s opening.
        engine::DOScale(t, leaf.data.OpenStateScale, leaf.data.OpenDuration * 0.5f).SetEase(engine::Ease::Linear);
    }
}

void DoorsDetector::CloseDoors() {
    for (Leaf& leaf : _leaves) {
        if (!GetWorld().IsAlive(leaf.object)) continue;
        engine::Transform& t = leaf.object->transform();
        engine::DOKill(t);
        // With 0.75 s, the scale waits 0.1875 s and runs 0.5625 s.
        const float d = leaf.data.CloseDuration;
        engine::DOLocalMove(t, leaf.data.GetCloseStateVector(), d).SetEase(engine::Ease::Linear);
        // The scale waits a quarter of the move and ends with it.
        engine::DOScale(t, leaf.data.GetCloseStateScale(), d * 0.75f).SetDelay(d * 0.25f).SetEase(engine::Ease::Linear);
    }
}

}  // namespace game
