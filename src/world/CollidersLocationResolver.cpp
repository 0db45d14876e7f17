/*
 * Keeps a list per collider of the locations it is inside, in order of entry, and tells a location
 * when it becomes the current one. The subscribed locations' enter and exit events feed the lists.
 * The front of a list is the current location, so a newer overlapping volume takes over only once
 * the older ones are left.
 */
#include "world/CollidersLocationResolver.h"

#include "world/GameLocation.h"

#include <algorithm>

namespace game {

CollidersLocationResolver::~CollidersLocationResolver() { RemoveAll(); }

void CollidersLocationResolver::AddLocation(GameLocation& location) {
    Subscription s{&location, {}, {}};
    s.enter = location.TriggerEnter.Connect([this](GameLocation& l, engine::Collider& c) { OnLocationEnter(l, c); });
    s.exit = location.TriggerExit.Connect([this](GameLocation& l, engine::Collider& c) { OnLocationExit(l, c); });
    _subscriptions.push_back(std::move(s));
}

void CollidersLocationResolver::RemoveLocation(GameLocation& location) {
    std::erase_if(_subscriptions, [&](const Subscription& s) { return s.location == &location; });
}

void CollidersLocationResolver::RemoveAll() { _subscriptions.clear(); }

void CollidersLocationResolver::OnLocationEnter(GameLocation& location, engine::Collider& collider) {
    auto& data = _colliders[&collider];
    data.handledCollider = &collider;
    data.currentlyTriggeredLocations.push_back(&location);
    // Entering A and then B gives [A, B]: A stays current and B is not told yet.
    if (data.currentlyTriggeredLocations.size() == 1) {
        data.currentLocation = &location;
        location.OnColliderFullyInside(collider);
    }
}

void CollidersLocationResolver::OnLocationExit(GameLocation& location, engine::Collider& collider) {
    auto it = _colliders.find(&collider);
    if (it == _colliders.end()) return;
    auto& list = it->second.currentlyTriggeredLocations;
    auto found = std::find(list.begin(), list.end(), &location);
    if (found != list.end()) list.erase(found);
    // The entry must go before OldestLocation() is reached, since front() on an empty vector is
    // undefined.
    if (list.empty()) {
        _colliders.erase(it);
        return;
    }
    ColliderData& data = it->second;
    // From [A, B], leaving A makes B current and tells it; leaving B changes nothing.
    if (data.currentLocation != data.OldestLocation()) {
        data.currentLocation = data.OldestLocation();
        data.currentLocation->OnColliderFullyInside(collider);
    }
}

GameLocation* CollidersLocationResolver::CurrentLocationOf(const engine::Collider& collider) const {
    auto it = _colliders.find(&collider);
    return it == _colliders.end() ? nullptr : it->second.currentLocation;
}

}  // namespace game
