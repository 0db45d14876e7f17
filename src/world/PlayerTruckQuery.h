#pragma once
// PlayerTruckQuery: whether a scene object carries the player's truck (locations and gates ask).
namespace engine {
class GameObject;
}

namespace game {

bool CarriesPlayerTruck(const engine::GameObject& object);

}  // namespace game
