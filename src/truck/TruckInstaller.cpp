/*
 * Tells the container how to hand the player instance, or its resource service and trash storage,
 * to two components.
 */
#include "truck/TruckInstaller.h"

#include "engine/scene/Container.h"
#include "truck/Navigation.h"
#include "truck/PlayerInstanceController.h"
#include "truck/PlayerReadout.h"

namespace game {

void TruckInstaller::BindInjectors(engine::Container& container) {
    container.BindInjector<Navigation>(
        [](engine::Container& c, Navigation& navigation) { navigation.Initialize(c.Resolve<PlayerInstanceController>()); });
    container.BindInjector<PlayerReadout>([](engine::Container& c, PlayerReadout& readout) {
        // A readout that is already initialized keeps its sources, and the player is then not
        // resolved.
        if (readout.IsInitialized()) return;
        auto& player = c.Resolve<PlayerInstanceController>();
        readout.Initialize(player.PlayerResourceService(), player.GetTrashStorage());
    });
}

}  // namespace game
