#pragma once
// UiPointerController: creates the screen-edge pointers: one towards each newly opened location
// until its first visit. Quest pointers follow the player's quest state.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"
#include "hud/ViewFactory.h"

#include <map>
#include <vector>

namespace engine {
class Camera;
}

namespace game {

class GameLocation;
class LocationController;
class PlayerInstanceController;
class UIPointer;

class UiPointerController final : public engine::Component {
public:
    void SetTemplate(ViewFactory pointer) { _pointerTemplate = std::move(pointer); }
    // The part of the pointers' parent the pointers may use, in 0..1 of its size.
    void SetNormalizedSpaceRect(engine::UiRect r) { _normalizedSpaceRect = r; }
    void Initialize(LocationController& locations, PlayerInstanceController* player);

    // The pointer towards a location (one per location however often it is announced).
    UIPointer* PointerOf(const GameLocation& location) const;
    std::size_t PointerCount() const;
    bool PlayerHasQuest() const { return _playerHasQuest; }
    engine::UiRect AvailableSpaceRect() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLocationBecameAvailable(GameLocation& location);

    ViewFactory _pointerTemplate;
    engine::UiRect _normalizedSpaceRect{0.06f, 0.14f, 0.88f, 0.7f};
    LocationController* _locations = nullptr;
    PlayerInstanceController* _player = nullptr;
    std::map<const GameLocation*, engine::GameObject*> _locationPointers;
    bool _playerHasQuest = false;
    engine::ScopedConnection _available, _questAccepted, _questCompleted;
};

}  // namespace game
