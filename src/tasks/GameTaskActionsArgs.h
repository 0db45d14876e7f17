#pragma once
// GameTaskActionsArgs: the services task data read their progress from, shared by every task.
// Taken from the player's instance controller in the game; tests fill the fields themselves.
namespace game {

class IDataProvider;
class IExperienceService;
class IPlayerResourceService;
class ITruckCharacteristicManager;
class LocationController;
class PlayerInstanceController;
class TrashStorage;

struct GameTaskActionsArgs {
    PlayerInstanceController* Player = nullptr;  // the owner of the four below; may be null in tests
    IPlayerResourceService* Resources = nullptr;
    IExperienceService* Experience = nullptr;
    TrashStorage* Storage = nullptr;
    ITruckCharacteristicManager* Characteristics = nullptr;
    LocationController* Locations = nullptr;
    IDataProvider* DataProvider = nullptr;

    static GameTaskActionsArgs From(PlayerInstanceController& player, LocationController* locations, IDataProvider& dataProvider);
};

}  // namespace game
