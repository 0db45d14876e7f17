#pragma once
// CollidersLocationResolver: decides, for every collider moving between overlapping location
// volumes, the one location it counts as being in: the oldest volume still containing it.
#include "engine/base/Event.h"

#include <unordered_map>
#include <vector>

namespace engine {
class Collider;
}

namespace game {

class GameLocation;

class CollidersLocationResolver {
public:
    CollidersLocationResolver() = default;
    CollidersLocationResolver(const CollidersLocationResolver&) = delete;
    CollidersLocationResolver& operator=(const CollidersLocationResolver&) = delete;
    ~CollidersLocationResolver();

    // Listens to the location's trigger enter and exit.
    void AddLocation(GameLocation& location);
    void RemoveLocation(GameLocation& location);
    void RemoveAll();

    void OnLocationEnter(GameLocation& location, engine::Collider& collider);
    void OnLocationExit(GameLocation& location, engine::Collider& collider);

    // The location the collider counts as being in, or none.
    GameLocation* CurrentLocationOf(const engine::Collider& collider) const;
    std::size_t TrackedCount() const { return _colliders.size(); }

private:
    struct ColliderData {
        std::vector<GameLocation*> currentlyTriggeredLocations;  // in the order entered
        GameLocation* currentLocation = nullptr;
        engine::Collider* handledCollider = nullptr;
        GameLocation* OldestLocation() const { return currentlyTriggeredLocations.front(); }
    };
    struct Subscription {
        GameLocation* location;
        engine::ScopedConnection enter;  // scoped: a location may be destroyed before the resolver
        engine::ScopedConnection exit;
    };

    std::unordered_map<const engine::Collider*, ColliderData> _colliders;
    std::vector<Subscription> _subscriptions;
};

}  // namespace game
