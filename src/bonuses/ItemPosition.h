#pragma once
// ItemPosition: an authored spot for an NPC or a quest's bonus, and whether a quest holds it.
namespace engine {
class Transform;
}

namespace game {

struct ItemPosition {
    engine::Transform* Transform = nullptr;
    bool IsOccupied = false;
};

}  // namespace game
