#pragma once
// TruckInstaller: the injectors of the truck folder's scene components (the navigation pointers,
// the debug panel's readout and touch pad), bound by the player's installer.
namespace engine {
class Container;
}

namespace game {

struct TruckInstaller {
    // The navigation and the readout need the player's truck; the touch pad's vibration is optional.
    static void BindInjectors(engine::Container& container);
};

}  // namespace game
