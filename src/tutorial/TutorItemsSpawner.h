#pragma once
// TutorItemsSpawner: places the tutorial's objects (the swipe hint on the HUD, barrels in the
// world) at named positions and keeps a record of who asked for each one.
#include "engine/scene/Component.h"
#include "tutorial/TutorData.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class TutorItemsSpawner final : public engine::Component {
public:
    struct SpawnedItemData {
        ItemsId Id = ItemsId::None;
        game::PositionId PositionId = game::PositionId::None;
        engine::GameObject* Object = nullptr;
        std::string RequesterId;
    };

    // Creates the named positions: canvas ones under `canvas`, world ones as scene objects.
    void Build(const TutorData& data, engine::Transform* canvas);

    // std::out_of_range when the item or the position is not authored.
    engine::GameObject& SpawnItem(ItemsId id, const std::string& requesterId, PositionId position);
    // std::invalid_argument when no record matches all three.
    engine::GameObject& GetItem(ItemsId id, const std::string& requesterId, PositionId position);
    // Destroys every object of that id whose position or requester matches.
    void DestroyItem(ItemsId id, const std::string& requesterId, PositionId position);
    engine::Transform& GetSpawnPosition(PositionId position);

    std::size_t CountOf(ItemsId id) const;

private:
    void BuildItem(const TutorItemData& item, engine::GameObject& root);

    std::vector<TutorItemData> _items;
    std::vector<std::pair<PositionId, engine::Transform*>> _positions;
    std::map<ItemsId, std::vector<SpawnedItemData>> _currentlySpawnedItems;
};

}  // namespace game
