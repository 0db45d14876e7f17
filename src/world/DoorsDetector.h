#pragma once
// DoorsDetector: automatic doors: every collider entering its trigger volume opens the leaves,
// every collider leaving closes them, each move starting from wherever the leaf is.
#include "engine/physics/ColliderEvents.h"
#include "engine/scene/Component.h"
#include "world/InteractableDoorData.h"
#include "world/InteractableDoorItem.h"

#include <deque>
#include <vector>

namespace game {

class DoorsDetector final : public engine::Component, public engine::ITriggerListener {
public:
    DoorsDetector() = default;
    explicit DoorsDetector(std::vector<InteractableDoorItem> doorItems) : _doorItems(std::move(doorItems)) {}
    // A leaf with data of its own (authored in a scene document); before the detector wakes.
    void AddDoorItem(engine::GameObject& leaf, const InteractableDoorData& data);

    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider&) override { OpenDoors(); }
    void OnTriggerExit(engine::Collider&) override { CloseDoors(); }

    void OpenDoors();
    void CloseDoors();

    const std::vector<InteractableDoorItem>& DoorItems() const { return _doorItems; }

private:
    struct Leaf {
        engine::GameObject* object;
        // The kind's data copied per leaf: the closed pose belongs to this leaf, not to every
        // leaf of the kind in the scene.
        InteractableDoorData data;
    };
    std::vector<InteractableDoorItem> _doorItems;
    std::deque<InteractableDoorData> _ownedData;  // stable addresses for the items above
    std::vector<Leaf> _leaves;
};

}  // namespace game
