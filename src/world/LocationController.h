#pragma once
// LocationController: holds every location of the world, answers queries about them and owns
// the resolver that tells which location each collider is in.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "world/CollidersLocationResolver.h"
#include "world/LocationType.h"

#include <memory>
#include <vector>

namespace engine {
class Collider;
}

namespace game {

class GameLocation;

class LocationController : public engine::Component {
public:
    LocationController();
    ~LocationController() override;

    // Authored, in the fixed order every list query keeps.
    void AddLocation(GameLocation& location) { _locations.push_back(&location); }

    bool IsInitialized() const;
    GameLocation* GetLocation(LocationType type) const;
    // All locations when `types` is empty, else those whose type is listed, in the controller's order.
    std::vector<GameLocation*> GetLocations(const std::vector<LocationType>& types = {}) const;
    std::vector<GameLocation*> GetAvailableLocations() const;
    const std::vector<GameLocation*>& Locations() const { return _locations; }
    CollidersLocationResolver& Resolver() { return *_collidersLocationResolver; }

    engine::Event<GameLocation&> LocationBecameAvailable;
    engine::Event<GameLocation&, engine::Collider&> ColliderChangedLocation;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<GameLocation*> _locations;
    std::unique_ptr<CollidersLocationResolver> _collidersLocationResolver;
    std::vector<engine::ScopedConnection> _connections;
};

}  // namespace game
