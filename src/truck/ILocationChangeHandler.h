#pragma once
// ILocationChangeHandler: an object told when the location resolver moves it into a location.
#include "truck/MovementCoreModifier.h"

namespace game {

class GameLocation;

class ILocationChangeHandler {
public:
    virtual ~ILocationChangeHandler() = default;
    // What the new location changes about driving; told just before OnLocationChanged.
    virtual void OnMovementModifierChanged(MovementCoreModifier) {}
    virtual void OnLocationChanged(GameLocation& location) = 0;
};

}  // namespace game
