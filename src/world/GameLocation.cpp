/*
 * Tracks one location's availability, its stored visit count and the colliders inside it.
 * Availability checks and spawner subscriptions start once the location is both enabled and
 * initialized, in either order. Trigger events are passed on as the location's own events, and a
 * call to OnColliderFullyInside then counts player visits and informs the object that entered. The
 * first counted visit ends the availability announcements.
 */
#include "world/GameLocation.h"

#include "core/save/IDataProvider.h"
#include "core/utils/GameEvents.h"
#include "economy/IExperienceService.h"
#include "engine/base/Log.h"
#include "engine/scene/Container.h"
#include "engine/scene/GameObject.h"
#include "truck/ILocationChangeHandler.h"
#include "world/LocationEvents.h"
#include "world/PlayerTruckQuery.h"

#include <stdexcept>

namespace game {

namespace {
// Part of the save key, after the location's prefix; changing it would orphan the counts already
// stored.
constexpr const char* VisitsAmountKey = "VisitsAmount";
}

GameLocation::~GameLocation() = default;

std::string GameLocation::LocationVariablesPrefFor(LocationType type) {
    return "Location." + std::string(ToString(type)) + ".Variable.";
}

void GameLocation::Initialize(IExperienceService& experienceService, IDataProvider& dataProvider) {
    _experienceService = &experienceService;
    _dataProvider = &dataProvider;
    // Set before the event, so a handler that enables the location takes the direct path instead
    // of subscribing too late.
    _isInitialized = true;
    Initialized.Invoke();
}

engine::Transform& GameLocation::PointerTarget() const { return _pointerTarget ? *_pointerTarget : transform(); }

std::int64_t GameLocation::VisitsAmount() const {
    return _dataProvider ? _dataProvider->GetLong(LocationVariablesPref() + VisitsAmountKey) : 0;
}

void GameLocation::SetVisitsAmount(std::int64_t value) {
    if (_dataProvider) _dataProvider->SetLong(LocationVariablesPref() + VisitsAmountKey, value);
}

// Reaching the level exactly is enough: a location that opens at 5 is available at level 5.
// Without a service it stays closed.
bool GameLocation::IsAvailable() const { return _experienceService && _experienceService->CurrentLevel() >= _levelForOpen; }

void GameLocation::ThrowMissingObject() const {
    throw std::logic_error("Location " + std::string(ToString(_type)) + " has no interactive object of that type");
}

void GameLocation::OnEnable() {
    _active = true;
    if (_isInitialized) {
        // A non-zero token means a subscription is already waiting, so enabling again before
        // initialization does not add another.
        OnInitializedWhileActive();
    } else if (_initializedToken == 0) {
        _initializedToken = Initialized.Subscribe([this] {
            Initialized.Unsubscribe(_initializedToken);
            _initializedToken = 0;
            // The location may have been disabled while waiting; the next OnEnable then starts it,
            // as it is initialized by that time.
            if (_active) OnInitializedWhileActive();
        });
    }
}

void GameLocation::OnDisable() {
    _active = false;
    _levelChanged.Disconnect();
    UnsubscribeSpawners();
}

void GameLocation::OnInitializedWhileActive() {
    // The Connected check prevents a second level subscription, which would announce the location
    // twice per level change.
    if (!_levelChanged.Connected() && _experienceService)
        _levelChanged = _experienceService->LevelChanged.Connect([this] { CheckAvailability(); });
    SubscribeSpawners();
}

void GameLocation::CheckAvailability() {
    // Raised at every level change until the first visit, by design: the pointers and the
    // reports rely on it.
    if (!IsAvailable() || VisitsAmount() > 0) return;
    LocationBecameAvailable.Invoke(*this);
    GameEvents::Raise(LocationOpened{_type});
}

void GameLocation::OnTriggerEnter(engine::Collider& other) {
    if (_active) TriggerEnter.Invoke(*this, other);
}

void GameLocation::OnTriggerExit(engine::Collider& other) {
    if (_active) TriggerExit.Invoke(*this, other);
}

void GameLocation::OnColliderFullyInside(engine::Collider& collider) {
    ColliderFullyInside.Invoke(*this, collider);
    auto& object = collider.gameObject();
    if (CarriesPlayerTruck(object)) {
        // The count is stored before the event, so listeners on a first visit already read 1.
        SetVisitsAmount(VisitsAmount() + 1);
        PlayerVisitedLocation.Invoke(*this);
    }
    // Applies to whatever object carries a handler, not just the player's truck; the movement
    // modifier is delivered before the location.
    if (auto* handler = object.GetComponent<ILocationChangeHandler>()) {
        handler->OnMovementModifierChanged(GetMovementCoreModifier());
        handler->OnLocationChanged(*this);
    }
}

}  // namespace game
