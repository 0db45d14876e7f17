/*
 * Answers location queries by walking one list of pointers and, while enabled, passes the
 * locations' events on as its own. Enabling subscribes to the locations and hands them to the
 * resolver; disabling undoes both, so the pair can repeat without double delivery. A location
 * added while enabled stays unwired until the next enable.
 */
#include "world/LocationController.h"

#include "world/GameLocation.h"

#include <algorithm>

namespace game {

LocationController::LocationController() : _collidersLocationResolver(std::make_unique<CollidersLocationResolver>()) {}

LocationController::~LocationController() = default;

bool LocationController::IsInitialized() const {
    // True for an empty list as well, as all_of finds nothing to refuse.
    return std::all_of(_locations.begin(), _locations.end(), [](GameLocation* l) { return l->IsInitialized(); });
}

GameLocation* LocationController::GetLocation(LocationType type) const {
    for (auto* l : _locations)
        if (l->Type() == type) return l;
    return nullptr;
}

std::vector<GameLocation*> LocationController::GetLocations(const std::vector<LocationType>& types) const {
    if (types.empty()) return _locations;
    std::vector<GameLocation*> out;
    // Walks the locations rather than `types`, so a type listed twice yields no doubles.
    for (auto* l : _locations)
        if (std::find(types.begin(), types.end(), l->Type()) != types.end()) out.push_back(l);
    return out;
}

std::vector<GameLocation*> LocationController::GetAvailableLocations() const {
    std::vector<GameLocation*> out;
    for (auto* l : _locations)
        if (l->IsAvailable()) out.push_back(l);
    return out;
}

void LocationController::OnEnable() {
    for (auto* l : _locations) {
        _connections.push_back(l->LocationBecameAvailable.Connect([this](GameLocation& g) { LocationBecameAvailable(g); }));
        _connections.push_back(
            l->ColliderFullyInside.Connect([this](GameLocation& g, engine::Collider& c) { ColliderChangedLocation(g, c); }));
        _collidersLocationResolver->AddLocation(*l);
    }
}

void LocationController::OnDisable() {
    _connections.clear();
    _collidersLocationResolver->RemoveAll();
}

}  // namespace game
