/*
 * Creates a pointer towards each location that becomes available and has not been visited, and
 * follows whether the player has a quest. Initialize supplies the sources, OnEnable connects to
 * their events and OnDisable disconnects. The pointers are kept in a map by location, whose
 * entries may outlast the objects they name, so lookups test that an object is alive before using
 * it.
 */
#include "hud/UiPointerController.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "hud/UIPointer.h"
#include "truck/PlayerInstanceController.h"
#include "world/GameLocation.h"
#include "world/LocationController.h"

namespace game {

void UiPointerController::Initialize(LocationController& locations, PlayerInstanceController* player) {
    _locations = &locations;
    _player = player;
    // OnEnable does nothing until the locations are known, so an already enabled component
    // connects here. Its check for an existing connection keeps a second call harmless.
    if (IsActiveAndEnabled()) OnEnable();
}

engine::UiRect UiPointerController::AvailableSpaceRect() const {
    const auto* rect = gameObject().GetComponent<engine::RectTransform>();
    const engine::Vec2 size = rect ? rect->Rect().Size() : engine::Vec2(720, 1280);
    const engine::UiRect& n = _normalizedSpaceRect;
    // On a 720 x 1280 parent the default space gives x 43.2, y 179.2, width 633.6 and height 896.
    return {n.x * size.x, n.y * size.y, n.width * size.x, n.height * size.y};
}

void UiPointerController::OnEnable() {
    if (!_locations || _available.Connected()) return;
    _available = _locations->LocationBecameAvailable.Connect([this](GameLocation& l) { OnLocationBecameAvailable(l); });
    if (_player) {
        _questAccepted = _player->QuestAccepted.Connect([this] { _playerHasQuest = true; });
        _questCompleted = _player->QuestCompleted.Connect([this] { _playerHasQuest = false; });
    }
}

void UiPointerController::OnDisable() {
    _available.Disconnect();
    _questAccepted.Disconnect();
    _questCompleted.Disconnect();
}

UIPointer* UiPointerController::PointerOf(const GameLocation& location) const {
    auto it = _locationPointers.find(&location);
    // A destroyed pointer counts as none, which lets a later announcement create a new one and
    // overwrite the stale entry.
    if (it == _locationPointers.end() || !GetWorld().IsAlive(it->second)) return nullptr;
    return it->second->GetComponent<UIPointer>();
}

std::size_t UiPointerController::PointerCount() const {
    std::size_t n = 0;
    for (auto& [loc, o] : _locationPointers)
        if (GetWorld().IsAlive(o)) ++n;
    return n;
}

void UiPointerController::OnLocationBecameAvailable(GameLocation& location) {
    // The controller announces a location at every level change until its first visit: keep one
    // pointer per location instead of stacking another each time.
    if (location.VisitsAmount() > 0 || PointerOf(location)) return;
    engine::Camera* camera = engine::Camera::Main(GetWorld());
    if (!camera || !_pointerTemplate) return;
    engine::GameObject* o = _pointerTemplate(&transform());
    UIPointer* pointer = o ? o->GetComponent<UIPointer>() : nullptr;
    if (!pointer) return;
    GameLocation* l = &location;
    // The condition is handed over as a function, so the visit count can be read again later.
    pointer->Setup(
        *camera, location.PointerTarget(), [l] { return l->VisitsAmount() <= 0; }, AvailableSpaceRect());
    _locationPointers[&location] = o;
}

}  // namespace game
