/*
 * Ties a gate to one location: the authored part names the location type, the barriers and an
 * optional pop-up, and Initialize looks the location up. The trigger callbacks and Start then
 * decide when TryOpenGates runs. Barriers and pop-up are held as bare pointers that this class
 * never deletes.
 */
#pragma once
// LocationGatesController: the gate at a location's entrance; opens its barriers for good once
// the player, having reached the opening level, drives into the gate volume.
#include "engine/base/Event.h"
#include "engine/physics/ColliderEvents.h"
#include "engine/scene/Component.h"
#include "world/LocationType.h"

#include <vector>

namespace game {

class Barrier;
class GameLocation;
class GatesPopUp;
class IExperienceService;
class LocationController;

class LocationGatesController : public engine::Component, public engine::ITriggerListener {
public:
    LocationGatesController() = default;
    explicit LocationGatesController(LocationType locationToOpened) : _locationToOpened(locationToOpened) {}

    // Authored.
    void SetLocationToOpen(LocationType type) { _locationToOpened = type; }
    // Add barriers before the gate opens; TryOpenGates does its work once and would pass over a
    // later one.
    void AddBarrier(Barrier& barrier) { _barriers.push_back(&barrier); }
    void SetPopUp(GatesPopUp* popUp) { _gatesPopUp = popUp; }

    void Initialize(LocationController& locationController, IExperienceService& experienceService);
    void TryOpenGates();

    bool IsOpen() const { return _isOpen; }
    bool IsInitialized() const { return _isInitialized; }
    LocationType LocationToOpen() const { return _locationToOpened; }
    GameLocation* ObservableLocation() const { return _observableLocation; }

    engine::Event<> Initialized;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void OnStarted();

    LocationType _locationToOpened = LocationType::NONE;
    std::vector<Barrier*> _barriers;
    GatesPopUp* _gatesPopUp = nullptr;
    LocationController* _locationController = nullptr;
    // Null until Initialize finds the location, and also after a failed lookup.
    GameLocation* _observableLocation = nullptr;
    bool _isOpen = false;
    bool _isInitialized = false;
    // Zero means no pending subscription, which lets Start subscribe at most once at a time.
    engine::EventToken _initializedToken = 0;
};

}  // namespace game
