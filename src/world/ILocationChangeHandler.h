#pragma once
// ILocationChangeHandler: an object told when the location resolver moves it into a location.
namespace game {

class GameLocation;

class ILocationChangeHandler {
public:
    virtual ~ILocationChangeHandler() = default;
    virtual void OnLocationChanged(GameLocation& location) = 0;
};

}  // namespace game
