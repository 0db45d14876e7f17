/*
 * Bundles the services of one player into the argument struct, and fans progress reports out to
 * the subscribed handlers. The first subscription also connects the data to its source; later ones
 * only add a handler.
 */
#include "tasks/GameTaskData.h"

#include "truck/PlayerInstanceController.h"

namespace game {

GameTaskActionsArgs GameTaskActionsArgs::From(PlayerInstanceController& player, LocationController* locations,
                                              IDataProvider& dataProvider) {
    GameTaskActionsArgs a;
    a.Player = &player;
    a.Resources = &player.PlayerResourceService();
    a.Experience = &player.ExperienceService();
    a.Storage = &player.GetTrashStorage();
    a.Characteristics = &player.TruckCharacteristicManager();
    a.Locations = locations;
    a.DataProvider = &dataProvider;
    return a;
}

engine::EventToken GameTaskData::SubscribeOnTaskTarget(const GameTaskActionsArgs& args, Handler handler) {
    _args = &args;
    engine::EventToken token = _externalHandler.Subscribe(std::move(handler));
    // The flag is never cleared, not even on unsubscribing, so AttachToSource runs at most once
    // per object.
    if (!_attached) {
        _attached = true;
        AttachToSource(args);
    }
    return token;
}

void GameTaskData::UnsubscribeOnTaskTarget(const GameTaskActionsArgs&, engine::EventToken token) {
    _externalHandler.Unsubscribe(token);
}

}  // namespace game
