#pragma once
// InteractableDoorItem: one door leaf and the data of its kind.
namespace engine {
class GameObject;
}

namespace game {

class InteractableDoorData;

struct InteractableDoorItem {
    engine::GameObject* DoorItem = nullptr;
    const InteractableDoorData* DoorData = nullptr;  // shared by every leaf of the kind
};

}  // namespace game
