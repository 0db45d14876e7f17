/*
 * Opens a location's barriers once that location is available, and shows a pop-up to the player's
 * truck until then. Initialize and Start may come in either order: the opening check at start runs
 * only after both, through the Initialized event when Start comes first. Later checks come from
 * the trigger volume, and the open flag ends them for good.
 */
#include "world/LocationGatesController.h"

#include "economy/IExperienceService.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Container.h"
#include "engine/scene/GameObject.h"
#include "trash/Barrier.h"
#include "world/GameLocation.h"
#include "world/GatesPopUp.h"
#include "world/LocationController.h"
#include "world/PlayerTruckQuery.h"

namespace game {

void LocationGatesController::Initialize(LocationController& locationController, IExperienceService& experienceService) {
    _locationController = &locationController;
    _observableLocation = locationController.GetLocation(_locationToOpened);
    if (!_observableLocation) {
        engine::Log::Error("[LocationGatesController] No location {} for the gate {}", ToString(_locationToOpened),
                           gameObject().Name());
        // The gate stays uninitialized here, so neither Start nor the trigger can open it.
        return;
    }
    if (_gatesPopUp) _gatesPopUp->Initialize(_observableLocation->LevelForOpen(), experienceService);
    _isInitialized = true;
    Initialized.Invoke();
}

void LocationGatesController::Start() {
    if (_isInitialized) {
        OnStarted();
    } else if (_initializedToken == 0) {
        _initializedToken = Initialized.Subscribe([this] {
            // One shot: a second Initialize must not run OnStarted again.
            Initialized.Unsubscribe(_initializedToken);
            _initializedToken = 0;
            OnStarted();
        });
    }
}

void LocationGatesController::OnStarted() {
    if (_gatesPopUp) _gatesPopUp->SetValue(_observableLocation->LevelForOpen());
    // Checked first so that a location still closed does not raise the pop-up at start.
    if (_observableLocation->IsAvailable()) TryOpenGates();
}

void LocationGatesController::OnTriggerEnter(engine::Collider& other) {
    if (_isInitialized && CarriesPlayerTruck(other.gameObject())) TryOpenGates();
}

void LocationGatesController::OnTriggerExit(engine::Collider&) {
    if (_gatesPopUp) _gatesPopUp->Hide();
}

void LocationGatesController::TryOpenGates() {
    if (_isOpen || !_observableLocation) return;
    if (!_observableLocation->IsAvailable()) {
        if (_gatesPopUp) _gatesPopUp->Show();
        return;
    }
    _isOpen = true;
    for (auto* b : _barriers) b->SetState(true, true);
}

}  // namespace game
